#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In the sway session with-sway.sh made: starts the program natively on
# Wayland, types Shift+2 on a US keyboard of the tests' virtual input so
# that a row and its preview show, and writes a picture of what the
# program shows, cut from the empty screen around it. Run by
# screenshot.sh --session wayland.
# Usage: screenshot-wayland-session.sh PROGRAM VIRTUAL_INPUT OUTPUT
set -euo pipefail
program=$1 input=$2 output=$3
background="#e6eaf0"
work=$(mktemp -d)
mkfifo "$work/input"
"$input" us <"$work/input" >"$work/input.out" &
input_pid=$!
exec 7>"$work/input"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$program_pid" ] && wait "$program_pid" 2>/dev/null || true
  exec 7>&-
  wait "$input_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
swaymsg seat seat0 hide_cursor 1 >/dev/null

"$program" &
program_pid=$!
rect=""
for _ in $(seq 100); do
  rect=$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]):
        r = node["rect"]; d = node["deco_rect"]
        print(r["x"], r["y"], r["width"], r["height"], d["height"])
        return True
    return any(walk(c) for c in node.get("nodes", []) + node.get("floating_nodes", []))
walk(json.load(sys.stdin))' "$program_pid")
  [ -n "$rect" ] && break
  sleep 0.1
done
if [ -z "$rect" ]; then
  echo "screenshot: the program showed no window" >&2
  exit 1
fi
sleep 1
# The preview opens beside the pointer: park it at the right edge, where
# it hides nothing.
read -r x y width height _ <<<"$rect"
echo "move $((x + width - 8)) $((y + height / 3))" >&7
echo "down LFSH" >&7
echo "press AE02" >&7
echo "up LFSH" >&7
sleep 1.5
grim "$work/screen.png"
# What is not the empty screen, on a plain background with a margin of it.
convert "$work/screen.png" -trim +repage -bordercolor "$background" -border 8 "$output"
echo "screenshot: wrote $output ($(identify -format '%wx%h' "$output"))"
