#!/usr/bin/env bash
# launcher_token.sh <program folder>: run on an X screen where the game's
# window does not fit at the scale it is started with, so the program makes
# its application object again. The launcher's start-up id must still reach
# the window shown: the game tells the desktop the start is over.
set -euo pipefail
built=$1
work=$(mktemp -d)
trap 'kill "$watcher" 2>/dev/null || true; rm -rf "$work"' EXIT
# A copy of its own, so that the Config.INI written at the end stays here.
cp "$built/zelvanta" "$work/"
ln -s "$built/image" "$built/wav" "$work/"

xev -root -event property >"$work/events" 2>&1 &
watcher=$!
sleep 0.5
status=0
DESKTOP_STARTUP_ID=zelvanta-test-$$ QT_SCALE_FACTOR=2 timeout -s TERM 5 "$work/zelvanta" >"$work/said" 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the game ended by itself ($status): $(cat "$work/said")" >&2; exit 1; }
sleep 0.2
grep -q _NET_STARTUP_INFO_BEGIN "$work/events" || { echo "the desktop was never told the start is over" >&2; exit 1; }
