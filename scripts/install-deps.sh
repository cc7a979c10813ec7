#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages what the named sets need and the machine
# lacks; does nothing when everything is there already. Installing needs
# root: run as another user, it calls sudo for apt alone.
# Usage: install-deps.sh SET...
#   run        building and running the program
#   test       the tests: GoogleTest, benchmarks (the start-up benchmark's
#              X libraries, fontTools and Debian's ascii), Xvfb and X tools,
#              the checks of the format and of the desktop files
#   windows    the Windows cross build and its tests under Wine
#   authoring  making the committed pictures (icons, screenshot)
#   fuzz       the fuzz targets: clang and its libFuzzer runtime
#   qt-windows building the static Qt for Windows (build-qt-windows.sh)
#   screenreader  the Orca screen reader, for the test of what it speaks
#   package    the Debian package of a build (cpack -G DEB: dpkg-dev, file)
set -euo pipefail

declare -A why packages
why[run]="to build and run Garbolin (compiler, CMake, Qt 6 with its X11 and Wayland platforms, xkbcommon, libwayland, ICU, fontconfig, fonts of Arial's widths)"
packages[run]="cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins qt6-wayland libgl-dev
  libxkbcommon-dev libxkbcommon-x11-dev libxkbregistry-dev libxcb1-dev libxcb-xkb-dev libxcb-randr0-dev libwayland-dev xkb-data
  libicu-dev libfontconfig-dev fontconfig fonts-dejavu-core fonts-liberation2"
why[test]="for the tests (GoogleTest, Google Benchmark, the start-up benchmark's X DAMAGE and XTEST libraries, fontTools and ascii, Xvfb and X tools (xprop, xwininfo), weston, sway with XWayland and the Wayland clipboard and screenshot tools, mutter, KWin and ImageMagick for their sessions, clang-format, desktop file and Debian package checks, the accessibility bus with pyatspi, a window manager, Qt's GTK 3 theme for the sanitizer run and the AT-SPI check on a GNOME-like desktop)"
packages[test]="libgtest-dev libgmock-dev libbenchmark-dev clang-format
  xvfb xauth x11-xkb-utils x11-utils xdotool xclip weston
  sway xwayland x11-xserver-utils wl-clipboard wayland-protocols libwayland-bin grim
  mutter kwin-wayland imagemagick
  desktop-file-utils appstream groff-base dpkg-dev file python3-debian
  dbus dbus-bin at-spi2-core python3-pyatspi openbox qt6-gtk-platformtheme
  libxdamage-dev libxtst-dev python3-fonttools ascii"
why[windows]="for the Windows cross build and its tests (MinGW-w64, GoogleTest sources, Wine and its fonts, tmux for the console)"
packages[windows]="cmake make g++-mingw-w64-x86-64-posix googletest wine64 xvfb xauth tmux
  fonts-wine"
why[package]="to build the Debian package (dpkg-shlibdeps, file)"
packages[package]="dpkg-dev file"
why[authoring]="to make the committed pictures (Xvfb, xdotool, rsvg, ImageMagick, qt6ct for the dark look)"
packages[authoring]="xvfb xauth xdotool librsvg2-bin imagemagick qt6ct"
why[fuzz]="to build the fuzz targets (clang with libFuzzer)"
packages[fuzz]="clang libclang-rt-14-dev"
why[qt-windows]="to build the static Qt for Windows (the host Qt's tools, MinGW-w64, CMake, Ninja, the source package tools)"
packages[qt-windows]="qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix
  cmake ninja-build dpkg-dev perl python3"
why[screenreader]="for the test of what the Orca screen reader speaks (Orca, Xvfb, xdotool, openbox, the accessibility bus)"
packages[screenreader]="orca xvfb xauth xdotool x11-xkb-utils dbus dbus-bin at-spi2-core python3-pyatspi openbox"

