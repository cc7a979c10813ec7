#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a private headless sway session, natively on Wayland or
# through sway's XWayland, in a private D-Bus session with its own
# accessibility bus, read through AT-SPI with pyatspi (Debian's, hence its
# Python).
# Usage: sway-test.sh path/to/garbolin path/to/garbolin-virtual-input native|xwayland
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The accessibility bus's socket goes in the runtime folder of the D-Bus
# session that starts it: one of the test's own, so that tests side by side
# never share it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
dbus-run-session -- bash "$here/../../scripts/with-sway.sh" \
  /usr/bin/python3 -B "$here/session_check.py" "$@"
