#!/usr/bin/env bash
# The test command: installs what is missing, configures, builds and runs
# every test (the X server tests each on an Xvfb of their own).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
build_dir=${GARBOLIN_BUILD_DIR:-build}

cmake -S . -B "$build_dir" -DGARBOLIN_WERROR=ON
cmake --build "$build_dir" -j "$jobs"
(cd "$build_dir" && ctest --output-on-failure -j "$jobs" --timeout 300)

if [ -x scripts/test-windows.sh ]; then
  bash scripts/test-windows.sh
fi
