#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Zelvanta is a desktop game and needs a graphical display, but none was found
(DISPLAY and WAYLAND_DISPLAY are not set).

To try it without a desktop, run it inside a virtual X server:
    xvfb-run -a -s "-screen 0 1280x800x24" ./run.sh
MSG
  exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
exec build/bin/zelvanta "$@"
