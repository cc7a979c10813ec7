#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes THIRD-PARTY-NOTICES.txt for the Windows package: the copyright and
# licence texts of everything linked into the static Windows programs, taken
# from the Debian source packages they were built from: qt6-base (Qt, and
# the libraries it bundles: FreeType, HarfBuzz, libpng, libjpeg-turbo, zlib,
# PCRE2, ...), gcc-mingw-w64 (the C++ and GCC runtime) and mingw-w64 (the C
# runtime, winpthreads and the import libraries), at the versions installed
# here, which are the ones the static Qt and the programs were built with.
# Each package's debian/copyright is copied whole, and for Qt also the
# licence files of the source itself; nothing is written by hand but the
# headings and where the corresponding source is. The sources are fetched
# once (apt-get source, in a private apt setup) and their texts kept in
# the cache.
# Usage: gather-windows-notices.sh OUTPUT-FILE VERSION CONTACT-ADDRESS
set -euo pipefail
[ $# = 3 ] || { echo "usage: gather-windows-notices.sh OUTPUT-FILE VERSION CONTACT-ADDRESS" >&2; exit 2; }
output=$(realpath -m "$1") version=$2 contact=$3
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/garbolin

say() { echo "gather-windows-notices: $*" >&2; }
die() {
  say "$*"
  exit 1
}

# The source package and version of an installed binary package.
source_of() {
  dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1" 2>/dev/null ||
    die "the package $1 is not installed"
}
# The packages the programs are linked from, in the order of the notices,
# by an installed binary package of each.
read -r qt_source qt_version < <(source_of qt6-base-dev)
read -r gcc_source gcc_version < <(source_of g++-mingw-w64-x86-64-posix)
read -r crt_source crt_version < <(source_of mingw-w64-x86-64-dev)
binaries=(qt6-base-dev g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
sources=("$qt_source=$qt_version" "$gcc_source=$gcc_version" "$crt_source=$crt_version")

texts=$cache_root/notices-$(printf '%s\n' "${sources[@]}" | sha256sum | cut -c1-12)
if [ ! -f "$texts/.complete" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
    "$work/apt/sources.list.d" "$work/download"
  # Source entries for the machine's own binary entries, as the static
  # Qt's build derives them: one-line lists and deb822 stanzas.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -E 's/^[[:space:]]*deb([[:space:]]+)/deb-src\1/p' "$f"
  done >"$work/apt/sources.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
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
  apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)"
  )
  say "fetching the source packages ${sources[*]}"
  apt-get "${apt_options[@]}" -qq update >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; die "could not read the package sources' source lists"; }

  rm -rf "$texts"
  mkdir -p "$texts"
  for index in "${!sources[@]}"; do
    entry=${sources[$index]} package=${sources[$index]%%=*}
    mkdir -p "$texts/$package/debian" "$work/download/$package"
    if (cd "$work/download/$package" && apt-get "${apt_options[@]}" -qq source --download-only "$entry") \
      >"$work/apt.log" 2>&1; then
      # A native package holds debian/ in its only tarball.
      tarball=$(find "$work/download/$package" -maxdepth 1 -name "${package}_*.debian.tar.*" | head -n1)
      [ -n "$tarball" ] || tarball=$(find "$work/download/$package" -maxdepth 1 -name "${package}_*.tar.*" ! -name '*.orig.*' | head -n1)
      [ -n "$tarball" ] || die "the source of $package has no debian folder"
      tar -xf "$tarball" -C "$work/download/$package" --wildcards --no-anchored 'debian/copyright'
      find "$work/download/$package" -path '*debian/copyright' -exec cp {} "$texts/$package/debian/copyright" \;
      echo "the source package $entry" >"$texts/$package/from"
    else
      # The same file as every binary package built from the source ships.
      say "could not fetch $entry ($(grep -m1 -o '[0-9][0-9][0-9] .*' "$work/apt.log" || echo 'see apt'));" \
        "taking its copyright file from the installed ${binaries[$index]}"
      cp "/usr/share/doc/${binaries[$index]}/copyright" "$texts/$package/debian/copyright"
      echo "/usr/share/doc/${binaries[$index]}/copyright of the installed package built from $entry" \
        >"$texts/$package/from"
    fi
    [ -s "$texts/$package/debian/copyright" ] || die "no copyright file for $package"
  done
  # Qt's own licence texts, and those of the libraries it bundles, from
  # its upstream tarball: every LICENSE* and COPYING* file of the top and
  # of src/3rdparty.
  qt_tarball=$(find "$work/download/$qt_source" -maxdepth 1 -name "${qt_source}_*.orig.tar.*" | head -n1)
  [ -n "$qt_tarball" ] || die "the source of $qt_source has no upstream tarball"
  tar -xf "$qt_tarball" -C "$texts/$qt_source" --wildcards --no-anchored \
    --exclude='*/tests/*' --exclude='*/examples/*' \
    '*/LICENSES/*' '*/3rdparty/*LICENSE*' '*/3rdparty/*COPYING*' '*/3rdparty/*LICENCE*' \
    '*/3rdparty/*qt_attribution.json' '*/3rdparty/pcre2/LICENCE' 2>/dev/null || true
  # Parts of Qt's source that the Windows build leaves out: other
  # systems' code, modules it does not build, build scripts, and licence
  # texts that no part of it is under (the commercial licence, the
  # documentation's).
  qt_top=$(find "$texts/$qt_source" -mindepth 1 -maxdepth 1 -type d ! -name debian | head -n1)
  [ -n "$qt_top" ] || die "no licence files found in the source of $qt_source"
  rm -rf "$qt_top/cmake" "$qt_top/src/testlib" \
    "$qt_top"/src/3rdparty/{android,gradle,wasm,xcb,libpsl,forkfd,VulkanMemoryAllocator} \
    "$qt_top"/LICENSES/{LicenseRef-Qt-Commercial,GFDL-*}.txt
  touch "$texts/.complete"
