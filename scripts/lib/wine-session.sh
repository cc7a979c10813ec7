#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On the display with-xvfb.sh made: sets up the Wine prefix PREFIX (no Mono
# or Gecko installer prompts, no debug chatter), runs COMMAND in it, and
# ends the prefix's server and its programs whatever happens. Exits with
# COMMAND's status.
# Usage: wine-session.sh WINE WINESERVER PREFIX COMMAND [ARGS...]
set -uo pipefail
wine_program=$1 wineserver_program=$2
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shift 3

stop_wine() {
  "$wineserver_program" -k 2>/dev/null
  "$wineserver_program" -w 2>/dev/null
}
trap stop_wine EXIT

# A server left from an interrupted run would hold another display. The
# timeout stays in our process group, so that an interrupt reaches Wine too.
stop_wine
if ! timeout --foreground 300 "$wine_program" wineboot --init >/dev/null 2>&1; then
  echo "wine-session: wineboot did not finish in $WINEPREFIX" >&2
  exit 1
fi
"$wineserver_program" -w
"$@"
