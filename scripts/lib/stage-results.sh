#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a stage of the test command gave, from its output: "PASSED FAILED
# SKIPPED", summed over ctest's closing lines (its skipped tests apart), the
# window checks' "N passed, N failed" lines, the fuzz targets' lines and a
# stage's own notice that it was skipped.
# Usage: stage-results.sh LOG
set -euo pipefail
awk '
  /tests passed, [0-9]+ tests? failed out of [0-9]+$/ { ctest_total += $NF; ctest_failed += $4 }
  /^[[:space:]]*[0-9]+ - .* \(Skipped\)$/ { ctest_skipped++ }
  /^[0-9]+ passed, [0-9]+ failed$/ { passed += $1; failed += $3 }
  /^fuzz [a-z_]+: .* no fault$/ { passed++ }
  /^fuzz [a-z_]+: FAILED/ { failed++ }
  /^fuzz\.sh: .* skipped$|^Windows window tests skipped:/ { skipped++ }
  END { printf "%d %d %d\n", passed + ctest_total - ctest_failed - ctest_skipped,
               failed + ctest_failed, skipped + ctest_skipped }' "$1"
