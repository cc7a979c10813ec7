#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program natively in a private mutter session, nested on the test's
# own Xvfb (run through with-xvfb.sh): the Xvfb's keyboard (setxkbmap) is
# mutter's, xdotool types on it and import reads its pixels. A private
# D-Bus session holds mutter's services and the accessibility bus.
# Usage: mutter-test.sh path/to/mutter path/to/garbolin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
exec dbus-run-session -- /usr/bin/python3 "$here/mutter_check.py" "$@"
