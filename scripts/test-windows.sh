#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows side of the test command: installs the MinGW-w64 cross
# compilers and Wine, cross-builds the Windows programs and runs their tests
# under Wine, on a private Xvfb, in a Wine prefix of the build folder's own.
# Fails when any test fails.
source "$(dirname "$0")/lib/prelude.sh"

garbolin_writable_build "$windows_build_dir" GARBOLIN_WINDOWS_BUILD_DIR
garbolin_install windows
garbolin_find_wine

cmake --preset windows -B "$windows_build_dir" -DGARBOLIN_WINE="$wine_program"
cmake --build "$windows_build_dir" -j "$jobs"

bash scripts/with-xvfb.sh bash scripts/lib/wine-session.sh \
  "$wine_program" "$wineserver_program" "$windows_build_dir/wineprefix" \
  bash scripts/lib/ctest-run.sh "$windows_build_dir" -j "$jobs" --timeout 300
