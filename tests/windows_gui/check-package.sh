#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows zip: one top folder garbolin-VERSION-windows-x86_64
# holding the two programs, README.txt, LICENSE.txt and
# THIRD-PARTY-NOTICES.txt; and that the notices cover everything the
# linker put into the programs, as their link maps name it: each archive
# and object of a Debian package by that package's source package and
# version, the static Qt's by Qt's section and, for a library Qt bundles,
# by that library's own licence files.
# Usage: check-package.sh ZIP QT-PREFIX BUILD-DIR LINK-MAP...
set -uo pipefail
zip=$(realpath "$1") qt_prefix=$(realpath "$2") build_dir=$(realpath "$3")
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
complain() {
  echo "$1" >&2
  status=1
}

folder=$(basename "$zip" .zip)
listing=$(cmake -E chdir "$work" cmake -E tar tf "$zip" 2>/dev/null | sed 's|/$||' | sort)
expected=$(printf "$folder/%s\n" garbolin.exe garbolin-table.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt | sort)
if [ "$(grep -v "^$folder$" <<<"$listing")" != "$expected" ]; then
  complain "the zip holds: $(paste -sd' ' <<<"$listing"), not one folder $folder with the programs and texts"
fi
(cd "$work" && cmake -E tar xf "$zip") || complain "the zip does not unpack"
notices=$work/$folder/THIRD-PARTY-NOTICES.txt
[ -s "$notices" ] || {
  complain "no THIRD-PARTY-NOTICES.txt in the folder"
  exit 1
}
grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/$folder/LICENSE.txt" || complain "LICENSE.txt is not the GPL"
grep -q '^Corresponding source' "$notices" || complain "the notices do not say where the source is"

# What the linker put in: the archives members were taken from, and the
# objects it loaded whole.
linked=$(for map in "$@"; do
  awk '/^Archive member included/ { members = 1; next }
       /^(Discarded input sections|Memory Configuration|Allocating common symbols)/ { members = 0 }
       members && /^[^ ].*\.a\(/ { sub(/\(.*/, ""); print }
       /^LOAD .*\.(o|obj)$/ { print $2 }' "$map" | while read -r path; do
    case $path in /*) ;; *) path=$(dirname "$map")/$path ;; esac
    realpath -m "$path"
  done
done | sort -u)
[ -n "$linked" ] || complain "the link maps name nothing linked"

# The libraries Qt bundles, by their archive, and the folder of Qt's source
# that holds their licence.
declare -A bundled=([Freetype]=freetype [Harfbuzz]=harfbuzz-ng [Libpng]=libpng
  [Libjpeg]=libjpeg [Pcre2]=pcre2 [ZLIB]=zlib)
qt_version=$(basename "$qt_prefix" | sed -E 's/^qt-([0-9.]+)-.*/\1/')
declare -A checked=()
while read -r path; do
  case $path in
    "$build_dir"/*) continue ;; # Garbolin's own
    "$qt_prefix"/*)
      name=$(basename "$path")
      if [[ $name =~ ^libQt6Bundled(.*)\.a$ ]]; then
        folder_name=${bundled[${BASH_REMATCH[1]}]:-}
        [ -n "$folder_name" ] || {
          complain "no notice is known for Qt's bundled ${BASH_REMATCH[1]}"
          continue
        }
        key="Qt source: src/3rdparty/$folder_name/"
      else
        key="Qt $qt_version (Debian source package "
      fi
      ;;
    *)
      package=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1)
      [ -n "$package" ] || {
        complain "$path is linked in but belongs to no Debian package"
        continue
      }
      key="Debian source package $(dpkg-query -W -f='${source:Package} ${source:Version}' "$package")"
      ;;
  esac
  [ -n "${checked[$key]:-}" ] && continue
  checked[$key]=1
  if ! grep -qF -- "$key" "$notices"; then
    complain "no notice in THIRD-PARTY-NOTICES.txt for $path (looked for \"$key\")"
  fi
done <<<"$linked"
echo "the notices cover ${#checked[@]} sources of what is linked in: $(printf '%s; ' "${!checked[@]}")"
exit "$status"
