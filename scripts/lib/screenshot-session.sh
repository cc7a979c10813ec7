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

main_window=""
for _ in $(seq 100); do
  main_window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
  [ -n "$main_window" ] && break
  sleep 0.1
done
if [ -z "$main_window" ]; then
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

# The program's visible windows as the screen shows them, on a plain
# background the size of their union.
left=100000 top=100000 right=0 bottom=0
rectangles=()
for window in $(xdotool search --onlyvisible --pid "$program_pid"); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] || continue
  rectangles+=("$X $Y $WIDTH $HEIGHT")
  [ "$X" -lt "$left" ] && left=$X
  [ "$Y" -lt "$top" ] && top=$Y
  [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
  [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
done
background="xc:#e6eaf0"
for rectangle in "${rectangles[@]}"; do
  read -r x y w h <<<"$rectangle"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/part.png"
  composite -geometry "+$((x - left))+$((y - top))" "$work/part.png" \
    -size "$((right - left))x$((bottom - top))" "$background" "$work/canvas.png"
  background="$work/canvas.png"
done
cp "$work/canvas.png" "$output"
echo "screenshot: wrote $output ($((right - left))x$((bottom - top)))"
