#!/usr/bin/env bash
# Start-up of the game against a bare Qt window with a Hangul label: time
# from the launch to the main window's first paint, peak memory, and the
# processor time used by then. The programs run alternately, medians of N runs
# each (default 15). Two yardsticks: the bare window shown by the game's own
# benchmark program (window_startup minimal: the same libraries loaded) and by
# a program linked to Qt Widgets alone (bare_window). Needs a Release build in
# build/ and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
other=${2:-}
tool=build/tools/window_startup
bare=build/tools/bare_window
for program in "$tool" "$bare"; do
  [ -x "$program" ] || { echo "build first: cmake --build build --target window_startup bare_window" >&2; exit 1; }
done

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# Each run prints "<first paint ms> <peak KiB> <processor ms>", the time
# counted from the moment before the program is started.
measure() { ZELVANTA_LAUNCHED_NS=$(date +%s%N) "$@"; }

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{print $c}' | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

run_all() {
  local game=() minimal=() alone=() before=()
  for ((i = 0; i < runs; i++)); do
    game+=("$(measure "$tool" game "$PWD/build/bin")")
    minimal+=("$(measure "$tool" minimal)")
    alone+=("$(measure "$bare")")
    [ -z "$other" ] || before+=("$(measure "$other/tools/window_startup" game "$other/bin")")
  done
  local names=("first paint" "peak memory" "processor time") units=(ms KiB ms)
  for c in 1 2 3; do
    local g m b
    g=$(column $c "${game[@]}")
    m=$(column $c "${minimal[@]}")
    b=$(column $c "${alone[@]}")
    echo "${names[c - 1]}, median of $runs: game $g ${units[c - 1]}," \
      "bare window $m (ratio $(ratio "$g" "$m")), bare window alone $b (ratio $(ratio "$g" "$b"))"
    if [ -n "$other" ]; then
      local o
      o=$(column $c "${before[@]}")
      echo "  the other build's game $o ${units[c - 1]} (ratio to the bare window alone $(ratio "$o" "$b"))"
    fi
  done
  echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
run_all
