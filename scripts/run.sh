#!/usr/bin/env bash
# Builds, then runs qp_command on a small example made here.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/build.sh" >/dev/null
"$ROOT/build/bin/qp_command" -version
