#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program natively in a private mutter or KWin session, nested on the
# test's own Xvfb (run through with-xvfb.sh): xdotool types on the Xvfb
# and import reads its pixels. A private D-Bus session holds the
# compositor's services and the accessibility bus.
# Usage: nested-test.sh mutter|kwin path/to/compositor path/to/garbolin
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
exec dbus-run-session -- /usr/bin/python3 "$here/nested_check.py" "$@"
