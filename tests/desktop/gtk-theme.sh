#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as on a GNOME desktop, where the toolkit loads its GTK 3
# theme (Debian package qt6-gtk-platformtheme), which starts GTK in the
# program; without the theme it says so and exits 77 (skipped).
# Usage: gtk-theme.sh path/to/the/theme/plugin command [args...]
set -euo pipefail
plugin=$1
shift
if [ ! -e "$plugin" ]; then
  echo "gtk-theme: the toolkit's GTK 3 theme is not installed (Debian package qt6-gtk-platformtheme): skipped" >&2
  exit 77
fi
export XDG_CURRENT_DESKTOP=GNOME
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
exec "$@"
