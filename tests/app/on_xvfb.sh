#!/usr/bin/env bash
# on_xvfb.sh <width>x<height> <command> [arguments...]: runs the command on a
# virtual X screen of that size of its own. Xvfb picks a free display itself
# and names it only once it is ready, so screens started together never race.
set -euo pipefail
size=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
status=0
DISPLAY=":$(head -n1 "$work/display")" "$@" || status=$?
exit "$status"