if [ $# -eq 0 ]; then
  echo "usage: install-deps.sh SET... (${!packages[*]})" >&2
  exit 2
fi

missing=()
reasons=()
for set in "$@"; do
  if [ -z "${packages[$set]+set}" ]; then
    echo "install-deps: no set named '$set' (${!packages[*]})" >&2
    exit 2
  fi
  set_missing=()
  for p in ${packages[$set]}; do
    [[ " ${missing[*]} " == *" $p "* ]] && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      set_missing+=("$p")
  done
  if [ ${#set_missing[@]} -gt 0 ]; then
    missing+=("${set_missing[@]}")
    reasons+=("${set_missing[*]} ${why[$set]}")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: ${missing[*]} missing, and no sudo to install them with; install them as root first: su -c 'bash scripts/install-deps.sh $*'" >&2
    exit 1
  fi
  sudo=(sudo)
fi

# One line: what is installed, and what for.
joined=$(printf '%s; ' "${reasons[@]}")
echo "Installing ${joined%; }."

# apt and the packages' scripts print notes by the hundred; they are kept in
# a log shown only when the install fails. Their progress comes from apt's
# status lines.
apt_log=$(mktemp)
trap 'rm -f "$apt_log"' EXIT
apt_options=(-q -o DPkg::Lock::Timeout=600 -o Dpkg::Use-Pty=0 -o APT::Color=0)
quiet_apt() {
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive DEBCONF_NONINTERACTIVE_SEEN=true \
    apt-get "${apt_options[@]}" "$@" >>"$apt_log" 2>&1 </dev/null; then
    cat "$apt_log" >&2
    echo "install-deps: apt-get $1 failed" >&2
    exit 1
  fi
}

# How much apt is about to add: its simulated install, with the download and
# installed sizes of the packages it lists (what is in apt's cache already is
# counted as a download all the same).
announce_sizes() {
  local added
  mapfile -t added < <(apt-get -s "${apt_options[@]}" install --no-install-recommends "$@" \
    2>/dev/null | awk '/^Inst / { gsub(/[()]/, "", $3); print $2 "=" $3 }')
  [ ${#added[@]} -gt 0 ] || return 0
  apt-cache show --no-all-versions "${added[@]}" 2>/dev/null |
    awk -v count=${#added[@]} '/^Installed-Size:/ { i += $2 } /^Size:/ { s += $2 }
      END { printf "%d package%s: %.1f MiB to download, %.1f MiB once installed.\n",
                   count, count == 1 ? "" : "s", s / 1048576, i / 1024 }'
}

# show_progress: apt's status lines (APT::Status-Fd) as a percentage of the
# download and of the install, one line a quarter, or one line redrawn on a
# terminal; any other line goes to the log.
show_progress() {
  local line kind percent step last_step="" terminal=false size=25
  [ -t 1 ] && terminal=true size=5
  while IFS= read -r line; do
    case $line in
      dlstatus:*) kind=downloading ;;
      pmstatus:*) kind=installing ;;
      *) printf '%s\n' "$line" >>"$apt_log"; continue ;;
    esac
    percent=$(cut -d: -f3 <<<"$line")
    percent=${percent%%.*}
    step="$kind $((percent / size * size))%"
    [ "$step" = "$last_step" ] && continue
    last_step=$step
    if $terminal; then printf '\r  %-20s' "$step"; else echo "  $step"; fi
  done
  [ -n "$last_step" ] || return 0
  if $terminal; then printf '\r  %-20s\n' "done"; else echo "  done"; fi
}

quiet_apt update
announce_sizes "${missing[@]}"
# The status lines on a descriptor of their own (3, opened inside sudo,
# which closes the others), since the packages' scripts write to standard
# error.
if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive DEBCONF_NONINTERACTIVE_SEEN=true \
  sh -c 'log=$1; shift; exec apt-get "$@" 3>&1 >>"$log" 2>&1' install-deps "$apt_log" \
  "${apt_options[@]}" -o APT::Status-Fd=3 install -y --no-install-recommends \
  "${missing[@]}" </dev/null | show_progress; then
  cat "$apt_log" >&2
  echo "install-deps: apt-get install failed" >&2
  exit 1
fi
