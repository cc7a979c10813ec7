# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts. write_dark_look FOLDER: a qt6ct
# settings folder that picks qt6ct's own "darker" scheme with the Fusion
# style, as a user picks it in qt6ct; the program gets the dark look with
# QT_QPA_PLATFORMTHEME=qt6ct and XDG_CONFIG_HOME=FOLDER.
write_dark_look() {
  mkdir -p "$1/qt6ct"
  cat >"$1/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
}
