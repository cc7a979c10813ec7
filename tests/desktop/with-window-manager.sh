#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under openbox on the X server of DISPLAY (with-xvfb.sh's),
# so that the windows are managed as on a desktop.
# Usage: with-window-manager.sh command [args...]
set -euo pipefail
# openbox keeps its log and settings in folders of its own, not the user's.
openbox_home=$(mktemp -d)
XDG_CACHE_HOME="$openbox_home/cache" XDG_CONFIG_HOME="$openbox_home/config" \
  XDG_DATA_HOME="$openbox_home/data" openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; rm -rf "$openbox_home"' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
set +e
"$@"
status=$?
set -e
exit "$status"
