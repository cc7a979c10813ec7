#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ source file or form is named in no CMakeLists.txt
# of its folder or of a folder above it: the sources are listed by hand, and
# a file left out would silently not be built (or a test not run).
# Usage: check-sources-listed.sh
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
while IFS= read -r -d '' file; do
  name=$(basename "$file")
  stem=${name%.*}
  dir=$(dirname "$file")
  listed=false
  while :; do
    if [ -f "$dir/CMakeLists.txt" ] && grep -qw -- "$stem" "$dir/CMakeLists.txt"; then
      listed=true
      break
    fi
    [ "$dir" = . ] && break
    dir=$(dirname "$dir")
  done
  if ! $listed; then
    echo "$file: in no CMakeLists.txt" >&2
    status=1
  fi
done < <(git ls-files -z -- '*.cpp' '*.ui' '*.qrc')
exit "$status"
