# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: strict mode, the repository as working folder, and
# the settings they share. Every folder is absolute, so that commands started
# elsewhere (ctest, a program on a private X server) can use it as it is.
#   GARBOLIN_BUILD_DIR            the programs' build of run.sh (default build)
#   GARBOLIN_TEST_BUILD_DIR       the test build (default build-test)
#   GARBOLIN_WINDOWS_BUILD_DIR    the Windows cross build (default build-win)
#   GARBOLIN_SANITIZER_BUILD_DIR  the tests under ASan and UBSan (default build-asan)
#   GARBOLIN_JOBS                 parallel build and test jobs (default: all processors)
# Relative folders are taken from the repository's top.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# The scripts build and start the programs as the user who runs them and
# call sudo for the installs alone: under sudo the build would belong to
# root, and the window would run as root. Plain root (a container) is fine.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  echo "${0##*/}: run it as yourself, not with sudo: it calls sudo itself for the packages it installs, and a build made with sudo would belong to root" >&2
  exit 1
fi

garbolin_root=$PWD
build_dir=$(realpath -m "${GARBOLIN_BUILD_DIR:-build}")
test_build_dir=$(realpath -m "${GARBOLIN_TEST_BUILD_DIR:-build-test}")
windows_build_dir=$(realpath -m "${GARBOLIN_WINDOWS_BUILD_DIR:-build-win}")
sanitizer_build_dir=$(realpath -m "${GARBOLIN_SANITIZER_BUILD_DIR:-build-asan}")
jobs=${GARBOLIN_JOBS:-$(nproc)}

# garbolin_install SET...: what the named sets need and the machine lacks.
garbolin_install() {
  bash "$garbolin_root/scripts/install-deps.sh" "$@"
}

# garbolin_writable_build FOLDER VARIABLE: fails with one line when the user
# cannot write the build folder, or something in it (a build made with
# sudo), or cannot make it; VARIABLE is the setting that chooses another.
# Links are passed over: a Wine prefix links to a home gone since.
garbolin_writable_build() {
  local folder=$1 variable=$2 parent blocked
  if [ -e "$folder" ]; then
    blocked=$(find "$folder" ! -type l ! -writable -print -quit 2>/dev/null || echo "$folder")
  else
    parent=$folder
    while [ ! -e "$parent" ]; do parent=$(dirname "$parent"); done
    [ -w "$parent" ] && [ -d "$parent" ] || blocked=$parent
  fi
  [ -n "${blocked:-}" ] || return 0
  local remedy="set $variable to a folder of yours"
  # A build made with sudo belongs to root: removing it is the way out.
  [[ $blocked == "$folder" || $blocked == "$folder"/* ]] && remedy="remove it (sudo rm -rf $folder) or $remedy"
  echo "${0##*/}: cannot build in $folder: $blocked belongs to $(stat -c %U "$blocked") and $(id -un) cannot write it; $remedy" >&2
  return 1
}

# garbolin_build_program TARGET: builds one program in the Linux build,
# configuring it first, without tests or benchmarks, when it is new.
garbolin_build_program() {
  garbolin_writable_build "$build_dir" GARBOLIN_BUILD_DIR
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
