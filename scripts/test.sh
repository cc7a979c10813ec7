#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what building and testing needs, configures,
# builds and runs every test (the X server tests each on an Xvfb of their
# own), then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short fuzz run, the Windows tests under Wine,
# and the Windows window tests when the static Qt for Windows has been built
# (scripts/build-qt-windows.sh).
source "$(dirname "$0")/lib/prelude.sh"

garbolin_install run test screenreader

# The toolkit makes a runtime folder in /tmp when the session has none; the
# tests get one of their own, removed at the end.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# The test preset: -DGARBOLIN_WERROR=ON, the tests and the benchmarks.
cmake --preset test -B "$build_dir"
# A folder configured before keeps its build type (the Install section's
# Release build, say): the tests run on whatever it is, and say so.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
echo "Testing the ${build_type:-default (no optimisation)} build in $build_dir."
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && ctest --output-on-failure -j "$jobs" --timeout 300)

bash scripts/test-sanitizers.sh

# A short run of every fuzz target, side by side.
bash scripts/fuzz.sh --if-clang all 10

bash scripts/test-windows.sh
bash scripts/test-windows-gui.sh
