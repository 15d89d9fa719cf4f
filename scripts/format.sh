#!/usr/bin/env bash
# Formats every C++ file of the tree in place with .clang-format (or only the
# files given as arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/cpp-files.sh
need_clang_format
if [ $# -gt 0 ]; then
  clang-format -i "$@"
else
  cpp_files | xargs -0 -r clang-format -i
fi
