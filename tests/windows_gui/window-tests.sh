#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs: first as files (window and console program, system
# DLLs only, stripped, version information), then garbolin.exe under Wine,
# driven through the X server as a person would drive it: it must show its
# window, fill it from Wine's answers to the Windows calls, follow key
# presses, copy to the clipboard, open and close its help bubble, About box
# and message box, and end with status 0 on Exit; with a Spanish input
# language it must speak Spanish.
# Runs on the display with-xvfb.sh made, in the Wine prefix WINEPREFIX.
# Usage: window-tests.sh WINE WINESERVER GARBOLIN_EXE GARBOLIN_TABLE_EXE
set -uo pipefail
wine_program=$1 wineserver_program=$2 program=$3 table_program=$4

source "$(dirname "$0")/checks.sh"

# The program's visible top-level windows, one "id width height" line each.
program_windows() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^garbolin\.exe$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] && echo "$id $WIDTH $HEIGHT"
  done
}
# window_of_size W H: the visible program window of that client size.
window_of_size() {
  program_windows | awk -v w="$1" -v h="$2" '$2 == w && $3 == h { print $1; exit }'
}
window_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
has_window_named() { [ -n "$(window_named "$1")" ]; }
has_no_window_named() { [ -z "$(window_named "$1")" ]; }
has_window_of_size() { [ -n "$(window_of_size "$1" "$2")" ]; }

# Wine maps a top-level window's client area to its X window (the window
# manager, when there is one, draws the frame), so positions within the
# X window are client coordinates, as the window's layout gives them.
click_at() { # X Y [BUTTON]
  xdotool mousemove --window "$main_window" "$1" "$2" click "${3:-1}"
}

# dark_pixels X Y W H: how many pixels of that rectangle of the main window
# are dark enough to be text.
dark_pixels() {
  import -window "$main_window" "$work/window.png" 2>/dev/null || {
    echo 0
    return
  }
  convert "$work/window.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray \
    -threshold 55% -format '%[fx:round((1-mean)*w*h)]' info:
}

# Without a window manager nothing gives a new window the keyboard focus:
# do what the window manager would.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null
  sleep 0.2
}

clipboard_text() {
  timeout 5 xclip -o -selection clipboard 2>/dev/null
}
clipboard_starts_with() { [[ "$(clipboard_text)" == "$1"* ]]; }
clipboard_is() { [ "$(clipboard_text | od -An -c)" = "$(printf '%s' "$1" | od -An -c)" ]; }

# start_program LOCALE: starts garbolin.exe with Wine's input language taken
# from the locale; sets program_pid and main_window.
start_program() {
  main_window=""
  LC_ALL=$1 "$wine_program" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  if wait_until 90 has_window_named '^Garbolin$'; then
    main_window=$(window_named '^Garbolin$')
    # Let the first paint happen, then give it the keyboard focus with a
    # click on the status bar, where a click does nothing else.
    sleep 1
    click_at 200 420
    sleep 0.5
    return 0
  fi
  return 1
}

# end_program: presses Exit and sets exit_status to the process's status,
# or to "running" when it did not end within 20 s.
end_program() {
  exit_status=running
  click_at $((537 + 44)) $((349 + 12))
  for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      exit_status=$?
      break
    fi
    sleep 0.2
  done
  if [ "$exit_status" = running ]; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  program_pid=""
}

