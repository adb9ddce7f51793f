#!/usr/bin/env bash
# Start-up of the game against a bare Qt window: time from process start to
# the main window's first paint and peak memory, the two programs run
# alternately, medians of N runs each (default 15). Needs a Release build in
# build/ and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
tool=build/tools/window_startup
[ -x "$tool" ] || { echo "build first: cmake --build build --target window_startup" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# Each run prints "<first paint ms> <peak KiB>", the time counted from the
# moment before the program is started.
measure() { ZELVANTA_LAUNCHED_NS=$(date +%s%N) "$tool" "$@"; }

run_all() {
  local game=() bare=()
  for ((i = 0; i < runs; i++)); do
    game+=("$(measure game "$PWD/build/bin")")
    bare+=("$(measure minimal)")
  done
  median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
  gp=$(printf '%s\n' "${game[@]}" | awk '{print $1}' | median)
  bp=$(printf '%s\n' "${bare[@]}" | awk '{print $1}' | median)
  gm=$(printf '%s\n' "${game[@]}" | awk '{print $2}' | median)
  bm=$(printf '%s\n' "${bare[@]}" | awk '{print $2}' | median)
  echo "first paint, median of $runs: game ${gp} ms, bare Qt window ${bp} ms, ratio $(awk "BEGIN{printf \"%.2f\", $gp/$bp}")"
  echo "peak memory, median of $runs: game ${gm} KiB, bare Qt window ${bm} KiB, ratio $(awk "BEGIN{printf \"%.2f\", $gm/$bm}")"
}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
run_all
