#!/usr/bin/env bash
# On the display with-xvfb.sh made: sets up the Wine prefix and runs the
# Windows build's tests in it. Run by test-windows.sh.
# Usage: windows-tests.sh WINE WINESERVER BUILD_DIR JOBS
set -uo pipefail
wine_program=$1 wineserver_program=$2 build_dir=$3 jobs=$4

# Whatever happens, the prefix's server and its programs end with us.
stop_wine() {
  "$wineserver_program" -k 2>/dev/null
  "$wineserver_program" -w 2>/dev/null
}
trap stop_wine EXIT

if ! timeout 300 "$wine_program" wineboot --init >/dev/null 2>&1; then
  echo "test-windows: wineboot did not finish" >&2
  exit 1
fi
"$wineserver_program" -w
cd "$build_dir" && ctest --output-on-failure -j "$jobs" --timeout 300
