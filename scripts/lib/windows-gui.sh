# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after prelude.sh by the scripts that need the Windows window
# program: the static Qt of build-qt-windows.sh and the build against it.
#   GARBOLIN_WINDOWS_GUI_BUILD_DIR   the build (default build-win-gui)
windows_gui_build_dir=$(realpath -m "${GARBOLIN_WINDOWS_GUI_BUILD_DIR:-build-win-gui}")

# garbolin_windows_qt: prints the static Qt's folder when it is built, and
# fails quietly when it is not.
garbolin_windows_qt() {
  bash "$garbolin_root/scripts/build-qt-windows.sh" --print
}

# garbolin_build_windows_gui: builds Qt when it is missing, then the release
# garbolin.exe and garbolin-table.exe in the Windows window build.
garbolin_build_windows_gui() {
  local qt_prefix
  garbolin_writable_build "$windows_gui_build_dir" GARBOLIN_WINDOWS_GUI_BUILD_DIR
  qt_prefix=$(bash "$garbolin_root/scripts/build-qt-windows.sh")
  if [ ! -f "$windows_gui_build_dir/CMakeCache.txt" ]; then
    (cd "$garbolin_root" && cmake --preset windows-gui -B "$windows_gui_build_dir" \
      -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake")
  fi
  cmake --build "$windows_gui_build_dir" -j "$jobs" --target garbolin garbolin-table
  windows_gui_program=$windows_gui_build_dir/src/app/garbolin.exe
  windows_table_program=$windows_gui_build_dir/src/cli/garbolin-table.exe
}
