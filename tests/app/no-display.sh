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
# A Wayland display that does not answer, DISPLAY unset: the toolkit tries X
# too, and the line says that DISPLAY was not set rather than naming "".
err=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=/nonexistent/wayland-97531 \
  "$program" 2>&1 >/dev/null)
expected='garbolin: cannot open the Wayland display "/nonexistent/wayland-97531"; no X display to try: DISPLAY is not set'
if [ "$err" != "$expected" ]; then
  echo "Wayland display without DISPLAY: unexpected message: $err" >&2
  exit 1
fi
# Help and version answer without a display, on standard output.
for option in --help --version; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" 2>&1)
  status=$?
  case $option in --help) pattern='^Usage: garbolin ' ;; *) pattern='^garbolin [0-9]+\.[0-9]+\.[0-9]+$' ;; esac
  if [ "$status" -ne 0 ] || ! head -n 1 <<<"$out" | grep -Eq "$pattern"; then
    echo "$option without a display: status $status, output: $out" >&2
    exit 1
  fi
done
echo ok
