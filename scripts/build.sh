#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds into build/ (PELIO_JOBS sets the job count).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash scripts/install-deps.sh
BUILD_DIR="${PELIO_BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja ${PELIO_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$BUILD_DIR" -j "${PELIO_JOBS:-$(nproc)}"
