#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the table that a Windows garbolin-table prints: 256 lines, each
# ended by exactly one CR LF (a text-mode stdout would make it CR CR LF),
# the first being the null-character line. The line of code 10 holds a bare
# line feed, the character itself, as the copied table does.
# Usage: check-table-output.sh <program> [runner]
set -euo pipefail
program=$1
runner=${2:-}

output=$(mktemp)
trap 'rm -f "$output"' EXIT
if [ -n "$runner" ]; then
  "$runner" "$program" >"$output"
else
  "$program" >"$output"
fi

status=0
line_ends=$(grep -c $'\r$' "$output" || true)
if [ "$line_ends" != 256 ]; then
  echo "expected 256 lines ended by CR LF, got $line_ends" >&2
  status=1
fi
doubled=$(grep -c $'\r\r$' "$output" || true)
if [ "$doubled" != 0 ]; then
  echo "$doubled lines end with CR CR LF" >&2
  status=1
fi
if [ "$(tail -c 2 "$output" | od -An -tx1 | tr -d ' \n')" != 0d0a ]; then
  echo "the output does not end with CR LF" >&2
  status=1
fi
first_line=$(head -n 1 "$output")
if [ "$first_line" != $' 0000\t[Carácter nulo]\r' ]; then
  echo "the first line is not the null-character line: $(printf '%q' "$first_line")" >&2
  status=1
fi
exit "$status"
