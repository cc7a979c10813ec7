#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run command: installs what building and running needs, builds the
# program and starts it on your display. Run it as yourself: it calls sudo
# for the installs alone.
# Usage: run.sh [ARGS...]           the program
#        run.sh --table [ARGS...]   garbolin-table, the table in the terminal
source "$(dirname "$0")/lib/prelude.sh"

program=garbolin
if [ "${1:-}" = --table ]; then
  program=garbolin-table
  shift
fi

# The window needs a desktop session: say so before installing and building.
if [ "$program" = garbolin ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): run it in a terminal of your desktop session, or print the table here with: bash scripts/run.sh --table" >&2
  exit 1
fi

# The install and the build speak on standard error: standard output is the
# program's alone (`run.sh --table | head`).
{
  garbolin_install run
  garbolin_build_program "$program"
} >&2
if [ "$program" = garbolin-table ]; then
  exec "$build_dir/src/cli/garbolin-table" "$@"
fi
# Outside a desktop session (no XDG_RUNTIME_DIR) the toolkit would make a
# runtime folder in /tmp and leave it there: the window gets one for its
# run instead.
if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
  exec "$build_dir/src/app/garbolin" "$@"
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
"$build_dir/src/app/garbolin" "$@"
