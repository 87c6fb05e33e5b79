#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it
# with the repository's .clang-format. Fix with: clang-format -i <file>.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git ls-files -z -- '*.h' '*.hpp' '*.c' '*.cpp' '*.cxx'; }
else
  files() { find src tests bench fuzz \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cpp' -o -name '*.cxx' \) -print0; }
fi
if ! files | xargs -0 -r -n 50 -P "${PELIO_JOBS:-4}" "$CLANG_FORMAT" --style=file --dry-run --Werror; then
  echo "check-format: the files above are not formatted; run clang-format -i on them." >&2
  exit 1
fi
