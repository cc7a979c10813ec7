#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what building and testing needs, then runs its
# stages one after the other, each even when one before it failed: every
# test of the test build (the X server tests each on an Xvfb of their own),
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, a
# short fuzz run, the Windows tests under Wine, and the Windows window tests
# when the static Qt for Windows has been built (scripts/build-qt-windows.sh).
# Ends with a table of the stages and one line over all of them; fails when
# any stage failed.
# Usage: test.sh [STAGE...]   (default: every stage, in order)
source "$(dirname "$0")/lib/prelude.sh"

all_stages=(tests sanitizers fuzz windows windows-gui)
stages=("$@")
[ $# -gt 0 ] || stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
  if [[ " ${all_stages[*]} " != *" $stage "* ]]; then
    echo "usage: test.sh [STAGE...] (${all_stages[*]})" >&2
    exit 2
  fi
done

garbolin_writable_build "$test_build_dir" GARBOLIN_TEST_BUILD_DIR
garbolin_install run test screenreader

logs=$(mktemp -d)
cleanup() { rm -rf "$logs"; }
# The toolkit makes a runtime folder in /tmp when the session has none; the
# tests get one of their own, removed at the end.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$logs/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
trap cleanup EXIT
# The test scripts' Python leaves no compiled files in the tree.
export PYTHONDONTWRITEBYTECODE=1

stage_tests() {
  # The test preset: -DGARBOLIN_WERROR=ON, the tests and the benchmarks.
  cmake --preset test -B "$test_build_dir"
  # A folder configured before keeps its build type: the tests run on
  # whatever it is, and say so.
  local build_type
  build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$test_build_dir/CMakeCache.txt")
  echo "Testing the ${build_type:-default (no optimisation)} build in $test_build_dir."
  cmake --build "$test_build_dir" -j "$jobs"
  bash scripts/lib/ctest-run.sh "$test_build_dir" -j "$jobs" --timeout 300
}
stage_sanitizers() { bash scripts/test-sanitizers.sh; }
# A short run of every fuzz target, side by side.
stage_fuzz() { bash scripts/fuzz.sh --if-clang all 10; }
stage_windows() { bash scripts/test-windows.sh; }
stage_windows-gui() { bash scripts/test-windows-gui.sh; }

results=()
any_failed=false
for stage in "${stages[@]}"; do
  echo
  echo "=== test.sh: stage $stage"
  started=$SECONDS
  set +e
  (set -e; "stage_$stage") 2>&1 | tee "$logs/$stage.log"
  status=${PIPESTATUS[0]}
  set -e
  read -r passed failed skipped < <(bash scripts/lib/stage-results.sh "$logs/$stage.log")
  # A stage that failed before any test could (a build error) counts once.
  if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
    failed=1
  fi
  if [ "$status" -ne 0 ]; then
    outcome=FAILED
    any_failed=true
  elif [ "$passed" -eq 0 ] && [ "$skipped" -gt 0 ]; then
    outcome=skipped
  else
    outcome=passed
  fi
  results+=("$stage $outcome $passed $failed $skipped $((SECONDS - started))")
done

echo
# Each skipped test with its reason, and the stages that skipped themselves.
skips=$(for stage in "${stages[@]}"; do
  sed -n -e "s/^skipped: /  $stage: /p" \
    -e "s/^\(Windows window tests skipped: .*\|fuzz\.sh: .* skipped\)$/  $stage: \1/p" \
    "$logs/$stage.log"
done)
if [ -n "$skips" ]; then
  echo "Skipped tests and why:"
  echo "$skips"
  echo
fi
printf '%-12s %-8s %7s %7s %8s %8s\n' stage outcome passed failed skipped time
total_passed=0 total_failed=0 total_skipped=0
for result in "${results[@]}"; do
  read -r stage outcome passed failed skipped seconds <<<"$result"
  printf '%-12s %-8s %7d %7d %8d %5dm%02ds\n' "$stage" "$outcome" "$passed" "$failed" \
    "$skipped" $((seconds / 60)) $((seconds % 60))
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  total_skipped=$((total_skipped + skipped))
done
echo "Total: $total_passed passed, $total_failed failed, $total_skipped skipped"
! $any_failed
