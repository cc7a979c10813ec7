#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot-windows.png: garbolin.exe under Wine on a private
# Xvfb, after a key press, so that a row and its preview show. Builds the
# static Qt for Windows first when it is missing.
# Usage: screenshot-windows.sh [key]   (an xdotool key name; default: shift+2)
source "$(dirname "$0")/lib/prelude.sh"
source "$garbolin_root/scripts/lib/windows-gui.sh"

garbolin_install run windows authoring
garbolin_find_wine
garbolin_build_windows_gui

bash scripts/with-xvfb.sh bash scripts/lib/wine-session.sh \
  "$wine_program" "$wineserver_program" "$windows_gui_build_dir/wineprefix" \
  bash scripts/lib/screenshot-windows-session.sh "$wine_program" "$windows_gui_program" "${1:-shift+2}" \
  "$garbolin_root/docs/screenshot-windows.png"
