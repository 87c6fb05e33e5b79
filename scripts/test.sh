#!/usr/bin/env bash
# Builds, then runs the whole test suite (GoogleTest and pytest through CTest).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/build.sh"
cd "$ROOT/${PELIO_BUILD_DIR:-build}"
ctest -j "$(nproc)" --output-on-failure --no-tests=error "$@"
