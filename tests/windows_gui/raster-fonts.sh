#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives a Wine prefix the fonts of a Windows system where Wine has its own
# stand-ins: the raster fonts of Debian's fonts-wine ("MS Sans Serif" among
# them) in the prefix's Fonts folder, where Wine's own "MS Sans Serif" (a
# TrueType file of bitmaps) gives way to them, and, as Windows has it beside
# the raster face, an outline "Microsoft Sans Serif": Liberation Sans under
# that name (Wine has no outline font of those widths; Arial's are close).
# Usage: raster-fonts.sh PREFIX
set -euo pipefail
prefix=$1
fonts=/usr/share/wine/fonts
fonts_folder=$prefix/drive_c/windows/Fonts

if ! ls "$fonts"/sserife.fon >/dev/null 2>&1; then
  echo "raster-fonts: no raster fonts in $fonts (Debian package fonts-wine)" >&2
  exit 1
fi
mkdir -p "$fonts_folder"
cp "$fonts"/*.fon "$fonts_folder"/
# Debian's own Python, which has fontTools (python3-fonttools).
outline=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
/usr/bin/python3 - "$outline" "$fonts_folder/micross.ttf" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1])
for record in font["name"].names:
    if record.nameID in (1, 3, 4, 16):
        record.string = "Microsoft Sans Serif"
    elif record.nameID == 6:
        record.string = "MicrosoftSansSerif"
font.save(sys.argv[2])
PYTHON
# Wine reads the Fonts folder's TrueType fonts from the registry's list.
WINEPREFIX=$prefix "${WINE:-wine}" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'Microsoft Sans Serif (TrueType)' /t REG_SZ /d micross.ttf /f >/dev/null
