#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command while the Wayland compositor of WAYLAND_DISPLAY has a
# keyboard of the given layout (the tests' virtual keyboard), as a
# desktop's seat has one: a program started without it would wait for the
# seat's keyboard.
# Usage: with-virtual-keyboard.sh VIRTUAL-INPUT LAYOUT command [args...]
set -euo pipefail
program=$1 layout=$2
shift 2
coproc keyboard { "$program" "$layout"; }
keyboard_pid=$keyboard_PID
keyboard_in=${keyboard[1]}
finish() {
  exec {keyboard_in}>&- || true
  wait "$keyboard_pid" 2>/dev/null || true
}
trap finish EXIT
ready=""
read -r -t 10 ready <&"${keyboard[0]}" || true
if [ "$ready" != ready ]; then
  echo "with-virtual-keyboard: the virtual keyboard did not start" >&2
  exit 1
fi
set +e
"$@"
status=$?
set -e
exit "$status"
