#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of their own (no benchmarks): any memory fault, leak or
# undefined behaviour fails the test it happens in. Leaks wholly inside
# system libraries are suppressed by tests/lsan-suppressions.txt.
source "$(dirname "$0")/lib/prelude.sh"

garbolin_writable_build "$sanitizer_build_dir" GARBOLIN_SANITIZER_BUILD_DIR
garbolin_install run test

cmake --preset sanitizers -B "$sanitizer_build_dir"
cmake --build "$sanitizer_build_dir" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$garbolin_root/tests/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The checks of the tree and of the package are the same in either build.
bash scripts/lib/ctest-run.sh "$sanitizer_build_dir" -j "$jobs" --timeout 600 \
  -E '^(source|packaging)\.'
# The window's tests again as on a GNOME-like desktop, where the toolkit
# loads its GTK 3 theme, and with it GTK and the accessibility bridge.
XDG_CURRENT_DESKTOP=GNOME bash scripts/lib/ctest-run.sh "$sanitizer_build_dir" -j "$jobs" \
  --timeout 600 -R '^ui\.'
