#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without Arial, what the windows lay out in Arial is drawn in the family
# of Arial's widths that the font list starts with (Liberation Sans), not
# in the system's default: the table looks the same as where the system
# itself draws Liberation Sans for "Arial" (Wine's font replacement).
# Runs on the display with-xvfb.sh made, in the Wine prefix WINEPREFIX,
# which must have no Arial.
# Usage: arial-fallback.sh WINE WINESERVER GARBOLIN_EXE
set -uo pipefail
wine_program=$1 wineserver_program=$2 program=$3

source "$(dirname "$0")/checks.sh"

# table_picture NAME: the table of a freshly started program.
table_picture() {
  local window=""
  LC_ALL=en_US.UTF-8 "$wine_program" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 90); do
    window=$(xdotool search --onlyvisible --name '^Garbolin$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 1
  done
  sleep 2
  [ -n "$window" ] && import -window "$window" -crop 350x330+0+0 +repage "$work/$1.png" 2>/dev/null
  stop_program
}

table_picture fallback
"$wine_program" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
  /d "Liberation Sans" /f >/dev/null 2>&1
"$wineserver_program" -w
table_picture replaced
"$wine_program" reg delete 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /f >/dev/null 2>&1
"$wineserver_program" -w

if [ ! -s "$work/fallback.png" ] || [ ! -s "$work/replaced.png" ]; then
  fail "no picture of the table"
elif [ "$(compare -metric AE "$work/fallback.png" "$work/replaced.png" null: 2>&1)" = 0 ]; then
  pass "without Arial the table is drawn in Liberation Sans, as the font list says"
else
  fail "without Arial the table is not drawn as Liberation Sans draws it for \"Arial\""
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
