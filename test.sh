#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the
# normal build, then the same suite under AddressSanitizer and UBSan, then each
# fuzz target for a few seconds on its seed corpus.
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

echo "== fuzz targets =="
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZELVANTA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
# What a run finds goes to a scratch folder; the committed seeds stay as they are.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
mkdir -p build-fuzz/artifacts
# The targets write a file per input: a memory-backed folder spares the disk.
fuzz_tmp=${TMPDIR:-/tmp}
[ -w /dev/shm ] && fuzz_tmp=/dev/shm
for target in cp949 ini slot net; do
  mkdir -p "$found/$target"
  # The words of Config.INI serve the targets that read it; the messages have words of their own.
  dict=tests/fuzz/ini.dict
  [ -f "tests/fuzz/$target.dict" ] && dict="tests/fuzz/$target.dict"
  if ! TMPDIR="$fuzz_tmp" "build-fuzz/fuzz/${target}_fuzz" -max_total_time=5 -timeout=10 -dict="$dict" \
    -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 "$found/$target" "tests/fuzz/corpus/$target" \
    >"build-fuzz/$target.log" 2>&1; then
    cat "build-fuzz/$target.log"
    echo "fuzz target $target failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  echo "$target: $(grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" | awk '{print $2}') inputs"
done
