#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a Windows garbolin-table writes to files: the table as 256
# lines, each ended by exactly one CR LF (a text-mode stdout would make it
# CR CR LF), after UTF-8's byte-order mark, since the code page of the
# console holds not every character; the first being the null-character
# line. The line of code 10 holds a bare line feed, the character itself, as
# the copied table does. The help (--help and /?) and an error message end
# their lines with CR LF too.
# Usage: check-table-output.sh <program> [runner]
set -euo pipefail
program=$1
runner=${2:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { # OUTPUT ERRORS ARGUMENT...
  local output=$1 errors=$2
  shift 2
  ${runner:+"$runner"} "$program" "$@" >"$output" 2>"$errors" || true
}

status=0
complain() {
  echo "$1" >&2
  status=1
}
# line_ends FILE LINES: every one of LINES lines ends with one CR LF.
line_ends() {
  local ends doubled
  ends=$(grep -c $'\r$' "$1" || true)
  doubled=$(grep -c $'\r\r$' "$1" || true)
  [ "$ends" = "$2" ] || complain "$(basename "$1"): expected $2 lines ended by CR LF, got $ends"
  [ "$doubled" = 0 ] || complain "$(basename "$1"): $doubled lines end with CR CR LF"
  [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' \n')" = 0d0a ] ||
    complain "$(basename "$1") does not end with CR LF"
}

run "$work/table" "$work/table-errors"
line_ends "$work/table" 256
first_line=$(head -n 1 "$work/table")
[ "$first_line" = $'\xef\xbb\xbf 0000\t[Carácter nulo]\r' ] ||
  complain "the table does not start with the byte-order mark and the null-character line: $(printf '%q' "$first_line")"

run "$work/help" "$work/help-errors" --help
run "$work/help-slash" "$work/help-slash-errors" /?
help_lines=$(wc -l <"$work/help")
[ "$help_lines" -gt 10 ] || complain "--help printed $help_lines lines"
line_ends "$work/help" "$help_lines"
cmp -s "$work/help" "$work/help-slash" || complain "/? does not print the help that --help prints"

run "$work/unknown" "$work/unknown-errors" --unknown
line_ends "$work/unknown-errors" 1
exit "$status"
