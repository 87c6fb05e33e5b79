#!/usr/bin/env bash
# Installs what is missing, then configures (once, or again when PELIO_CMAKE_ARGS asks for a setting the
# build does not have yet) and builds into build/ (PELIO_JOBS sets the job count). Warnings in our code
# are errors here, as in CI, unless PELIO_CMAKE_ARGS says -DPELIO_WERROR=OFF.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash scripts/install-deps.sh
BUILD_DIR="${PELIO_BUILD_DIR:-build}"
CMAKE_ARGS="${PELIO_CMAKE_ARGS:-}"
case " $CMAKE_ARGS " in
  *" -DPELIO_WERROR="*) ;;
  *) CMAKE_ARGS="-DPELIO_WERROR=ON $CMAKE_ARGS" ;;
esac
read -r -a ARGS <<<"$CMAKE_ARGS"
configure=0
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  configure=1
else
  for a in "${ARGS[@]}"; do
    if [[ "$a" =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]] &&
      ! grep -qxE "${BASH_REMATCH[1]}(:[A-Z]+)?=${BASH_REMATCH[3]}" "$BUILD_DIR/CMakeCache.txt"; then
      configure=1
    fi
  done
fi
if [ "$configure" = 1 ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja "${ARGS[@]}" >/dev/null
fi
cmake --build "$BUILD_DIR" -j "${PELIO_JOBS:-$(nproc)}"
