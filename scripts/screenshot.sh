#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the built program on a private Xvfb,
# presses a key so that a row and its preview show, and captures the
# program's windows.
# Usage: screenshot.sh [key]   (an xdotool key name; default: shift+2)
set -euo pipefail
cd "$(dirname "$0")/.."

GARBOLIN_AUTHORING_TOOLS=1 bash scripts/install-deps.sh

build_dir=${GARBOLIN_BUILD_DIR:-build}
program="$build_dir/src/app/garbolin"
if [ ! -x "$program" ]; then
  cmake -S . -B "$build_dir"
  cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 2)" --target garbolin
fi
mkdir -p docs

export GARBOLIN_SCREENSHOT_PROGRAM="$(cd "$(dirname "$program")" && pwd)/garbolin"
export GARBOLIN_SCREENSHOT_KEY="${1:-shift+2}"
export GARBOLIN_SCREENSHOT_OUTPUT="$PWD/docs/screenshot.png"

bash scripts/with-xvfb.sh bash -c '
  set -euo pipefail
  "$GARBOLIN_SCREENSHOT_PROGRAM" &
  program_pid=$!
  trap "kill $program_pid 2>/dev/null || true; wait $program_pid 2>/dev/null || true" EXIT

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

  # A key press selects its character'"'"'s row; the preview opens beside the
  # pointer, so park the pointer at the right edge where it hides nothing.
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  xdotool mousemove $((X + WIDTH - 8)) $((Y + HEIGHT / 3))
  xdotool windowfocus --sync "$main_window" 2>/dev/null || true
  xdotool key --window "$main_window" "$GARBOLIN_SCREENSHOT_KEY"
  sleep 1

  # The program'"'"'s visible windows as the screen shows them, on a plain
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
  work=$(mktemp -d)
  background="xc:#e6eaf0"
  for rectangle in "${rectangles[@]}"; do
    read -r x y w h <<<"$rectangle"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/part.png"
    composite -geometry "+$((x - left))+$((y - top))" "$work/part.png" \
      -size "$((right - left))x$((bottom - top))" "$background" "$work/canvas.png"
    background="$work/canvas.png"
  done
  cp "$work/canvas.png" "$GARBOLIN_SCREENSHOT_OUTPUT"
  rm -rf "$work"
  echo "screenshot: wrote $GARBOLIN_SCREENSHOT_OUTPUT ($((right - left))x$((bottom - top)))"
'
