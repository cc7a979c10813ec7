#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On the display with-xvfb.sh made, in the Wine prefix wine-session.sh set
# up: starts garbolin.exe under Wine, presses a key so that a row and its
# preview show, and writes a picture of the program's visible windows. Run
# by screenshot-windows.sh; the prefix's end ends the program.
# Usage: screenshot-windows-session.sh WINE PROGRAM KEY OUTPUT
set -euo pipefail
wine_program=$1 program=$2 key=$3 output=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=en_US.UTF-8 "$wine_program" "$program" >/dev/null 2>&1 &

source "$(dirname "$0")/window-picture.sh"
if ! main_window=$(garbolin_first_window 60 --name '^Garbolin$'); then
  echo "screenshot-windows: the program showed no window" >&2
  exit 1
fi
sleep 1

# Focus by a click on the status bar (Xvfb has no window manager to do it),
# then park the pointer at the right edge where the preview hides nothing.
xdotool mousemove --window "$main_window" 200 420 click 1
sleep 0.3
xdotool mousemove --window "$main_window" 641 140
xdotool key "$key"
sleep 1.5

# The program's visible windows as the screen shows them (Wine maps client
# areas; frames would be the window manager's).
# shellcheck disable=SC2046  # one word per window id
size=$(garbolin_window_picture "$work" "$output" \
  $(xdotool search --onlyvisible --classname '^garbolin\.exe$'))
echo "screenshot-windows: wrote $output ($size)"
