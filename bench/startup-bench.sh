#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark: starts Garbolin and a bare Qt text window of the
# same size (in the installed family the system draws for its font, as
# Garbolin names its own) in turn, round after round, and prints each one's
# time to its first paint and to its complete first frame, its memory then,
# and the time from a key press to the repaint, with the ratios round by
# round (minimum, median, maximum): on a private Xvfb without a window
# manager and under openbox, natively on Wayland (a headless sway), and
# offscreen; the first paint with a generated set of about 1,600 font
# families (made once with fontTools from DejaVu Sans and kept in the cache
# folder); and garbolin-table beside Debian's ascii program, in an X session
# and without a display. A summary gathers the ratios at the end. Times
# depend on the machine: compare ratios.
# Usage: startup-bench.sh [--rounds N] [--keys N] [--smoke]
#   --smoke  one round, two keys, a small font set: checks that the
#            benchmark runs, as the test command does; judges no time
# The test build (GARBOLIN_TEST_BUILD_DIR) must have the benchmarks built.
source "$(dirname "$0")/../scripts/lib/prelude.sh"

rounds=15 keys=8 families=1600 runs=40
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --smoke) rounds=1 keys=2 families=40 runs=2; shift ;;
    *) echo "startup-bench: unknown option $1" >&2; exit 2 ;;
  esac
done

probe=$test_build_dir/bench/first_paint_probe
bare=$test_build_dir/bench/bare_text_window
frame_clock=$test_build_dir/bench/libframe_clock.so
program=$test_build_dir/src/app/garbolin
table=$test_build_dir/src/cli/garbolin-table
for needed in "$probe" "$bare" "$program" "$table" "$frame_clock"; do
  [ -x "$needed" ] || { echo "startup-bench: $needed is not built" >&2; exit 1; }
done

# The generated families, and a fontconfig setup that adds them to the
# system's fonts.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/garbolin-bench/fonts-$families
if [ ! -f "$cache/fonts.conf" ]; then
  rm -rf "$cache"
  /usr/bin/python3 bench/make-font-set.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    "$cache/families" "$families"
  cat >"$cache/fonts.conf.new" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$cache/families</dir>
  <cachedir>$cache/fontconfig</cachedir>
</fontconfig>
CONF
  FONTCONFIG_FILE=$cache/fonts.conf.new fc-cache "$cache/families"
  mv "$cache/fonts.conf.new" "$cache/fonts.conf"
fi
system_families=$(fc-list : family | sort -u | wc -l)
many_families=$(FONTCONFIG_FILE=$cache/fonts.conf fc-list : family | sort -u | wc -l)

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
results=$runtime/results
mkdir "$results"

# The family the system draws for the toolkit's default font, which the
# bare window names as Garbolin names its own.
family=$(fc-match -f '%{family[0]}' 'Sans Serif')
bare_named="bare=$bare,--family,$family"

# Each section's output is kept for the summary.
section() {
  local name=$1
  shift
  echo "== $name"
  "$@" | tee "$results/$name"
}

section "X, no window manager ($system_families font families)" \
  bash scripts/with-xvfb.sh "$probe" --rounds "$rounds" --keys "$keys" \
  --compare garbolin:bare "$bare_named" "garbolin=$program"
section "X, openbox" \
  bash scripts/with-xvfb.sh bash tests/desktop/with-window-manager.sh \
  "$probe" --window-manager --rounds "$rounds" --keys "$keys" \
  --compare garbolin:bare "$bare_named" "garbolin=$program"

# Where no X server shows the drawing, the programs tell it themselves.
clock_args=(--frame-clock "$frame_clock" --rounds "$rounds" --compare garbolin:bare
  "$bare_named" "garbolin=$program")
# The session's seat has a keyboard, as a desktop's has.
virtual_input=$build_dir/tests/wayland/garbolin-virtual-input
if ! command -v sway >/dev/null; then
  echo "(sway is not installed: no native Wayland figures)"