# --- The programs as files: what Windows needs to run them as they are ---
objdump=$(command -v x86_64-w64-mingw32-objdump || true)
if [ -n "$objdump" ]; then
  subsystems="$("$objdump" -p "$program" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p') / $("$objdump" -p "$table_program" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p')"
  if [ "$subsystems" = "(Windows GUI) / (Windows CUI)" ]; then
    pass "garbolin.exe is a window program, garbolin-table.exe a console program"
  else
    fail "subsystems of garbolin.exe / garbolin-table.exe: $subsystems"
  fi
  # Only DLLs that every Windows has: no Qt, compiler runtime or threads DLL.
  foreign=$( ("$objdump" -p "$program"; "$objdump" -p "$table_program") |
    sed -n 's/^[[:space:]]*DLL Name: //p' | grep -iE '^(qt|lib|icu|z|png|freetype|harfbuzz|pcre)' | sort -u | paste -sd' ')
  if [ -z "$foreign" ]; then
    pass "both programs load only system DLLs"
  else
    fail "the programs need DLLs Windows does not have: $foreign"
  fi
  if "$objdump" -t "$program" | grep -q '^no symbols' && ! "$objdump" -h "$program" | grep -q debug_; then
    pass "garbolin.exe is stripped"
  else
    fail "garbolin.exe has symbols or debug sections"
  fi
  # The version information and the icon, read as Windows reads them.
  read_version_info=$work/read-version-info.exe
  if x86_64-w64-mingw32-g++-posix -static -municode -O2 -o "$read_version_info" \
    "$(dirname "$0")/../platform_win32/ReadVersionInfo.cpp" -lversion 2>"$work/helper.log" &&
    bash "$(dirname "$0")/../platform_win32/check-version-info.sh" \
      "$read_version_info" "$program" Garbolin "$wine_program"; then
    pass "garbolin.exe's version information names Garbolin, its holder, years and licence; its icon has every size"
  else
    fail "garbolin.exe's version information or icon (above)"
  fi
  # The header names the oldest Windows the programs run on: Windows 10
  # (version 1703, for the DPI calls they import).
  versions=$(for exe in "$program" "$table_program"; do
    "$objdump" -p "$exe" | awk '$1 == "MajorSubsystemVersion" { major = $2 } $1 == "MinorSubsystemVersion" { print major "." $2 }'
  done | paste -sd' ')
  if [ "$versions" = "10.0 10.0" ]; then
    pass "both programs' headers name Windows 10 as their subsystem version"
  else
    fail "subsystem versions of garbolin.exe and garbolin-table.exe: $versions"
  fi
else
  fail "no x86_64-w64-mingw32-objdump to check the programs with"
fi

# manifest_of EXE: the application manifest the program carries.
manifest_of() {
  tr -c '[:print:]\n' '\n' <"$1" | sed -n '/<assembly /,/<\/assembly>/p'
}
windows_10_id='<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'
manifest=$(manifest_of "$program")
if grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$manifest" &&
  grep -qF "$windows_10_id" <<<"$manifest" &&
  grep -q '<dpiAwareness [^>]*>PerMonitorV2' <<<"$manifest" &&
  ! grep -qi activeCodePage <<<"$manifest"; then
  pass "garbolin.exe's manifest: common controls 6, Windows 10 and 11, per-monitor DPI awareness, the system's code page"
else
  fail "garbolin.exe's manifest lacks an entry or sets a code page: $(paste -sd' ' <<<"$manifest")"
fi
manifest=$(manifest_of "$table_program")
if grep -qF "$windows_10_id" <<<"$manifest" && ! grep -qi activeCodePage <<<"$manifest"; then
  pass "garbolin-table.exe's manifest: Windows 10 and 11, the system's code page"
else
  fail "garbolin-table.exe's manifest: $(paste -sd' ' <<<"$manifest")"
fi

echo "garbolin.exe under $("$wine_program" --version 2>/dev/null || echo Wine)"

# --- English: Wine's input language follows the locale ---
if ! start_program en_US.UTF-8; then
  fail "the window \"Garbolin\" did not appear within 90 s"
  cat "$work/program.log" >&2
  echo "$passed passed, $((failed + 1)) failed"
  exit 1
fi

eval "$(xdotool getwindowgeometry --shell "$main_window")"
if [ "$WIDTH" = 649 ] && [ "$HEIGHT" = 431 ]; then
  pass "the window \"Garbolin\" shows a client area of 649 x 431"
else
  fail "the window's client area is ${WIDTH}x${HEIGHT}, not 649x431"
fi

