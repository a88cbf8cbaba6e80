#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the dev preset, then the asan preset
# (AddressSanitizer + UndefinedBehaviorSanitizer), then the tsan preset (ThreadSanitizer), which
# builds and runs only the suites that start server threads. ctest runs each test in a process of
# its own; after the dev tests every test binary also runs whole once, its tests shuffled with a
# fixed seed, so that a test depending on what an earlier one left behind shows. Exits non-zero on
# the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
shuffle_seed=101
for preset in dev asan tsan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
  if [ "$preset" = dev ]; then
    echo "== dev: each test binary whole, shuffled (seed $shuffle_seed)"
    find build/dev/tests -maxdepth 1 -type f -executable -name 'test_*' -print0 |
      ZEPH_ASSETS="$PWD/assets" xargs -0 -P "$jobs" -I{} sh -c \
        '"$1" --gtest_shuffle --gtest_random_seed='"$shuffle_seed"' --gtest_brief=1 >"$1.shuffled.log" 2>&1 ||
         { cat "$1.shuffled.log"; echo "FAILED shuffled: $1"; exit 255; }' sh {}
  fi
done
# The optimised build warns where the debug one does not: it is built too (the game, the
# benchmarks and the tests), with warnings as errors, though its tests are not run again.
echo "== release: configure and build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
