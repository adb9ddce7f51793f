#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the
# normal build, then the same suite under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"

# The sanitizer build borrows the pictures and sounds of the first one.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVANTA_SANITIZE=ON -DZELVANTA_ASSETS=OFF \
  -DZELVANTA_EXTRAS=OFF -DZELVANTA_TEST_ASSETS_DIR="$PWD/build/bin" >/dev/null
cmake --build build-sanitize -j "$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
# Qt and fontconfig keep caches for the whole process; leak reports about
# them say nothing about the game.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 900

echo "== tests =="
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
