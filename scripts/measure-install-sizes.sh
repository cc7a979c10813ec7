#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What each script's package sets add to a minimal Debian 12 with git, as
# the README's table gives it: apt's simulated install against a package
# database that holds only the packages of priority "required" installed
# here, apt and git, and what they depend on; the installed and download
# sizes of what apt would add, summed from its package lists. Installs
# nothing and needs no root; run it after `apt-get update` on Debian 12.
# Usage: measure-install-sizes.sh
source "$(dirname "$0")/lib/prelude.sh"
# The sets as the installer declares them (its lines up to its first test).
source <(sed -n '/^declare -A why packages/,/^if /{/^if /!p}' scripts/install-deps.sh)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t base < <(dpkg-query -W -f='${Package} ${Priority} ${db:Status-Status}\n' |
  awk '$2 == "required" && $3 == "installed" { print $1 }')
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "${base[@]}" apt git 2>/dev/null |
  grep -v '^[ <]' | sort -u |
  while read -r package; do dpkg-query -s "$package" 2>/dev/null && echo; done >"$work/status"

# The packages apt would add for the sets, as NAME=VERSION.
added() {
  local names=() set
  for set in "$@"; do
    # shellcheck disable=SC2206  # the lists are words over several lines
    names+=(${packages[$set]})
  done
  apt-get -s -o Dir::State::status="$work/status" -o Debug::NoLocking=1 \
    install --no-install-recommends "${names[@]}" 2>/dev/null |
    awk '/^Inst / { gsub(/[()]/, "", $3); print $2 "=" $3 }' | sort
}
# Installed and download sizes (MiB) of packages given as NAME=VERSION.
sizes() {
  [ $# -eq 0 ] && { echo "0 0"; return; }
  apt-cache show --no-all-versions "$@" 2>/dev/null |
    awk '/^Installed-Size:/ { i += $2 } /^Size:/ { s += $2 }
         END { printf "%d %d\n", i / 1024, s / 1048576 }'
}
report() {
  local label=$1 before=$2 after=$3
  mapfile -t new < <(comm -13 <(added $before) <(added $after))
  read -r installed download < <(sizes "${new[@]}")
  printf '%-32s %4d packages, %5d MiB installed, %4d MiB to download\n' \
    "$label" "${#new[@]}" "$installed" "$download"
}

echo "On $(grep -h '^PRETTY_NAME=' /etc/os-release | cut -d'"' -f2), from ${#base[@]} required packages, apt and git:"
# The sets in the order the test command's scripts install them.
report "run.sh: run" "" "run"
report "test.sh: test, screenreader" "run" "run test screenreader"
report "fuzz.sh: fuzz" "run test screenreader" "run test screenreader fuzz"
report "test-windows.sh: windows" "run test screenreader fuzz" "run test screenreader fuzz windows"
report "test-windows-gui.sh: authoring" "run test screenreader fuzz windows" \
  "run test screenreader fuzz windows authoring"
report "screenshot.sh: authoring" "run" "run authoring"
report "the whole test command" "" "run test screenreader fuzz windows authoring"
