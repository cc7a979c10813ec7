#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's reading of its stages: ctest-run.sh names each skipped
# test with its reason and keeps ctest's failure; stage-results.sh counts
# what ctest, the window checks and the fuzz runs report.
# Usage: summary-test.sh REPOSITORY
set -uo pipefail
repository=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
expect() { # WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf '%s: expected %q, got %q\n' "$1" "$2" "$3" >&2
    status=1
  fi
}

cmake -S "$(dirname "$0")/summary-project" -B "$work/build" >/dev/null || exit 1
bash "$repository/scripts/lib/ctest-run.sh" "$work/build" >"$work/ctest.log" 2>&1
expect "ctest-run.sh's status with a failing test" 8 $?
expect "the reasons of the skipped tests" \
  $'skipped: gtest_skip: the layout does not compile\nskipped: tool_missing: with-xvfb: Xvfb is not installed: skipped' \
  "$(grep '^skipped: ' "$work/ctest.log" | sort)"
expect "the counts of a ctest run" "1 1 2" "$(bash "$repository/scripts/lib/stage-results.sh" "$work/ctest.log")"

# Two ctest runs, the window checks and the fuzz runs, as stages print them.
cat "$work/ctest.log" - >"$work/stage.log" <<'LOG'
100% tests passed, 0 tests failed out of 3
66 passed, 0 failed
PASS: not a closing line, 1 passed, 2 failed
fuzz locale: 1234 inputs in 10 s, no fault
fuzz copy_text: FAILED; the input is in build-fuzz/artifacts/, the log:
LOG
expect "the counts of a stage" "71 2 2" "$(bash "$repository/scripts/lib/stage-results.sh" "$work/stage.log")"
echo 'Windows window tests skipped: no static Qt for Windows in the cache' >"$work/skipped.log"
expect "a stage that skipped itself" "0 0 1" "$(bash "$repository/scripts/lib/stage-results.sh" "$work/skipped.log")"
[ "$status" -eq 0 ] && echo ok
exit "$status"
