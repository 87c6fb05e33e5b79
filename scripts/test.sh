#!/usr/bin/env bash
# Checks the formatting, builds with warnings as errors (configuring fails on a library that reaches up
# the library order; see build.sh), then runs the whole test suite (GoogleTest and pytest through CTest).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/check-format.sh"
bash "$ROOT/scripts/build.sh"
cd "$ROOT/${PELIO_BUILD_DIR:-build}"
ctest -j "${PELIO_JOBS:-$(nproc)}" --output-on-failure --no-tests=error "$@"
