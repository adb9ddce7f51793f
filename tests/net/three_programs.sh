#!/usr/bin/env bash
# three_programs.sh <program folder>: a host and two joiners, each a program
# of its own on the loopback, play a game whose two joined seats the rules'
# computer answers over the network. After every settled turn each program
# writes what it shows (squares, cash, owners, buildings) as a line; the
# joiners' lines must be the host's. One joiner is killed in the middle of the
# game: the host plays on with the computer in its seat, and the same code
# brings it back into the seat.
set -euo pipefail
built=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

for table in host first second; do
  mkdir "$work/$table"
  cp "$built/zelvanta" "$work/$table/"
  ln -s "$built/image" "$built/wav" "$work/$table/"
  printf '[Main]\r\nSpeed=1\r\nSound=0\r\n' >"$work/$table/Config.INI"
done
port=$((20000 + $$ % 20000))
code=TEST42

start() {
  local table=$1
  shift
  "$work/$table/zelvanta" --turn-log "$work/$table.log" "$@" >>"$work/$table.out" 2>&1 &
  pids+=($!)
  eval "${table}_pid=$!"
}
lines() { [ -f "$work/$1.log" ] && wc -l <"$work/$1.log" || echo 0; }
# Waits up to `seconds` for table's log to reach `count` lines.
await() {
  local table=$1 count=$2 seconds=$3
  for ((i = 0; i < seconds * 10; i++)); do
    [ "$(lines "$table")" -ge "$count" ] && return 0
    sleep 0.1
  done
  echo "$table wrote $(lines "$table") of $count turns in ${seconds}s" >&2
  cat "$work"/*.out >&2
  exit 1
}
# The joiner's lines stand in the host's log, one after another.
agrees() {
  local table=$1
  local seen
  seen=$(cat "$work/$table.log")
  grep -qF -- "$(head -n 1 <<<"$seen")" "$work/host.log" || { echo "$table shows a turn the host never had" >&2; exit 1; }
  local from
  from=$(grep -nF -- "$(head -n 1 <<<"$seen")" "$work/host.log" | head -n 1 | cut -d: -f1)
  local count
  count=$(wc -l <<<"$seen")
  if [ "$(tail -n +"$from" "$work/host.log" | head -n "$count")" != "$seen" ]; then
    echo "$table and the host disagree:" >&2
    diff <(tail -n +"$from" "$work/host.log" | head -n "$count") <(echo "$seen") >&2 || true
    exit 1
  fi
}

start host --host "127.0.0.1:$port" --code "$code" --players "가람:원격,나래:원격,별:컴퓨터"
sleep 1
start first --join "127.0.0.1:$port" --code "$code" --name 가람 --answer-as-computer
start second --join "127.0.0.1:$port" --code "$code" --name 나래 --answer-as-computer
await first 6 120
await second 6 120
agrees first
agrees second

# The first joiner dies; the host hands its seat to the computer and goes on.
kill -9 "$first_pid"
played=$(lines host)
await host $((played + 4)) 120
agrees second

# Back with the code: the seat is the joiner's again and shows the same game.
mv "$work/first.log" "$work/first-before.log"
start first --join "127.0.0.1:$port" --code "$code" --name 가람 --answer-as-computer
await first 4 120
agrees first
agrees second
kill -0 "$host_pid" || { echo "the host ended" >&2; exit 1; }
echo "host $(lines host) turns, first $(lines first-before)+$(lines first), second $(lines second): all agree"
