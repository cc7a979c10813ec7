#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it: started on a private Xvfb, in a
# private D-Bus session with its own accessibility bus, and read through
# AT-SPI with pyatspi (Debian's, hence its Python).
# Usage: atspi-test.sh path/to/garbolin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
exec dbus-run-session -- bash "$here/../../scripts/with-xvfb.sh" \
  /usr/bin/python3 -B "$here/atspi_check.py" "$program"