elif [ ! -x "$virtual_input" ]; then
  echo "(the tests' virtual keyboard is not built: no native Wayland figures)"
else
  section "Wayland (headless sway)" \
    bash scripts/with-sway.sh bash bench/with-virtual-keyboard.sh "$virtual_input" us \
    env QT_QPA_PLATFORM=wayland "$probe" "${clock_args[@]}"
fi
section "offscreen" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  "$probe" "${clock_args[@]}"

env_program=$(command -v env)
section "X, $many_families font families (generated) against the system's" \
  bash scripts/with-xvfb.sh "$probe" --rounds "$rounds" --keys 0 \
  --compare garbolin-many:bare-many --compare garbolin-many:garbolin \
  --compare bare-many:bare \
  "garbolin=$env_program,$program" "garbolin-many=$env_program,FONTCONFIG_FILE=$cache/fonts.conf,$program" \
  "bare=$env_program,$bare,--family,$family" \
  "bare-many=$env_program,FONTCONFIG_FILE=$cache/fonts.conf,$bare,--family,$family"

# The table reads the keyboard from the X server in an X session, and
# compiles the configured layout without a display: timed both ways.
if ascii=$(command -v ascii); then
  table_args=(--runs "$runs" --compare garbolin-table:ascii "garbolin-table=$table" "ascii=$ascii")
else
  table_args=(--runs "$runs" "garbolin-table=$table")
  echo "(Debian's ascii is not installed: no comparison)"
fi
section "the terminal table in an X session (the private Xvfb)" \
  bash scripts/with-xvfb.sh "$probe" "${table_args[@]}"
section "the terminal table without a display (the layout compiled from its names)" \
  env -u DISPLAY -u WAYLAND_DISPLAY "$probe" "${table_args[@]}"

# One line a ratio: the section, the probe's ratio line, what it measures.
summary_line() {
  local section=$1 ratio=$2 figure=$3 label=$4 line
  [ -f "$results/$section" ] || return 0
  # A figure a round could not measure is left out.
  line=$(grep -F "ratio $ratio " "$results/$section" | grep -F " $figure " | head -n 1 || true)
  [ -n "$line" ] || return 0
  printf '%-66s %s\n' "$label" "$(echo "$line" | awk '{print $(NF-4), $(NF-3), $(NF-2), $(NF-1), $NF}')"
}
echo "== summary: median (min, max) of the ratios, round by round"
x_alone="X, no window manager ($system_families font families)"
summary_line "$x_alone" "garbolin / bare" "complete frame" "complete first frame / bare window, Xvfb, no window manager"
summary_line "X, openbox" "garbolin / bare" "complete frame" "the same under openbox"
summary_line "Wayland (headless sway)" "garbolin / bare" "complete frame" "native Wayland (headless sway) / bare window there"
summary_line "Wayland (headless sway)" "garbolin / bare" "CPU to complete frame" "  (processor time)"
summary_line offscreen "garbolin / bare" "complete frame" "offscreen (no display) / bare window"
summary_line "X, $many_families font families (generated) against the system's" "garbolin-many / bare-many" \
  "complete frame" "with $many_families font families / bare window naming its font, same fonts"
summary_line "X, openbox" "garbolin" "first key / later keys" "first key / later key, openbox"
summary_line "X, openbox" "garbolin" "first key / far key" "first key / far key, openbox"
summary_line "X, openbox" "bare" "first key / later keys" "  (the bare window: first key / later key)"
summary_line "$x_alone" "garbolin / bare" "later keys" "steady key / bare label repaint"
summary_line "the terminal table in an X session (the private Xvfb)" "garbolin-table / ascii" \
  "start to exit" "garbolin-table / ascii, X session"
summary_line "the terminal table without a display (the layout compiled from its names)" \
  "garbolin-table / ascii" "start to exit" "garbolin-table / ascii, no display"
