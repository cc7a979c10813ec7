#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every caption fits its control: garbolin.exe under Wine at 96, 144 and
# 192 DPI (the prefix's LogPixels), in English and in Spanish; in a picture
# of each window the ink of a caption keeps clear of its control's edges,
# and a label's text stays out of the control below it. At each DPI the
# preview shown from the screen's bottom-right corner meets the screen's
# right and bottom edges with the frame that shows, no pixel beyond them.
# Runs on the display with-xvfb.sh made, in the Wine prefix WINEPREFIX.
# Usage: caption-tests.sh WINE WINESERVER GARBOLIN_EXE
set -uo pipefail
wine_program=$1 wineserver_program=$2 program=$3

source "$(dirname "$0")/checks.sh"

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window_named() { [ -n "$(window_named "$1")" ]; }

# ink_box WINDOW X Y W H: "left top right bottom" of the dark pixels in that
# rectangle of the window's picture, relative to it; "none" when blank.
ink_box() {
  import -window "$1" "$work/window.png" 2>/dev/null || return 1
  convert "$work/window.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 60% \
    -negate -format '%@' info: 2>/dev/null | awk -F'[x+]' -v w="$4" -v h="$5" '
      $1 == 0 || $1 == w && $2 == h { print "none"; next }
      { print $3, $4, $3 + $1, $4 + $2 }'
}

# check_inside NAME WINDOW X Y W H [INSET]: the caption's ink lies inside the
# rectangle (design units at 96 DPI) and touches neither side nor the
# bottom. With INSET, a button's: inside its bevel (and focus mark), inset
# by INSET on each side, where only the sides count (its picture may fill
# the height).
check_inside() {
  local name=$1 window=$2 inset=${7:-0}
  local x=$(((${3} + inset) * scale_percent / 100)) y=$(((${4} + inset) * scale_percent / 100))
  local w=$(((${5} - 2 * inset) * scale_percent / 100)) h=$(((${6} - 2 * inset) * scale_percent / 100))
  local box
  box=$(ink_box "$window" "$x" "$y" "$w" "$h") || box=none
  if [ "$box" = none ]; then
    fail "$name: no caption at $dpi DPI ($language)"
    return
  fi
  read -r left top right bottom <<<"$box"
  if [ "$left" -gt 0 ] && [ "$right" -lt "$w" ] && { [ "$inset" -gt 0 ] || [ "$bottom" -lt "$h" ]; }; then
    pass "$name fits at $dpi DPI ($language)"
  else
    fail "$name is cut at $dpi DPI ($language): ink $box in ${w}x${h}"
  fi
}
click_at() { # WINDOW X Y [BUTTON], in design units
  xdotool mousemove --window "$1" $(($2 * scale_percent / 100)) $(($3 * scale_percent / 100)) \
    click "${4:-1}"
}

# Where a window and its visible frame are, as Windows reports them.
window_frame=$work/window-frame.exe
x86_64-w64-mingw32-gcc-posix -municode -O2 -o "$window_frame" "$(dirname "$0")/window-frame.c" \
  -luser32 -ldwmapi 2>"$work/helper.log" || fail "the window-frame helper did not build: $(cat "$work/helper.log")"

# check_preview_at_corner: the preview, shown by a key with the pointer in
# the screen's bottom-right corner, meets both edges exactly.
check_preview_at_corner() {
  local frame visible monitor
  xdotool windowfocus --sync "$main_window" 2>/dev/null
  click_at "$main_window" 200 420
  eval "$(xdotool getdisplaygeometry --shell)"
  xdotool mousemove $((WIDTH - 2)) $((HEIGHT - 2))
  sleep 0.3
  xdotool key a
  sleep 1.5
  frame=$("$wine_program" "$window_frame" " " 2>/dev/null | tr -d '\r')
  visible=$(sed -n 's/^visible //p' <<<"$frame")
  monitor=$(sed -n 's/^monitor //p' <<<"$frame")
  if [ -n "$visible" ] && [ "$(cut -d' ' -f3,4 <<<"$visible")" = "$(cut -d' ' -f3,4 <<<"$monitor")" ]; then
    pass "the preview's frame meets the screen's right and bottom edges at $dpi DPI ($language)"
  else
    fail "the preview at the screen's corner at $dpi DPI ($language): frame ${visible:-none}, screen ${monitor:-none}"
  fi
}

for dpi in 96 144 192; do
  scale_percent=$((dpi * 100 / 96))
  "$wine_program" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1
  "$wineserver_program" -w
  for locale in en_US.UTF-8 es_ES.UTF-8; do
    language=${locale%%_*}
    LC_ALL=$locale "$wine_program" "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    if ! wait_until 90 has_window_named '^Garbolin$'; then
      fail "no window at $dpi DPI ($language)"
      stop_program
      continue
    fi
    main_window=$(window_named '^Garbolin$')
    wait_until_drawn 20 "$main_window" || true
    # The buttons' captions, inside their bevels.
    check_inside "Copy" "$main_window" 473 104 81 25 3
    check_inside "Change" "$main_window" 471 232 46 22 2
    check_inside "Exit" "$main_window" 537 349 89 25 3
    check_inside "About" "$main_window" 537 381 89 25 3
    # The panel's labels: each language on its own line above what follows
    # (the keyboard language above Change), the keyboard type in its two
    # lines above the Exit button, nothing past the window's edge.
    check_inside "The system language" "$main_window" 468 174 181 24
    check_inside "The keyboard language" "$main_window" 468 214 181 18
    check_inside "The keyboard type" "$main_window" 468 278 181 70
    # A help bubble's text inside the bubble.
    click_at "$main_window" 490 166 3
    if wait_until 10 has_window_named '^(Help|Ayuda)$'; then
      bubble=$(window_named '^(Help|Ayuda)$')
      wait_until_drawn 10 "$bubble" || true
      eval "$(xdotool getwindowgeometry --shell "$bubble")"
      check_inside "The help bubble's text" "$bubble" 2 18 264 $((HEIGHT * 100 / scale_percent - 20))
      xdotool mousemove --window "$bubble" $((WIDTH / 2)) $((HEIGHT - 12)) click 1
      wait_until 10 bash -c "! xdotool search --onlyvisible --name '^(Help|Ayuda)$' >/dev/null 2>&1"
    else
      fail "no help bubble at $dpi DPI ($language)"
    fi
    # The About box: its OK button and the address beside it.
    click_at "$main_window" $((537 + 44)) $((381 + 12))
    if wait_until 10 has_window_named '^Acerca de Garbolin$'; then
      about=$(window_named '^Acerca de Garbolin$')
      wait_until_drawn 10 "$about" || true
      # It has the focus: inside its focus mark too.
      check_inside "The About box's OK" "$about" 432 240 67 25 5
      check_inside "The About box's address" "$about" 14 246 400 17
      check_inside "The About box's text" "$about" 14 102 490 130
      xdotool windowfocus --sync "$about" 2>/dev/null
      xdotool key Return
      wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Acerca de Garbolin$' >/dev/null 2>&1"
    else
      fail "no About box at $dpi DPI ($language)"
    fi
    check_preview_at_corner
    stop_program
  done
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
