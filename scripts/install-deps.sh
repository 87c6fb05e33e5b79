#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build and test. Idempotent: does
# nothing slow when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-5compat-dev libqt6opengl6-dev qt6-svg-dev
  qt6-image-formats-plugins libqt6svg6
  zlib1g-dev libfreetype-dev libftgl-dev libglu1-mesa-dev libgl1-mesa-dev mesa-utils
  libquazip1-qt6-dev rapidjson-dev nlohmann-json3-dev xtensor-dev
  libblosc-dev libzstd-dev liblz4-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libclang-rt-14-dev clang clang-format
  python3-nibabel python3-numpy python3-pytest nifti-bin gifti-bin
  xvfb xauth pigz
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
