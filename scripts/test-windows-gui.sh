#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window tests: garbolin.exe, built against the static Qt of
# build-qt-windows.sh, driven under Wine on a private Xvfb. Without that Qt
# in the cache they are skipped (building it takes about ten minutes).
# Usage: test-windows-gui.sh
source "$(dirname "$0")/lib/prelude.sh"
source "$garbolin_root/scripts/lib/windows-gui.sh"

if ! garbolin_windows_qt >/dev/null; then
  echo "Windows window tests skipped: no static Qt for Windows in the cache; build it with: bash scripts/build-qt-windows.sh"
  exit 0
fi

garbolin_install run test windows authoring
garbolin_find_wine
garbolin_build_windows_gui

bash scripts/with-xvfb.sh bash scripts/lib/wine-session.sh \
  "$wine_program" "$wineserver_program" "$windows_gui_build_dir/wineprefix" \
  bash tests/windows_gui/window-tests.sh \
  "$wine_program" "$wineserver_program" "$windows_gui_program" "$windows_table_program"

# Without Arial, the table drawn in the family of Arial's widths.
bash scripts/with-xvfb.sh bash scripts/lib/wine-session.sh \
  "$wine_program" "$wineserver_program" "$windows_gui_build_dir/wineprefix" \
  bash tests/windows_gui/arial-fallback.sh "$wine_program" "$wineserver_program" "$windows_gui_program"

# The zip: one folder, the licence, and notices for everything the linker
# put into the programs.
bash scripts/package-windows.sh
bash tests/windows_gui/check-package.sh "$(ls "$windows_gui_build_dir"/garbolin-*-windows-x86_64.zip | tail -n1)" \
  "$(garbolin_windows_qt)" "$windows_gui_build_dir" \
  "$windows_gui_build_dir/src/app/garbolin.map" "$windows_gui_build_dir/src/cli/garbolin-table.map"

# The captions at 96, 144 and 192 DPI, in prefixes of their own (they
# change the DPI): with Wine's own fonts, and with the raster fonts every
# Windows has; on a screen that holds the About box whole at 192 DPI, since
# a picture shows only what is on the screen.
export GARBOLIN_XVFB_SCREEN=1600x1200x24
bash scripts/with-xvfb.sh bash scripts/lib/wine-session.sh \
  "$wine_program" "$wineserver_program" "$windows_gui_build_dir/wineprefix-captions" \
  bash tests/windows_gui/caption-tests.sh "$wine_program" "$wineserver_program" "$windows_gui_program"
raster_prefix=$windows_gui_build_dir/wineprefix-raster
bash scripts/with-xvfb.sh bash scripts/lib/wine-session.sh \
  "$wine_program" "$wineserver_program" "$raster_prefix" \
  bash -c 'WINE=$1 bash tests/windows_gui/raster-fonts.sh "$WINEPREFIX" &&
    bash tests/windows_gui/caption-tests.sh "$@"' raster-captions \
  "$wine_program" "$wineserver_program" "$windows_gui_program"
