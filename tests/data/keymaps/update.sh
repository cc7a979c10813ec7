#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes again the keymaps that the named key tests read, from the system's
# keyboard rules: bash tests/data/keymaps/update.sh BUILD_FOLDER
# (the build's tests/platform/dump_keymap writes each). Only for a deliberate
# move to newer keyboard data: the tests' expected texts may change with it.
set -euo pipefail
dump="${1:?usage: update.sh BUILD_FOLDER}/tests/platform/dump_keymap"
here="$(cd "$(dirname "$0")" && pwd)"
layouts=(
  am br br:thinkpad brai ch ch:fr de es es:ast es:cat es:nodeadkeys fr gb il:phonetic it
  latam pt ru tr us us:dvorak-l us:dvorak-r us:intl
)
for entry in "${layouts[@]}"; do
  layout="${entry%%:*}"
  variant=""
  [[ "$entry" == *:* ]] && variant="${entry#*:}"
  "$dump" "$layout" $variant > "$here/$layout${variant:+-$variant}.xkb"
done
