#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows package: the static Qt when it is missing (once, about
# ten minutes), then garbolin.exe and garbolin-table.exe, and writes
# build-win-gui/garbolin-VERSION-windows-x86_64.zip: one folder of that
# name with both programs, a README for Windows users, the licence, and the
# notices of the libraries linked into the programs with where their source
# is (gather-windows-notices.sh). The programs need nothing else on Windows
# 10 or 11.
# Usage: package-windows.sh
source "$(dirname "$0")/lib/prelude.sh"
source "$garbolin_root/scripts/lib/windows-gui.sh"

garbolin_install run windows
garbolin_build_windows_gui

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_gui_build_dir/CMakeCache.txt")
[ -n "$version" ] || { echo "package-windows: no project version in the build" >&2; exit 1; }
licence=$garbolin_root/LICENSE
[ -f "$licence" ] || licence=/usr/share/common-licenses/GPL-3
[ -f "$licence" ] || { echo "package-windows: no licence text found" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=garbolin-$version-windows-x86_64
mkdir "$stage/$folder"
cp "$windows_gui_program" "$windows_table_program" "$stage/$folder/"
# Text files as Notepad wants them: CRLF line ends.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' \
  "$garbolin_root/src/platform/win32/resources/README-windows.txt" >"$stage/$folder/README.txt"
sed -e 's/$/\r/' "$licence" >"$stage/$folder/LICENSE.txt"
contact=$(sed -n 's/^GARBOLIN_CONTACT_ADDRESS:STRING=//p' "$windows_gui_build_dir/CMakeCache.txt")
[ -n "$contact" ] || { echo "package-windows: no contact address in the build" >&2; exit 1; }
bash "$garbolin_root/scripts/gather-windows-notices.sh" "$stage/$folder/THIRD-PARTY-NOTICES.txt" \
  "$version" "$contact"

# The files dated by the last commit rather than by the build.
mtime=$(TZ=UTC git -C "$garbolin_root" log -1 --format=%cd --date=format-local:'%Y-%m-%d %H:%M:%S UTC' 2>/dev/null ||
  date -u '+%Y-%m-%d %H:%M:%S UTC')
zip=$windows_gui_build_dir/$folder.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip --mtime="$mtime" \
  "$folder/garbolin.exe" "$folder/garbolin-table.exe" "$folder/README.txt" \
  "$folder/LICENSE.txt" "$folder/THIRD-PARTY-NOTICES.txt")
echo "package-windows: wrote $zip"
