#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot sessions.

# garbolin_first_window SECONDS XDOTOOL-SEARCH-ARGS...: prints the first
# visible window the search finds within SECONDS, or fails.
garbolin_first_window() {
  local tenths=$(($1 * 10)) window
  shift
  for _ in $(seq "$tenths"); do
    window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# garbolin_window_picture WORK OUTPUT WINDOW... writes the given windows as
# the screen shows them, on a plain background the size of their union, and
# prints that size.

garbolin_window_picture() {
  local work=$1 output=$2
  shift 2
  local left=100000 top=100000 right=0 bottom=0 window rectangle x y w h
  local rectangles=()
  for window in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] || continue
    rectangles+=("$X $Y $WIDTH $HEIGHT")
    [ "$X" -lt "$left" ] && left=$X
    [ "$Y" -lt "$top" ] && top=$Y
    [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
  done
  import -window root "$work/screen.png"
  local background="xc:#e6eaf0"
  for rectangle in "${rectangles[@]}"; do
    read -r x y w h <<<"$rectangle"
    convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/part.png"
    composite -geometry "+$((x - left))+$((y - top))" "$work/part.png" \
      -size "$((right - left))x$((bottom - top))" "$background" "$work/canvas.png"
    background="$work/canvas.png"
  done
  cp "$work/canvas.png" "$output"
  echo "$((right - left))x$((bottom - top))"
}
