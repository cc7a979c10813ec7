#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes what the program takes from outside with libFuzzer, under ASan and
# UBSan: builds the fuzz targets with clang in a build folder of their own
# (GARBOLIN_FUZZ_BUILD_DIR, default build-fuzz) and runs each for SECONDS
# seconds from its seed corpus in fuzz/corpus/TARGET. New inputs go to the
# build folder's corpus, a failing input to its artifacts/ folder.
# Usage: fuzz.sh [--if-clang] TARGET|all SECONDS
#   TARGET      locale, keyboard_file, keymap_names, keymap_text, copy_text,
#               compositor_keymap, rule_names, layout_registry, compose_file,
#               command_line
#   all         every target, side by side
#   --if-clang  when clang cannot be installed, say so and succeed (the
#               test command's short run)
source "$(dirname "$0")/lib/prelude.sh"

targets=(locale keyboard_file keymap_names keymap_text copy_text compositor_keymap rule_names
  layout_registry compose_file command_line)
fuzz_build_dir=$(realpath -m "${GARBOLIN_FUZZ_BUILD_DIR:-build-fuzz}")

if_clang=false
if [ "${1:-}" = "--if-clang" ]; then
  if_clang=true
  shift
fi
if [ $# -ne 2 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: fuzz.sh [--if-clang] TARGET|all SECONDS (targets: ${targets[*]})" >&2
  exit 2
fi
if [ "$1" = all ]; then
  chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $1 "* ]]; then
  chosen=("$1")
else
  echo "fuzz.sh: no target named '$1' (${targets[*]})" >&2
  exit 2
fi
seconds=$2

garbolin_writable_build "$fuzz_build_dir" GARBOLIN_FUZZ_BUILD_DIR
garbolin_install run

if ! garbolin_install fuzz; then
  if $if_clang; then
    echo "fuzz.sh: clang could not be installed; the fuzz run is skipped"
    exit 0
  fi
  echo "fuzz.sh: clang could not be installed" >&2
  exit 1
fi

# The fuzz preset: clang, ASan and UBSan; warnings are the test build's to
# check (clang warns about other things).
cmake --preset fuzz -B "$fuzz_build_dir" >/dev/null
cmake --build "$fuzz_build_dir" -j "$jobs" --target "${chosen[@]/#/fuzz_}"

export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$garbolin_root/fuzz/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$fuzz_build_dir/artifacts" "$fuzz_build_dir/logs"
pids=()
for target in "${chosen[@]}"; do
  mkdir -p "$fuzz_build_dir/corpus/$target"
  "$fuzz_build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz_build_dir/artifacts/$target-" \
    "$fuzz_build_dir/corpus/$target" "$garbolin_root/fuzz/corpus/$target" \
    >"$fuzz_build_dir/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!chosen[@]}"; do
  target=${chosen[$i]}
  log="$fuzz_build_dir/logs/$target.log"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: ${runs:-?} inputs in ${seconds} s, no fault"
  else
    failed=1
    echo "fuzz $target: FAILED; the input is in $fuzz_build_dir/artifacts/, the log:" >&2
    tail -n 40 "$log" >&2
  fi
done
exit $failed
