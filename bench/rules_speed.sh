#!/usr/bin/env bash
# Speed of the rules engine against an older build of it: the headless runner
# of build/ and of an earlier commit play the same seeded games, alternately,
# and the medians of N rounds (default 9) are compared. Then games per second
# on 1 and on 2 threads.
#
#   bench/rules_speed.sh [rounds] [earlier commit, default 5284628]
#
# The earlier runner is built once in a temporary worktree (removed again), or
# taken from ZELVANTA_EARLIER_RUNNER. Turns per second count the wall clock;
# turns per CPU second count only the time the program itself ran, which is
# the fairer figure on a machine busy with other work. That commit's runner
# always checks the state; ours is timed without and with --check.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}
commit=${2:-5284628}
games=3000
ours=build/tools/headless_games
[ -x "$ours" ] || { echo "build first: cmake --build build --target headless_games" >&2; exit 1; }

scratch=$(mktemp -d)
cleanup() {
  [ -d "$scratch/src" ] && git worktree remove --force "$scratch/src" >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

earlier=${ZELVANTA_EARLIER_RUNNER:-}
if [ -z "$earlier" ]; then
  echo "building the runner of $commit ..." >&2
  git worktree add --detach "$scratch/src" "$commit" >/dev/null 2>&1
  cmake -S "$scratch/src" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVANTA_ASSETS=OFF >/dev/null
  cmake --build "$scratch/build" --target headless_games >/dev/null
  earlier=$scratch/build/tools/headless_games
fi

# One run: "<turns per second> <turns per CPU second> <games per second>".
measure() {
  local times
  TIMEFORMAT='%R %U %S'
  times=$( { time "$@" >"$scratch/out"; } 2>&1)
  awk -v t="$times" -v g="$games" '
    /^turns  / {turns = $2}
    END {split(t, a, " "); printf "%.0f %.0f %.0f\n", turns / a[1], turns / (a[2] + a[3]), g / a[1]}' "$scratch/out"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{print $c}' | median; }

old=() new=() checked=() one=() two=()
for ((i = 0; i < rounds; i++)); do
  old+=("$(measure "$earlier" $games 2 1)")
  new+=("$(measure "$ours" $games 2 1)")
  checked+=("$(measure "$ours" --check $games 2 1)")
  one+=("$(measure "$ours" -j 1 $games 2 1)")
  two+=("$(measure "$ours" -j 2 $games 2 1)")
done

report() {
  local name=$1
  shift
  printf '%-34s %10s turns/s %10s turns/CPU s\n' "$name" "$(column 1 "$@")" "$(column 2 "$@")"
}
echo "$games seeded games of two computers, median of $rounds alternating rounds"
report "$commit (state always checked)" "${old[@]}"
report "now, no check" "${new[@]}"
report "now, --check" "${checked[@]}"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "ratio now/$commit: $(ratio "$(column 1 "${new[@]}")" "$(column 1 "${old[@]}")") by the wall clock," \
  "$(ratio "$(column 2 "${new[@]}")" "$(column 2 "${old[@]}")") by CPU time;" \
  "with --check $(ratio "$(column 1 "${checked[@]}")" "$(column 1 "${old[@]}")")," \
  "$(ratio "$(column 2 "${checked[@]}")" "$(column 2 "${old[@]}")")"
echo "games per second: 1 thread $(column 3 "${one[@]}"), 2 threads $(column 3 "${two[@]}")" \
  "(ratio $(ratio "$(column 3 "${two[@]}")" "$(column 3 "${one[@]}")"); $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
