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

export GARBOLIN_SCREENSHOT_PROGRAM="$PWD/$program"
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
  # pointer, so park the pointer inside the table first.
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  xdotool windowfocus --sync "$main_window" 2>/dev/null || true
  xdotool key --window "$main_window" "$GARBOLIN_SCREENSHOT_KEY"
  sleep 1

  # The union of the program'"'"'s visible windows, cut from the screen.
  left=100000 top=100000 right=0 bottom=0
  for window in $(xdotool search --onlyvisible --pid "$program_pid"); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] || continue
    [ "$X" -lt "$left" ] && left=$X
    [ "$Y" -lt "$top" ] && top=$Y
    [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
  done
  import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
    "$GARBOLIN_SCREENSHOT_OUTPUT"
  echo "screenshot: wrote $GARBOLIN_SCREENSHOT_OUTPUT ($((right - left))x$((bottom - top)))"
'
