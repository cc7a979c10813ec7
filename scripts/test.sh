#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command: installs what building and testing needs, configures,
# builds and runs every test (the X server tests each on an Xvfb of their
# own), then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short fuzz run, the Windows tests under Wine,
# and the Windows window tests when the static Qt for Windows has been built
# (scripts/build-qt-windows.sh).
source "$(dirname "$0")/lib/prelude.sh"

garbolin_install run test

cmake -S . -B "$build_dir" -DGARBOLIN_WERROR=ON -DGARBOLIN_BUILD_TESTS=ON -DGARBOLIN_BUILD_BENCHMARKS=ON
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && ctest --output-on-failure -j "$jobs" --timeout 300)

bash scripts/test-sanitizers.sh

# A short run of every fuzz target, side by side.
bash scripts/fuzz.sh --if-clang all 10

bash scripts/test-windows.sh
bash scripts/test-windows-gui.sh