# The panel's values replace the short placeholders "Label1", "Label6" and
# "Label4": the language names reach well past a placeholder's width, and
# the keyboard type wraps to a second line.
system_language=$(dark_pixels 540 176 99 17)
keyboard_language=$(dark_pixels 540 216 91 17)
keyboard_type=$(dark_pixels 471 294 168 27)
if [ "$system_language" -gt 10 ] && [ "$keyboard_language" -gt 10 ] && [ "$keyboard_type" -gt 10 ]; then
  pass "the panel shows the languages and the keyboard type that Wine gave"
else
  fail "the panel's values look empty or short (dark pixels: $system_language, $keyboard_language, $keyboard_type)"
fi
expected_info=$(LC_ALL=en_US.UTF-8 timeout --foreground 60 "$wine_program" "$table_program" --info 2>/dev/null | tr -d '\r')
if printf '%s\n' "$expected_info" | grep -q '^Keyboard type: .\+' &&
  printf '%s\n' "$expected_info" | grep -q '^Interface language: English'; then
  pass "Wine answers the panel's calls (garbolin-table.exe --info: $(printf '%s' "$expected_info" | paste -sd';'))"
else
  fail "garbolin-table.exe --info under Wine: $expected_info"
fi

# A key selects its character's row and the preview shows it.
xdotool key a
if wait_until 10 has_window_of_size 163 129; then
  pass "a key press shows the preview window"
else
  fail "no preview window (163 x 129) after a key press; windows: $(program_windows | paste -sd,)"
fi

# Wine tells the X server what the window's frame allows (Motif hints:
# functions 2 resize, 8 minimize, 16 maximize): neither window has a
# resizable frame, and the main window keeps its minimize button only.
motif_functions() {
  xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p'
}
main_functions=$(motif_functions "$main_window")
preview_functions=$(motif_functions "$(window_of_size 163 129)")
if [ -n "$main_functions" ] && [ -n "$preview_functions" ] &&
  (((main_functions & 0x1a) == 0x08 && (preview_functions & 0x1a) == 0)); then
  pass "the main window and the preview have fixed frames; the main window can only be minimized"
else
  fail "frame functions of the main window / preview: ${main_functions:-none} / ${preview_functions:-none}"
fi

# Copy the character, key and hex cells of the selected row. Wine hands
# text to X programs with LF line ends, as X programs expect; Windows
# programs read the CR LF that Copy wrote.
xdotool key shift+Right shift+Right
sleep 0.3
click_at $((473 + 40)) $((104 + 12))
expected=$'a\tA\t\t61\t\n'
if wait_until 10 clipboard_is "$expected"; then
  pass "Copy puts the selected row's cells, tab-separated, on the clipboard"
else
  fail "clipboard after Copy: $(clipboard_text | od -An -c | tr -s ' ')"
fi

# above LOWER UPPER: whether X window UPPER is stacked above LOWER (the
# search lists the program's windows bottom first).
above() {
  local stacking lower_place upper_place
  stacking=$(xdotool search --onlyvisible --classname '^garbolin\.exe$' 2>/dev/null | grep -nxE "$1|$2")
  lower_place=$(printf '%s\n' "$stacking" | awk -F: -v id="$1" '$2 == id { print $1 }')
  upper_place=$(printf '%s\n' "$stacking" | awk -F: -v id="$2" '$2 == id { print $1 }')
  [ -n "$lower_place" ] && [ -n "$upper_place" ] && [ "$upper_place" -gt "$lower_place" ]
}

# The preview stays in front of the main window that was just clicked.
preview=$(window_of_size 163 129)
if above "$main_window" "${preview:-none}"; then
  pass "the preview stays above the main window after a click on it"
else
  fail "the preview is not above the main window"
fi

