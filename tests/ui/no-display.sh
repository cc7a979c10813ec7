#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program without a display: one clear line on stderr and a failure
# status, never an abort inside the toolkit.
set -u
program=$1
check() {
    local label=$1
    shift
    local err status
    err=$(env "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
        echo "$label: exit status $status" >&2
        exit 1
    fi
    if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || ! printf '%s' "$err" | grep -q '^garbolin: .*display'; then
        echo "$label: unexpected message: $err" >&2
        exit 1
    fi
}
check "no display at all" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "display that does not answer" -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:97531
check "Wayland display that does not answer" -u DISPLAY QT_QPA_PLATFORM=wayland \
  WAYLAND_DISPLAY=/nonexistent/wayland-97531
# The line names the display that did not answer.
err=$(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=/nonexistent/wayland-97531 \
  "$program" 2>&1 >/dev/null)
if [ "$err" != 'garbolin: cannot open the Wayland display "/nonexistent/wayland-97531"' ]; then
  echo "Wayland display: unexpected message: $err" >&2
  exit 1
fi
echo ok
