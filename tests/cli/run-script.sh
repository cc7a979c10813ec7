#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `run.sh --table` writes the program's output alone on standard output,
# whatever the install check and the build print: the same bytes as the
# program run directly. GARBOLIN_BUILD_DIR names the (built) build folder.
# Usage: run-script.sh REPOSITORY PROGRAM
set -euo pipefail
repository=$1 program=$2
settings=(env -u DISPLAY -u WAYLAND_DISPLAY XKB_DEFAULT_LAYOUT=es LANG=es_ES.UTF-8)
expected=$("${settings[@]}" "$program" --info)
through_script=$("${settings[@]}" bash "$repository/scripts/run.sh" --table --info 2>/dev/null)
if [ "$through_script" != "$expected" ]; then
  printf 'run.sh --table --info wrote:\n%s\n\ninstead of:\n%s\n' "$through_script" "$expected" >&2
  exit 1
fi
echo ok
