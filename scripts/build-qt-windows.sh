#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, a static release Qt for 64-bit Windows (MinGW-w64, POSIX
# threads) from Debian's own source of the Qt this machine has, and prints the
# folder it is installed in. The folder lies in the user's cache directory and
# is named by the Qt version and a hash of this script and of the repository's
# MinGW-w64 toolchain file, so that changing either builds a new one; a second
# call only prints the folder.
#
#   bash scripts/build-qt-windows.sh            build if needed, print the folder
#   bash scripts/build-qt-windows.sh --print    print the folder, build nothing
#                                                (exit 1 when it is not built)
#
# GARBOLIN_JOBS sets the number of parallel compile jobs (default: all cores).
set -euo pipefail

script_path=$(readlink -f "${BASH_SOURCE[0]}")
repo_root=$(dirname "$(dirname "$script_path")")
# The repository's toolchain file builds both this Qt and the programs.
toolchain_file=$repo_root/cmake/mingw-w64-x86_64.cmake
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/garbolin

say() { echo "build-qt-windows: $*" >&2; }
die() {
  say "$*"
  exit 1
}

# The host Qt's package decides which source is fetched: the host tools
# (moc, rcc, uic) of that very version build the target Qt and the program.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$host_version" ]; then
  if [ "${1:-}" = --print ]; then exit 1; fi
  say "the host Qt (Debian package qt6-base-dev) is not installed; installing it"
fi

if [ "${1:-}" != --print ]; then
  # Its messages go to standard error: standard output is the folder.
  bash "$repo_root/scripts/install-deps.sh" qt-windows >&2
  host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
fi

# 6.4.2+dfsg-10 -> 6.4.2
qt_version=${host_version#*:}
qt_version=${qt_version%%[+~-]*}
script_hash=$(cat "$script_path" "$toolchain_file" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-mingw-w64-static-$script_hash
stamp=$prefix/.garbolin-complete

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi
if [ "${1:-}" = --print ]; then
  exit 1
fi

mkdir -p "$cache_root"
# One build at a time per cache; a second caller waits and then finds it done.
exec 9>"$cache_root/.qt-build.lock"
if ! flock -n 9; then
  say "another build of this Qt is running; waiting for it"
  flock 9
fi
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache_root/work-qt-$qt_version-$script_hash
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
  "$work/apt/sources.list.d" "$work/source"

# Source entries for the same mirrors, suites and components as the machine's
# own binary entries, in a private apt setup: the system's stays untouched.
derive_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -E 's/^[[:space:]]*deb([[:space:]]+)/deb-src\1/p' "$f"
  done >"$work/apt/sources.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822 stanzas: keep those that hold binary packages, as deb-src.
    awk '
      function flush() {
        if (has_deb && enabled) { printf "%s", stanza; print "" }
        stanza = ""; has_deb = 0; enabled = 1
      }
      BEGIN { enabled = 1 }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      tolower($1) == "types:" {
        for (i = 2; i <= NF; i++) if ($i == "deb") has_deb = 1
        stanza = stanza "Types: deb-src\n"; next
      }
      tolower($1) == "enabled:" && tolower($2) == "no" { enabled = 0 }
      { stanza = stanza $0 "\n" }
      END { flush() }
    ' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
  done
}
derive_sources
if ! grep -qs . "$work/apt/sources.list" "$work"/apt/sources.list.d/*.sources; then
  die "found no Debian package sources in /etc/apt to derive source entries from"
fi

apt_options=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)"
)
say "fetching the source package qt6-base $host_version"
if ! apt-get "${apt_options[@]}" -qq update >"$work/apt-update.log" 2>&1; then
  cat "$work/apt-update.log" >&2
  die "could not read the package sources' source lists (network down or mirror without sources?)"
fi
if ! (cd "$work/source" && apt-get "${apt_options[@]}" -qq source "qt6-base=$host_version") \
  >"$work/apt-source.log" 2>&1; then
  cat "$work/apt-source.log" >&2
  die "could not fetch the source package qt6-base $host_version; the mirror may no longer hold this version"
fi
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d | head -n1)
[ -n "$source_dir" ] && [ -x "$source_dir/configure" ] || die "the fetched source has no configure script"
for lib in zlib libpng libjpeg freetype harfbuzz-ng pcre2; do
  [ -d "$source_dir/src/3rdparty/$lib" ] || die "the fetched source lacks Qt's bundled $lib"
done

mkdir -p "$prefix"
# A copy of the toolchain lives with the Qt it built: Qt's own
# qt.toolchain.cmake loads it again for every program built against this Qt.
cp "$toolchain_file" "$prefix/mingw-w64-toolchain.cmake"

jobs=${GARBOLIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
build=$work/build
mkdir -p "$build"
say "configuring Qt $qt_version for Windows (log: $work/configure.log)"
started=$(date +%s)
# Only what the program needs; Qt's bundled libraries so that the program
# depends on nothing but Windows itself. Debian's source has no wintab.h,
# hence no tablet events.
if ! (cd "$build" && "$source_dir/configure" \
  -prefix "$prefix" -static -release -xplatform win32-g++ \
  -qt-host-path /usr \
  -nomake examples -nomake tests \
  -no-feature-sql -no-feature-network -no-feature-testlib -no-opengl -no-dbus \
  -no-feature-printsupport -no-feature-tabletevent \
  -no-icu -no-glib -no-fontconfig -no-feature-zstd \
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1; then
  tail -n 40 "$work/configure.log" >&2
  die "configuring Qt failed (whole log: $work/configure.log)"
fi
say "building Qt with $jobs jobs (log: $work/build.log)"
if ! cmake --build "$build" --parallel "$jobs" >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  die "building Qt failed (whole log: $work/build.log)"
fi
if ! cmake --install "$build" >"$work/install.log" 2>&1; then
  tail -n 40 "$work/install.log" >&2
  die "installing Qt failed (whole log: $work/install.log)"
fi
finished=$(date +%s)
echo "$((finished - started))" >"$prefix/.garbolin-build-seconds"
touch "$stamp"
rm -rf "$work"
say "Qt $qt_version for Windows built in $(((finished - started) / 60)) min $(((finished - started) % 60)) s"
echo "$prefix"
