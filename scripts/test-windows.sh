#!/usr/bin/env bash
# The Windows side of the test command: cross-builds the Windows programs
# with MinGW-w64 and runs their tests under Wine, on a private Xvfb, in a
# Wine prefix of the build folder's own. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${GARBOLIN_WINDOWS_BUILD_DIR:-build-win}
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

wine_program=""
for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then
    wine_program=$candidate
    break
  fi
done
if [ -z "$wine_program" ]; then
  echo "test-windows: no Wine found (Debian package wine64)" >&2
  exit 1
fi
wineserver_program=$(dirname "$wine_program")/wineserver
[ -x "$wineserver_program" ] || wineserver_program=$(command -v wineserver)

cmake -S . -B "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DGARBOLIN_WINE="$wine_program" \
  -DGARBOLIN_BUILD_UI=OFF -DGARBOLIN_BUILD_BENCHMARKS=OFF -DGARBOLIN_WERROR=ON
cmake --build "$build_dir" -j "$jobs"

# A prefix of our own, no Mono or Gecko installer prompts, no debug chatter.
export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export GARBOLIN_WINESERVER="$wineserver_program"
export GARBOLIN_WINE="$wine_program"
export GARBOLIN_BUILD_DIR_WIN="$build_dir"
export GARBOLIN_JOBS="$jobs"

bash scripts/with-xvfb.sh bash -c '
  set -uo pipefail
  # Whatever happens, the prefix'"'"'s server and its programs end with us.
  trap "\"$GARBOLIN_WINESERVER\" -k 2>/dev/null || true; \"$GARBOLIN_WINESERVER\" -w 2>/dev/null || true" EXIT
  if ! timeout 300 "$GARBOLIN_WINE" wineboot --init >/dev/null 2>&1; then
    echo "test-windows: wineboot did not finish" >&2
    exit 1
  fi
  "$GARBOLIN_WINESERVER" -w
  cd "$GARBOLIN_BUILD_DIR_WIN" && ctest --output-on-failure -j "$GARBOLIN_JOBS" --timeout 300
'
