#!/bin/sh
# Writes the digests the replay test compares with (tests/app/replay.json), after a change that
# is meant to alter what the game plays: builds the dev preset and replays the fixed seed.
set -eu
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev --target zeph
/usr/bin/python3 tests/app/replay_check.py build/dev/app/zeph tests/app/replay.json --update
echo "commit tests/app/replay.json with the change"