# Copying a control character asks first; No keeps the clipboard.
xdotool key ctrl+a
sleep 0.3
click_at $((473 + 40)) $((104 + 12))
if wait_until 10 has_window_named '^Warning$'; then
  # The question opens above the top-most preview, which would cover it.
  if above "${preview:-none}" "$(window_named '^Warning$')"; then
    pass "the question opens above the preview"
  else
    fail "the question opens beneath the preview"
  fi
  # The system's Yes/No box has no Escape; N is its No button's key.
  focus_window "$(window_named '^Warning$')"
  xdotool key n
  if wait_until 10 has_no_window_named '^Warning$' && clipboard_is "$expected" &&
    above "$main_window" "${preview:-none}"; then
    pass "the control-character question opens, and No leaves the clipboard as it was and the preview on top"
  else
    fail "the question did not close on N, the clipboard changed, or the preview is no longer on top"
  fi
else
  fail "copying a control character asked no question"
fi

# Yes copies it all the same: the character of code 1 and its tab.
click_at $((473 + 40)) $((104 + 12))
if wait_until 10 has_window_named '^Warning$'; then
  focus_window "$(window_named '^Warning$')"
  xdotool key y
  if wait_until 10 clipboard_is $'\x01\t\n'; then
    pass "Yes to the question copies the control character"
  else
    fail "after Yes the clipboard holds: $(clipboard_text | od -An -c | tr -s ' ')"
  fi
  wait_until 10 has_no_window_named '^Warning$'
else
  fail "the second copy of a control character asked no question"
fi

# Select All (the table's menu: Select, then All) and Copy give on the
# Windows clipboard the very text garbolin-table writes, the bare LF of
# code 10 kept, as elsewhere: read back by a Windows program, since Wine
# hands X programs LF line ends.
read_clipboard=$work/read-clipboard.exe
if x86_64-w64-mingw32-gcc-posix -municode -O2 -o "$read_clipboard" \
  "$(dirname "$0")/read-clipboard.c" -luser32 2>"$work/helper.log"; then
  LC_ALL=en_US.UTF-8 timeout --foreground 60 "$wine_program" "$table_program" 2>/dev/null |
    sed '1s/^\xef\xbb\xbf//' >"$work/table.txt"
  focus_window "$main_window"
  click_at 100 200 3
  sleep 0.5
  # From the menu's end, past "Copy character" and "Dead keys", to
  # "Select", then its second item, "All".
  xdotool key Up Up Up Right Down Return
  sleep 0.3
  click_at $((473 + 40)) $((104 + 12))
  if wait_until 10 has_window_named '^Warning$'; then
    focus_window "$(window_named '^Warning$')"
    xdotool key y
    wait_until 10 has_no_window_named '^Warning$'
  fi
  windows_clipboard_is_table() {
    "$wine_program" "$read_clipboard" >"$work/clipboard.txt" 2>/dev/null
    [ -s "$work/table.txt" ] && cmp -s "$work/table.txt" "$work/clipboard.txt"
  }
  if wait_until 10 windows_clipboard_is_table; then
    pass "Select All and Copy put garbolin-table's bytes on the Windows clipboard ($(wc -c <"$work/clipboard.txt") bytes)"
  else
    fail "the Windows clipboard after Select All and Copy: $(wc -c <"$work/clipboard.txt") bytes, garbolin-table: $(wc -c <"$work/table.txt"); first difference: $(cmp "$work/table.txt" "$work/clipboard.txt" 2>&1)"
  fi
else
  fail "the clipboard helper did not build: $(cat "$work/helper.log")"
fi

# A right click on "System language" opens its help bubble (the borderless
# window named "Help", "Ayuda" in Spanish); a click on its text closes it.
click_at $((470 + 20)) $((160 + 6)) 3
if wait_until 10 has_window_named '^(Help|Ayuda)$'; then
  bubble=$(window_named '^(Help|Ayuda)$')
  if above "${preview:-none}" "$bubble"; then
    pass "the help bubble opens above the preview"
  else
    fail "the help bubble opens beneath the preview"
  fi
  eval "$(xdotool getwindowgeometry --shell "$bubble")"
  xdotool mousemove --window "$bubble" $((WIDTH / 2)) $((HEIGHT - 12)) click 1
  if wait_until 10 has_no_window_named '^(Help|Ayuda)$'; then
    pass "a help bubble opens on a right click and closes on a click"
  else
    fail "the help bubble did not close on a click"
  fi
