#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs the whole test suite there.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export PELIO_BUILD_DIR=build-asan
export PELIO_CMAKE_ARGS="-DPELIO_SANITIZE=ON -DPELIO_BUILD_BENCH=OFF"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec bash "$ROOT/scripts/test.sh" "$@"