fi

heading() {
  printf '\n%s\n%s\n\n' "$1" "$(printf '%s' "$1" | tr -c '\n' '=')"
}
{
  cat <<EOF
Third-party notices for Garbolin for Windows
=============================================

garbolin.exe and garbolin-table.exe are linked statically with the
libraries below. Each section gives the Debian source package they were
built from and its copyright file (debian/copyright) as Debian ships it;
the licences it names in full are in /usr/share/common-licenses on any
Debian system and follow where the source holds them.

Garbolin itself is under the GNU General Public License, version 3 or
later (LICENSE.txt beside this file).

Corresponding source
--------------------
Garbolin: the source of this version is the project's repository at the
version $version (the tag or release of that name); for at least three
years any recipient may also ask for it, and for the sources below, at
$contact.
Qt and the other libraries: the Debian source packages

$(for entry in "${sources[@]}"; do
    printf '    %s %s\n' "${entry%%=*}" "${entry#*=}"
  done)

from any Debian mirror (apt-get source PACKAGE=VERSION) or, for every
version ever published, https://snapshot.debian.org/package/PACKAGE/VERSION/.
The static Qt is built from qt6-base by scripts/build-qt-windows.sh of
Garbolin's source, which also shows how to relink the programs with a
changed Qt: Qt's object files come from that build, Garbolin's from its
source.
EOF
  heading "Qt ${qt_version%%[+~-]*} (Debian source package $qt_source $qt_version)"
  echo "Qt's libraries and the libraries Qt bundles: FreeType, HarfBuzz, libpng,"
  echo "libjpeg-turbo, zlib, PCRE2, double-conversion, md4c, and others named below."
  echo
  echo "(From $(cat "$texts/$qt_source/from").)"
  echo
  cat "$texts/$qt_source/debian/copyright"
  find "$texts/$qt_source" -mindepth 1 -path '*/debian' -prune -o -type f ! -name from -print | sort |
    while read -r file; do
      heading "Qt source: ${file#"$texts/$qt_source/"*/}"
      cat "$file"
    done
  heading "GCC runtime libraries: libstdc++, libgcc (Debian source package $gcc_source $gcc_version)"
  echo "Under the GNU General Public License, version 3, with the GCC Runtime"
  echo "Library Exception, version 3.1, which allows linking them into programs"
  echo "under any licence."
  echo
  echo "(From $(cat "$texts/$gcc_source/from").)"
  echo
  cat "$texts/$gcc_source/debian/copyright"
  heading "MinGW-w64 runtime: C runtime, winpthreads, import libraries (Debian source package $crt_source $crt_version)"
  echo "(From $(cat "$texts/$crt_source/from").)"
  echo
  cat "$texts/$crt_source/debian/copyright"
} | sed 's/\r$//; s/$/\r/' >"$output"
say "wrote $output"
