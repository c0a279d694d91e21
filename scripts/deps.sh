#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Usage: scripts/deps.sh            (everything for the native build)
#        scripts/deps.sh web        (and what the browser build and its tests need)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libfontconfig-dev
  libsdl2-dev libx11-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcairo2-dev
  fonts-dejavu-core fonts-droid-fallback scowl wspanish
  xvfb xauth libgl1-mesa-dri xdotool bc
  clang libclang-rt-14-dev
)
if [ "${1:-}" = "web" ]; then
  packages+=(emscripten nodejs chromium fonttools googletest libpng-dev dpkg-dev tcl)
  # Some builds of nodejs carry npm themselves (and conflict with the package).
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  apt_get=(sudo apt-get)
else
  echo "error: these Debian packages are missing and this user cannot install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root with: apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
# The downloaded package files are not needed once installed; a test machine may be short of disk.
"${apt_get[@]}" clean
