#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format; lists the
# files that do not and fails when there is any. Needs clang-format 14 or
# later (Debian 12's clang-format package).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/cpp-files.sh
need_clang_format
mapfile -d '' files < <(cpp_files)
failed=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" 2>/dev/null || failed+=("$f")
done
if [ ${#failed[@]} -gt 0 ]; then
  printf 'not formatted: %s\n' "${failed[@]}"
  echo "${#failed[@]} of ${#files[@]} files differ from .clang-format; scripts/format.sh formats them"
  exit 1
fi
echo "all ${#files[@]} C++ files follow .clang-format"
