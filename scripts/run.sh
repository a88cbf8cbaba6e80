#!/usr/bin/env bash
# Installs what is missing, builds the game and its local services (release preset, nothing
# else) and starts the game. Arguments go to zeph.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "zeph: checking the packages the build needs"
scripts/install-deps.sh
echo "zeph: configuring the release build"
cmake --preset release >/dev/null
echo "zeph: building zeph and zeph-services (a first build takes a few minutes)"
cmake --build --preset release --target zeph zeph-services -j "$(nproc)"
echo "zeph: starting the game (log in \${XDG_DATA_HOME:-~/.local/share}/zeph/zeph.log)"
exec build/release/app/zeph "$@"
