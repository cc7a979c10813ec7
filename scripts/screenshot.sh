#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the built program on a private Xvfb,
# presses a key so that a row and its preview show, and captures the
# program's windows.
# Usage: screenshot.sh [key]   (an xdotool key name; default: shift+2)
source "$(dirname "$0")/lib/prelude.sh"

garbolin_install run authoring
garbolin_build_program garbolin
bash scripts/with-xvfb.sh bash scripts/lib/screenshot-session.sh \
  "$build_dir/src/app/garbolin" "${1:-shift+2}" "$garbolin_root/docs/screenshot.png"