else
  fail "no help bubble after a right click on the system language; windows: $(program_windows | paste -sd,)"
fi

# "Change" is there (Wine has a control.exe) and starts it without the
# failure message ("***"). Wine's control.exe has no keyboard page, so
# nothing else shows.
change_button=$(dark_pixels 471 232 46 22)
click_at $((471 + 23)) $((232 + 11))
if [ "$change_button" -gt 10 ] && ! wait_until 3 has_window_named '^\*\*\*$'; then
  pass "Change starts the keyboard settings program without a failure message"
else
  fail "Change is hidden or reported a failure (dark pixels: $change_button)"
  focus_window "$(window_named '^\*\*\*$')" && xdotool key Return
fi

# The About box opens on its button and closes with Enter.
click_at $((537 + 44)) $((381 + 12))
if wait_until 10 has_window_named '^Acerca de Garbolin$'; then
  if above "${preview:-none}" "$(window_named '^Acerca de Garbolin$')"; then
    pass "the About box opens above the preview"
  else
    fail "the About box opens beneath the preview"
  fi
  focus_window "$(window_named '^Acerca de Garbolin$')"
  xdotool key Return
  if wait_until 10 has_no_window_named '^Acerca de Garbolin$'; then
    pass "the About box opens and closes"
  else
    fail "the About box did not close on Enter"
  fi
else
  fail "no About box after a click on About..."
fi

# A dead key's key-down: Wine composes no dead keys, so the helper posts
# what Windows queues for one (its key-down and its dead character) for the
# apostrophe key; the status bar must then name the key as it does for the
# key's own press, and not the character's code.
status_bar() {
  import -window "$main_window" "$work/window.png" 2>/dev/null &&
    convert "$work/window.png" -crop 440x19+0+412 +repage "$1"
}
# status_bar_pixels PICTURE: how many pixels of the status bar now differ
# from the picture.
status_bar_pixels() {
  status_bar "$work/status-now.png" || { echo unknown; return; }
  compare -metric AE "$1" "$work/status-now.png" null: 2>&1
}
status_bar_matches() { [ "$(status_bar_pixels "$1")" = 0 ]; }
status_bar_differs() { [[ $(status_bar_pixels "$1") =~ ^[1-9][0-9]*$ ]]; }
post_key_messages=$work/post-key-messages.exe
if x86_64-w64-mingw32-gcc-posix -municode -O2 -o "$post_key_messages" \
  "$(dirname "$0")/post-key-messages.c" -luser32 2>"$work/helper.log"; then
  # (The first key after the click on the status bar only shows its hint.)
  focus_window "$main_window"
  click_at 200 420
  sleep 0.5
  xdotool key apostrophe
  sleep 0.5
  xdotool key apostrophe
  sleep 0.5
  status_bar "$work/status-key.png"
  # Another key changes the status bar; the dead key's messages bring the
  # key's own line back (each polled, however slow the machine).
  xdotool key a
  if ! wait_until 10 status_bar_differs "$work/status-key.png"; then
    fail "after another key the status bar still shows the dead key's line"
  else
    "$wine_program" "$post_key_messages" Garbolin DE 28 B4
    if wait_until 10 status_bar_matches "$work/status-key.png"; then
      pass "a dead key's key-down names the key in the status bar"
    else
      fail "after a dead key's messages the status bar differs from the key's own ($(status_bar_pixels "$work/status-key.png") pixels)"
    fi
  fi
else
  fail "the key-message helper did not build: $(cat "$work/helper.log")"
fi

end_program
if [ "$exit_status" = 0 ]; then
  pass "Exit ends the program with status 0"
else
  fail "after Exit the program's status is $exit_status"
fi

