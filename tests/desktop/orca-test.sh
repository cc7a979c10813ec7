#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca screen reader itself against the program: both on a private Xvfb
# under openbox (which hands the focus back to the window a dialog closes
# over, as a desktop does) in a private D-Bus session (with its own accessibility bus), with a home
# and runtime folder of their own; what Orca would speak is read from its
# debug file by orca_check.py.
# Usage: orca-test.sh path/to/garbolin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
dbus-run-session -- bash "$here/../../scripts/with-xvfb.sh" \
  bash "$here/with-window-manager.sh" /usr/bin/python3 "$here/orca_check.py" "$program" "$work"
