#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it: started on a private Xvfb, in a
# private D-Bus session with its own accessibility bus, and read through
# AT-SPI with pyatspi (Debian's, hence its Python); with a home and runtime
# folder of their own, where the accessibility bus and dconf keep theirs.
# Usage: atspi-test.sh path/to/garbolin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
dbus-run-session -- bash "$here/../../scripts/with-xvfb.sh" \
  /usr/bin/python3 -B "$here/atspi_check.py" "$program"
