#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark: on a private Xvfb, starts Garbolin and a bare Qt
# text window of the same size in turn, round after round, and prints each
# one's time to its first paint, its memory then, and the time from a key
# press to the repaint, with the ratios of the medians; the same with a
# generated set of about 1,600 font families (made once with fontTools from
# DejaVu Sans and kept in the cache folder); and garbolin-table beside
# Debian's ascii program, in an X session and without a display. Times depend on the machine: compare ratios.
# Usage: startup-bench.sh [--rounds N] [--keys N] [--smoke]
#   --smoke  one round, two keys, a small font set: checks that the
#            benchmark runs, as the test command does; judges no time
# The Linux build (GARBOLIN_BUILD_DIR) must have the benchmarks built.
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

probe=$build_dir/bench/first_paint_probe
bare=$build_dir/bench/bare_text_window
program=$build_dir/src/app/garbolin
table=$build_dir/src/cli/garbolin-table
for needed in "$probe" "$bare" "$program" "$table"; do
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

echo "== first paint, memory and keys: $system_families font families (system)"
bash scripts/with-xvfb.sh "$probe" --rounds "$rounds" --keys "$keys" \
  --compare garbolin:bare "bare=$bare" "garbolin=$program"

echo "== first paint: $many_families font families (generated) against the system's"
env_program=$(command -v env)
bash scripts/with-xvfb.sh "$probe" --rounds "$rounds" --keys 0 \
  --compare garbolin-many:garbolin --compare bare-many:bare \
  "garbolin=$env_program,$program" "garbolin-many=$env_program,FONTCONFIG_FILE=$cache/fonts.conf,$program" \
  "bare=$env_program,$bare" "bare-many=$env_program,FONTCONFIG_FILE=$cache/fonts.conf,$bare"

# The table reads the keyboard from the X server in an X session, and
# compiles the configured layout without a display: timed both ways.
if ascii=$(command -v ascii); then
  table_args=(--runs "$runs" --compare garbolin-table:ascii "garbolin-table=$table" "ascii=$ascii")
else
  table_args=(--runs "$runs" "garbolin-table=$table")
  echo "(Debian's ascii is not installed: no comparison)"
fi
echo "== the terminal table in an X session (the private Xvfb)"
bash scripts/with-xvfb.sh "$probe" "${table_args[@]}"
echo "== the terminal table without a display (the layout compiled from its names)"
env -u DISPLAY -u WAYLAND_DISPLAY "$probe" "${table_args[@]}"
