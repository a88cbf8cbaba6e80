#!/usr/bin/env bash
# Fails, listing the differences, when a C++ file of the tree is not formatted as the committed
# .clang-format says. CLANG_FORMAT names the program (default: clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
find . \( -path ./build -o -path ./.git -o -name node_modules \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 "${CLANG_FORMAT:-clang-format}" --dry-run --Werror
