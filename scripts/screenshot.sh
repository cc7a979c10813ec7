#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a screenshot (docs/screenshot.png unless told otherwise): starts the
# built program on a private Xvfb, presses a key so that a row and its
# preview show, and captures the program's windows.
# Usage: screenshot.sh [--look light|dark] [--scale N] [--session x11|wayland]
#                      [--output FILE] [key]
#   --look dark   the dark colour scheme "darker" of qt6ct with the Fusion style
#   --scale N     the program at QT_SCALE_FACTOR=N, on a screen N times as large
#   --session wayland
#                 natively in a headless sway session, Shift+2 typed on a US
#                 keyboard (the key argument is for X11 only)
#   key           an xdotool key name; default: shift+2
source "$(dirname "$0")/lib/prelude.sh"

look=light scale=1 session=x11 output="$garbolin_root/docs/screenshot.png" key=shift+2
while [ $# -gt 0 ]; do
  case $1 in
    --look) look=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --session) session=$2; shift 2 ;;
    --output) output=$(realpath -m "$2"); shift 2 ;;
    -*) echo "screenshot: unknown option $1" >&2; exit 2 ;;
    *) key=$1; shift ;;
  esac
done
case $look in light | dark) ;; *) echo "screenshot: --look is light or dark" >&2; exit 2 ;; esac
[[ $scale =~ ^[1-4]$ ]] || { echo "screenshot: --scale is 1 to 4" >&2; exit 2; }
case $session in x11 | wayland) ;; *) echo "screenshot: --session is x11 or wayland" >&2; exit 2 ;; esac

garbolin_install run authoring
[ "$session" = wayland ] || garbolin_build_program garbolin

settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
if [ "$look" = dark ]; then
  source "$garbolin_root/scripts/lib/dark-look.sh"
  write_dark_look "$settings"
  export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$settings"
fi
export QT_SCALE_FACTOR=$scale
if [ "$session" = wayland ]; then
  garbolin_install test
  # The tests' virtual keyboard types the key: the program and it from the
  # test build.
  garbolin_writable_build "$test_build_dir" GARBOLIN_TEST_BUILD_DIR
  [ -f "$test_build_dir/CMakeCache.txt" ] || cmake --preset test -B "$test_build_dir" >/dev/null
  cmake --build "$test_build_dir" -j "$jobs" --target garbolin garbolin-virtual-input >/dev/null
  export GARBOLIN_SWAY_OUTPUT="$((1280 * scale))x$((800 * scale))"
  exec bash scripts/with-sway.sh bash scripts/lib/screenshot-wayland-session.sh \
    "$test_build_dir/src/app/garbolin" "$test_build_dir/tests/wayland/garbolin-virtual-input" \
    "$output"
fi
export GARBOLIN_XVFB_SCREEN="$((1024 * scale))x$((768 * scale))x24"
bash scripts/with-xvfb.sh bash scripts/lib/screenshot-session.sh \
  "$build_dir/src/app/garbolin" "$key" "$output"
