#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On the display with-xvfb.sh made: starts the program, presses a key and
# writes a picture of the program's visible windows. Run by screenshot.sh.
# Usage: screenshot-session.sh PROGRAM KEY OUTPUT
set -euo pipefail
program=$1 key=$2 output=$3

"$program" &
program_pid=$!
work=$(mktemp -d)
cleanup() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/window-picture.sh"
if ! main_window=$(garbolin_first_window 10 --pid "$program_pid"); then
  echo "screenshot: the program showed no window" >&2
  exit 1
fi
sleep 1

# A key press selects its character's row; the preview opens beside the
# pointer, so park the pointer at the right edge where it hides nothing.
eval "$(xdotool getwindowgeometry --shell "$main_window")"
xdotool mousemove $((X + WIDTH - 8)) $((Y + HEIGHT / 3))
xdotool windowfocus --sync "$main_window" 2>/dev/null || true
xdotool key --window "$main_window" "$key"
sleep 1

# The program's visible windows as the screen shows them.
# shellcheck disable=SC2046  # one word per window id
size=$(garbolin_window_picture "$work" "$output" \
  $(xdotool search --onlyvisible --pid "$program_pid"))
echo "screenshot: wrote $output ($size)"
