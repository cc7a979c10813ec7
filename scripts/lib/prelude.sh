# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: strict mode, the repository as working folder, and
# the settings they share. Every folder is absolute, so that commands started
# elsewhere (ctest, a program on a private X server) can use it as it is.
#   GARBOLIN_BUILD_DIR            the Linux build (default build)
#   GARBOLIN_WINDOWS_BUILD_DIR    the Windows cross build (default build-win)
#   GARBOLIN_SANITIZER_BUILD_DIR  the tests under ASan and UBSan (default build-asan)
#   GARBOLIN_JOBS                 parallel build and test jobs (default: all processors)
# Relative folders are taken from the repository's top.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

garbolin_root=$PWD
build_dir=$(realpath -m "${GARBOLIN_BUILD_DIR:-build}")
windows_build_dir=$(realpath -m "${GARBOLIN_WINDOWS_BUILD_DIR:-build-win}")
sanitizer_build_dir=$(realpath -m "${GARBOLIN_SANITIZER_BUILD_DIR:-build-asan}")
jobs=${GARBOLIN_JOBS:-$(nproc)}

# garbolin_install SET...: what the named sets need and the machine lacks.
garbolin_install() {
  bash "$garbolin_root/scripts/install-deps.sh" "$@"
}

# garbolin_build_program TARGET: builds one program in the Linux build,
# configuring it first, without tests or benchmarks, when it is new.
garbolin_build_program() {
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake --preset program -B "$build_dir"
  fi
  cmake --build "$build_dir" -j "$jobs" --target "$1"
}

# garbolin_find_wine: sets wine_program and wineserver_program, Debian's
# wine64 package first, else whatever Wine is on the PATH.
garbolin_find_wine() {
  if [ -x /usr/lib/wine/wine64 ]; then
    wine_program=/usr/lib/wine/wine64
    wineserver_program=/usr/lib/wine/wineserver
  elif wine_program=$(command -v wine64 || command -v wine); then
    wineserver_program=$(command -v wineserver || echo "$(dirname "$wine_program")/wineserver")
  else
    echo "${0##*/}: no Wine found (Debian package wine64)" >&2
    return 1
  fi
}
