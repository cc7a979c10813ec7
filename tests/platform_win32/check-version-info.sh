#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a Windows program's version information and icon as Windows does
# (read_version_info, run by Wine) and checks what Explorer and the task
# manager show: the program's short name, the product, the holder of the
# copyright with its years, the licence, and the icon's images at every
# size Windows draws from 100 % to 250 %.
# Usage: check-version-info.sh <read_version_info.exe> <program.exe> <description> [runner]
set -euo pipefail
reader=$1 program=$2 description=$3 runner=${4:-}

windows_path=Z:$(realpath "$program" | tr / '\\')
info=$(${runner:+"$runner"} "$reader" "$windows_path" | tr -d '\r')
status=0
while IFS='|' read -r name pattern; do
  value=$(sed -n "s/^$name=//p" <<<"$info")
  if ! grep -qxE "$pattern" <<<"$value"; then
    echo "$name of $(basename "$program") is '$value', not matching '$pattern'" >&2
    status=1
  fi
done <<CASES
FileDescription|$description
ProductName|Garbolin
CompanyName|the Garbolin contributors
LegalCopyright|Copyright \(C\) 20[0-9]{2}(-20[0-9]{2})? the Garbolin contributors
Comments|.*GNU General Public License, version 3 or .*later version.*
FileVersion|[0-9]+\.[0-9]+\.[0-9]+
OriginalFilename|$(basename "$program")
IconSizes|16 20 24 32 40 48 64 256
CASES
exit "$status"
