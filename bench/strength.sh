#!/usr/bin/env bash
# The strong computer against the rules' computers: one row per table size
# and rule, its seat rotating through every position, each row N seeded games
# (default 2000), then its thinking time per decision (CPU time of one core).
#
#   bench/strength.sh [games per row] [thinking budget in rollouts per answer]
#
# Without a budget the runner's default is used; the window thinks with a
# larger one (kWindowBudget in src/flow/view/MainWindow.h).
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-2000}
budget=${2:-}
runner=build/tools/headless_games
[ -x "$runner" ] || { echo "build first: cmake --build build --target headless_games" >&2; exit 1; }
jobs=$(nproc)
options=(-j "$jobs")
[ -n "$budget" ] && options+=(--budget "$budget")

for players in 2 3; do
  for monopoly in 0 1; do
    rule=$([ "$monopoly" = 1 ] && echo "monopoly rule" || echo "no monopoly rule")
    echo "== $players players, $rule, $games games (par $((100 / players)) %)"
    "$runner" "${options[@]}" --strength "$games" "$players" "$monopoly"
  done
done
