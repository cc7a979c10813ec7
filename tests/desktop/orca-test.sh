#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca screen reader itself against the program: both on a private Xvfb
# under openbox (which hands the focus back to the window a dialog closes
# over, as a desktop does) in a private D-Bus session (with its own accessibility bus), with a home
# and runtime folder of their own; what Orca would speak is read from its
# debug file by orca_check.py.
# Usage: orca-test.sh path/to/garbolin
# Orca runs once per user: a second instance refuses to start, and one
# started with --replace kills the others (a user's own screen reader
# among them). So the test never replaces Orca: it waits its turn behind
# the same test run from other build folders, and is skipped (exit 77)
# while an Orca it did not start is running for this user.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
# The lock is Orca's own program file, which every run shares and which is
# not left behind as a lock file would be.
exec 9<"$(command -v orca)"
if ! flock -w 240 9; then
  echo "orca-test: another run of this test held the lock for 4 minutes: skipped" >&2
  exit 77
fi
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "orca-test: an Orca screen reader is running for this user: skipped" >&2
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
dbus-run-session -- bash "$here/../../scripts/with-xvfb.sh" \
  bash "$here/with-window-manager.sh" /usr/bin/python3 -B "$here/orca_check.py" "$program" "$work"
