#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On the display with-xvfb.sh made: sets up the Wine prefix PREFIX (no Mono
# or Gecko installer prompts, no debug chatter, a home of its own), runs
# COMMAND in it, and ends the prefix's server and its programs whatever
# happens. Exits with COMMAND's status.
# Usage: wine-session.sh WINE WINESERVER PREFIX COMMAND [ARGS...]
set -uo pipefail
wine_program=$1 wineserver_program=$2
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
shift 3
# Wine writes menu entries, file associations and caches into the user's
# home: it gets one of its own, removed at the end.
wine_home=$(mktemp -d)
export HOME=$wine_home XDG_CONFIG_HOME=$wine_home/.config XDG_DATA_HOME=$wine_home/.local/share
export XDG_CACHE_HOME=$wine_home/.cache

# The server's socket folder in /tmp is named by the prefix's device and
# inode; it goes with the server, and its parent when nothing else is in it.
server_folder() {
  [ -d "$WINEPREFIX" ] || return 0
  local device inode
  read -r device inode < <(stat -c '%D %i' "$WINEPREFIX")
  printf 'server-%s-%x' "$device" "$inode"
}
stop_wine() {
  "$wineserver_program" -k 2>/dev/null
  "$wineserver_program" -w 2>/dev/null
  local name folder
  name=$(server_folder)
  [ -n "$name" ] || return 0
  for folder in /tmp/wine-*/"$name" /tmp/.wine-"$(id -u)"/"$name"; do
    [ -d "$folder" ] || continue
    rm -rf "$folder"
    rmdir "$(dirname "$folder")" 2>/dev/null || true
  done
}
trap 'stop_wine; rm -rf "$wine_home"' EXIT

# A server left from an interrupted run would hold another display. The
# timeout stays in our process group, so that an interrupt reaches Wine too.
stop_wine
if ! timeout --foreground 300 "$wine_program" wineboot --init >/dev/null 2>&1; then
  echo "wine-session: wineboot did not finish in $WINEPREFIX" >&2
  exit 1
fi
"$wineserver_program" -w
"$@"
