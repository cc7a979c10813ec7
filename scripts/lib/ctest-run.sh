#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ctest on a build folder, with the output of every failing test, then each
# skipped test with the reason it gave (ctest shows only the word
# "Skipped"): one "skipped: NAME: REASON" line each. Exits with ctest's
# status.
# Usage: ctest-run.sh BUILD_DIR [CTEST_ARGS...]
set -uo pipefail
build_dir=$1
shift
output=$(mktemp)
trap 'rm -f "$output"' EXIT

ctest --test-dir "$build_dir" --output-on-failure "$@" | tee "$output"
status=${PIPESTATUS[0]}

# The skipped tests, from ctest's closing list, and what each printed last,
# from the log of the run.
mapfile -t skipped < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$output")
log=$build_dir/Testing/Temporary/LastTest.log
for name in "${skipped[@]}"; do
  # GoogleTest's reason follows its "Skipped" line; a script's is its
  # last line that says "skipped", else its last line.
  reason=$(awk -v name="$name" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, ": ") + 2) == name { test = 1; next }
    test && /^Output:/ { getline; out = 1; next }
    test && out && /^<end of output>/ { exit }
    test && out && gtest_reason == "" && after_skip && NF { gtest_reason = $0 }
    test && out { after_skip = /: Skipped$/ }
    test && out && tolower($0) ~ /skipped/ && $0 !~ /^\[  SKIPPED \]/ { said = $0 }
    test && out && NF { last = $0 }
    END { print gtest_reason != "" ? gtest_reason : said != "" ? said : last }' "$log" 2>/dev/null)
  echo "skipped: $name: ${reason:-no reason given}"
done
exit "$status"
