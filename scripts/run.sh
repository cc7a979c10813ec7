#!/usr/bin/env bash
# The run command: installs what is missing, builds the program and starts
# it on your display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=${GARBOLIN_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir"
fi
cmake --build "$build_dir" -j "$jobs" --target garbolin
exec "$build_dir/src/app/garbolin"
