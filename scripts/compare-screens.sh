#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that two builds of the program look the same: on one private Xvfb,
# for Spanish and English (from the keyboard layout) and for the light and
# the dark look, starts each program, captures the screen with the start
# window, after moves within the view and after every Page Down to the end
# of the table, and compares the pictures pixel by pixel. Prints the first differing picture of each case
# and exits 1 when any differs.
# Usage: compare-screens.sh OLD-PROGRAM NEW-PROGRAM [FOLDER]
#   FOLDER keeps the pictures (default: a temporary folder, removed)
source "$(dirname "$0")/lib/prelude.sh"

[ $# -ge 2 ] || { echo "usage: compare-screens.sh OLD-PROGRAM NEW-PROGRAM [FOLDER]" >&2; exit 2; }
old=$(realpath "$1") new=$(realpath "$2")
if [ $# -ge 3 ]; then
  pictures=$(realpath -m "$3")
  mkdir -p "$pictures"
else
  pictures=$(mktemp -d)
  trap 'rm -rf "$pictures"' EXIT
fi
garbolin_install run authoring
bash scripts/with-xvfb.sh bash scripts/lib/compare-screens-session.sh "$old" "$new" "$pictures"
