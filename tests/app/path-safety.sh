#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started from a folder that holds programs named as the ones
# libraries start by name, with the folder first on PATH (as ".", and as an
# empty entry) and no session bus: none of them runs, and no bus daemon is
# left behind. Runs on the X server of DISPLAY.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for tool in dbus-launch xdg-open dbus-daemon; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/ran"\nexit 1\n' "$tool" "$work" >"$work/$tool"
  chmod +x "$work/$tool"
done
mkdir "$work/runtime"
chmod 700 "$work/runtime"

daemons() { pgrep -x -u "$(id -u)" dbus-daemon | sort || true; }
before=$(daemons)
for path in ".:$PATH" ":$PATH" "$PATH::"; do
  (cd "$work" && exec env -u DBUS_SESSION_BUS_ADDRESS PATH="$path" XDG_RUNTIME_DIR="$work/runtime" \
    "$program") &
  pid=$!
  sleep 2
  kill "$pid" 2>/dev/null || { echo "the program ended early (PATH=$path)" >&2; exit 1; }
  wait "$pid" || true
  if [ -e "$work/ran" ]; then
    echo "ran from the working folder (PATH=$path): $(cat "$work/ran")" >&2
    exit 1
  fi
done
# A bus daemon started for this display would still run now.
for pid in $(comm -13 <(printf '%s\n' "$before") <(daemons)); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
    echo "a session bus daemon outlived the program: $pid" >&2
    exit 1
  fi
done
echo ok
