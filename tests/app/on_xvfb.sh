#!/usr/bin/env bash
# on_xvfb.sh <width>x<height> <command> [arguments...]: runs the command on a
# virtual X screen of that size of its own. Xvfb picks a free display itself
# and names it only once it is ready, so screens started together never race.
# WORKAREA="x, y, width, height" sets the free area a desktop's panels leave.
set -euo pipefail
size=$1
shift
work=$(mktemp -d)
# A work area is a property of the screen, which a server that resets when its
# last client leaves would lose at once; a desktop never resets.
keep=()
[ -z "${WORKAREA:-}" ] || keep=(-noreset)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "${keep[@]}" 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
if [ -n "${WORKAREA:-}" ]; then
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$WORKAREA"
fi
status=0
"$@" || status=$?
exit "$status"
