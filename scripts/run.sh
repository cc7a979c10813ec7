#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run command: installs what building and running needs, builds the
# program and starts it on your display.
# Usage: run.sh [ARGS...]           the program
#        run.sh --table [ARGS...]   garbolin-table, the table in the terminal
source "$(dirname "$0")/lib/prelude.sh"

program=garbolin
if [ "${1:-}" = --table ]; then
  program=garbolin-table
  shift
fi

# The install and the build speak on standard error: standard output is the
# program's alone (`run.sh --table | head`).
{
  garbolin_install run
  garbolin_build_program "$program"
} >&2
if [ "$program" = garbolin ]; then
  exec "$build_dir/src/app/garbolin" "$@"
fi
exec "$build_dir/src/cli/garbolin-table" "$@"
