#!/usr/bin/env bash
# Fails, listing the offending lines, when a window's name is written as a text literal in game
# code: windows are opened through their view's name constant (`kName`), and only a declaration
# of such a constant may spell the name out. The window names are those of the generated window
# layouts (assets/layouts/ui_*.json); the layout generator (tools/) and the tests are not
# checked. Comments may mention names.
set -euo pipefail
cd "$(dirname "$0")/.."
names=$(find assets/layouts -name 'ui_*.json' -printf '%f\n' | sed 's/\.json$//' | sort | paste -sd'|')
if [ -z "$names" ]; then
  echo "no window layouts found under assets/layouts" >&2
  exit 1
fi
# A literal before any // on its line, outside a `constexpr std::string_view kX = "ui_..."` line.
offenders=$(grep -rnE --include='*.cpp' --include='*.h' \
  --exclude-dir=build --exclude-dir=.git --exclude-dir=tests --exclude-dir=tools \
  "^([^/]|/[^/])*\"($names)\"" . |
  grep -vE "^[^:]+:[0-9]+:[[:space:]]*(static )?(inline )?constexpr std::string_view k[A-Za-z0-9_]+ = \"($names)\";" ||
  true)
if [ -n "$offenders" ]; then
  echo "window names written as literals (use the window's kName constant):" >&2
  echo "$offenders" >&2
  exit 1
fi
