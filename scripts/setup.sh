#!/usr/bin/env bash
# Installs every Debian package Screwboard needs to build, run and test.
# Does nothing when all of them are present; uses sudo only when not root.
#   scripts/setup.sh          the native build and its tests
#   scripts/setup.sh --web    also the browser build and its test (scripts/web.sh)
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core fonts-quicksand
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime
  xvfb xauth
  clang python3 time
)

if [ "${1:-}" = "--web" ]; then
  # Emscripten, a font subsetter for the page's fonts, and a browser for the
  # browser test (driven by playwright-core from npm).
  packages+=(emscripten fonttools chromium)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