# check_compositions LANGUAGE: dead keys typed with real keys on the X
# layout Wine follows, where the X server's input method composes them:
# each "DEAD-KEY KEY CHARACTER" line of standard input, one after the
# other, must show the dead key's key-down, select the composed character's
# own row, and name the composed letter's key in its key-down as the key's
# own press does (not VK_NONAME, which Wine gives the composed character).
check_compositions() {
  local language=$1 dead key character composed_row=0
  focus_window "$main_window"
  click_at 200 420
  sleep 0.5
  xdotool key e # the first key after the click shows only its hint
  sleep 0.5
  xdotool key e
  sleep 0.5
  status_bar "$work/status-e.png"
  while read -r dead key character; do
    focus_window "$main_window"
    status_bar "$work/status-before.png"
    xdotool key "$dead"
    sleep 0.4
    status_bar "$work/status-dead.png"
    if [ "$(compare -metric AE "$work/status-before.png" "$work/status-dead.png" null: 2>&1)" = 0 ]; then
      fail "the dead key $dead ($language) shows no key-down in the status bar"
    fi
    xdotool key "$key"
    sleep 0.6
    if [ "$key" = e ]; then
      status_bar "$work/status-composed.png"
      if [ "$(compare -metric AE "$work/status-e.png" "$work/status-composed.png" null: 2>&1)" != 0 ]; then
        fail "the key-down of $character composed with $dead ($language) does not name the E key"
      fi
    fi
    click_at $((473 + 40)) $((104 + 12))
    if wait_until 10 clipboard_starts_with "$character"$'\t'; then
      composed_row=$((composed_row + 1))
    else
      fail "$dead, $key ($language) selects the row of $(clipboard_text | head -c 2), not of $character"
    fi
  done
  [ "$composed_row" -gt 0 ] &&
    pass "$composed_row compositions in a row with real dead keys ($language) each select their own row"
}

# --- Spanish: Wine takes the input language from the locale, not from the
# X keyboard layout, so a Spanish locale gives the Spanish layout id; the X
# layout decides which keys type what ---
setxkbmap -layout es 2>/dev/null || echo "note: no Spanish X layout; the keys stay those of the default layout"
if start_program es_ES.UTF-8; then
  xdotool key ctrl+a
  sleep 0.3
  click_at $((473 + 40)) $((104 + 12))
  if wait_until 10 has_window_named '^Araca\.\.\.$'; then
    focus_window "$(window_named '^Araca\.\.\.$')"
    xdotool key n
    wait_until 10 has_no_window_named '^Araca\.\.\.$'
    pass "with Wine's Spanish (Spain) input language the window speaks Spanish"
  else
    fail "with a Spanish locale the question's caption is not \"Araca...\""
  fi
  # The key of the Spanish layout's own letter selects its row; the copy
  # comes back from the code page as the same letter.
  focus_window "$main_window"
  xdotool key ntilde shift+Right shift+Right
  sleep 0.3
  click_at $((473 + 40)) $((104 + 12))
  if wait_until 10 clipboard_starts_with $'ñ\t'; then
    pass "the Spanish layout's ñ key selects the row of ñ, copied as ñ"
  else
    fail "after the ñ key, the clipboard holds: $(clipboard_text | od -An -c | tr -s ' ')"
  fi
  check_compositions Spanish <<'CASES'
dead_acute e é
dead_grave a à
dead_acute o ó
dead_acute a á
CASES
  end_program
  [ "$exit_status" = 0 ] || fail "after Exit the Spanish program's status is $exit_status"
else
  fail "the window did not appear with a Spanish locale"
fi

# --- French: the same with the French X layout's dead keys ---
if setxkbmap -layout fr 2>/dev/null && start_program fr_FR.UTF-8; then
  check_compositions French <<'CASES'
dead_circumflex e ê
dead_circumflex a â
dead_diaeresis e ë
dead_circumflex o ô
CASES
  end_program
else
  fail "no French X layout, or the window did not appear with a French locale"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
