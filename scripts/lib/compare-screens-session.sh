#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On the display with-xvfb.sh made: the captures and comparisons of
# compare-screens.sh.
# Usage: compare-screens-session.sh OLD-PROGRAM NEW-PROGRAM FOLDER
set -euo pipefail
old=$1 new=$2 pictures=$3
# Moves within the view first (only the changed rows are repainted), then
# every Page Down to the end of the table.
keys=(Down Down shift+Down Up)
for _ in $(seq 20); do keys+=(Next); done
source "$(dirname "$0")/window-picture.sh"
source "$(dirname "$0")/dark-look.sh"

settings=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$settings"
}
trap cleanup EXIT
write_dark_look "$settings"

# capture PROGRAM LOOK PREFIX: the start window and the view after each key.
capture() {
  local program=$1 look=$2 prefix=$3 window
  if [ "$look" = dark ]; then
    QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$settings" "$program" &
  else
    "$program" &
  fi
  program_pid=$!
  if ! window=$(garbolin_first_window 10 --pid "$program_pid"); then
    echo "compare-screens: $program showed no window" >&2
    return 1
  fi
  xdotool mousemove 1000 700
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  import -window root "$prefix-00.png"
  local n=0
  for key in "${keys[@]}"; do
    n=$((n + 1))
    xdotool key --window "$window" "$key"
    sleep 0.4
    import -window root "$prefix-$(printf %02d "$n").png"
  done
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

differing=0
for layout in es us; do
  setxkbmap "$layout"
  for look in light dark; do
    case_name="$layout-$look"
    capture "$old" "$look" "$pictures/$case_name-old"
    capture "$new" "$look" "$pictures/$case_name-new"
    for n in $(seq -w 0 "${#keys[@]}"); do
      pixels=$(compare -metric AE "$pictures/$case_name-old-$n.png" \
        "$pictures/$case_name-new-$n.png" null: 2>&1 || true)
      if [ "$pixels" != 0 ]; then
        echo "compare-screens: $case_name view $n differs in $pixels pixels" >&2
        differing=1
        break
      fi
    done
    [ "$pixels" = 0 ] && echo "compare-screens: $case_name: $((${#keys[@]} + 1)) views identical"
  done
done
exit "$differing"
