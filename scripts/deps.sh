#!/usr/bin/env bash
# Installs what building, running and testing Tallimo needs on Debian 12 (apt, by name).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev libxtst-dev libxi-dev libxdamage-dev
  libbenchmark-dev
  xvfb xauth
  fonts-liberation2 fonts-dejavu-core
  desktop-file-utils shared-mime-info xdg-utils
  locales
  clang-format ccache
  cups printer-driver-cups-pdf poppler-utils
  clang libclang-rt-14-dev  # the fuzz targets: clang 14 and its libFuzzer runtime
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
