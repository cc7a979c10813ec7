#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and
# the machine lacks. Does nothing when everything is there already.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  # the windows
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  # the Linux services
  libxkbcommon-dev libxkbcommon-x11-dev libxcb1-dev libxcb-xkb-dev xkb-data
  libicu-dev libfontconfig-dev fontconfig fonts-dejavu-core
  # tests on a real X server
  xvfb xauth x11-xkb-utils xdotool xclip
  # the Windows cross build and its tests
  g++-mingw-w64-x86-64-posix googletest wine64
  # desktop integration checks and packaging
  desktop-file-utils appstream dpkg-dev file
)
# Tools for making the committed pictures (icons, screenshot), only on request.
if [ "${GARBOLIN_AUTHORING_TOOLS:-0}" = 1 ]; then
  packages+=(librsvg2-bin imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "garbolin: missing packages (${missing[*]}); run this script as root to install them" >&2
    exit 1
  fi
else
  SUDO=
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
