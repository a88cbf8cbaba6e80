#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the dev preset, then the asan preset
# (AddressSanitizer + UndefinedBehaviorSanitizer), then the tsan preset (ThreadSanitizer), which
# builds and runs only the suites that start server threads. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in dev asan tsan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done
