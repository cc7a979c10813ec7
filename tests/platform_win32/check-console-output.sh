#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows garbolin-table in a Command Prompt on a terminal (tmux's
# pseudo-terminal) and reads the screen: the accented letters, the euro sign
# and the control pictures must show as themselves, whatever the console's
# code page. Then, with code page 1252, which holds every character of the
# table, the table paged with "more" and a saved table shown by "type" must
# read the same; with the Command Prompt's first code page, which does not
# hold them all, a saved table must be UTF-8 with its byte-order mark.
# Usage: check-console-output.sh <program> <wine>
set -euo pipefail
program=$1 wine=$2

work=$(mktemp -d)
socket=$work/tmux
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

windows_path=Z:$(realpath "$program" | tr / '\\')
windows_work=Z:$(realpath "$work" | tr / '\\')
tmux -S "$socket" -f /dev/null new-session -d -x 160 -y 40 \
  env LANG=C.UTF-8 WINEPREFIX="${WINEPREFIX:-}" WINEDEBUG=-all "$wine" cmd
tmux -S "$socket" set-option -g history-limit 3000 >/dev/null
screen=$work/screen

# Typed once the prompt shows: the console drops what comes before.
for _ in $(seq 120); do
  tmux -S "$socket" capture-pane -p >"$screen"
  grep -q '>$' "$screen" && break
  sleep 0.5
done

# run_command COMMAND [KEY]: types the command, pressing KEY (for "more",
# Enter: its next page) until its marker line shows; the screen from the
# command on is left in $screen.
runs=0
run_command() {
  runs=$((runs + 1))
  local marker=END-OF-RUN-$runs
  tmux -S "$socket" clear-history
  tmux -S "$socket" send-keys "$1 & echo $marker" Enter
  for _ in $(seq 120); do
    tmux -S "$socket" capture-pane -p -J -S -3000 >"$screen"
    grep -qx "$marker" "$screen" && return 0
    [ -z "${2:-}" ] || tmux -S "$socket" send-keys "$2"
    sleep 0.5
  done
  echo "\"$1\" did not finish in the Command Prompt; the screen:" >&2
  tail -n 20 "$screen" >&2
  return 1
}

status=0
# check_screen WHAT: each "code|character" case of standard input must show
# as that character at the start of its line.
check_screen() {
  local code character line after
  while IFS='|' read -r code character; do
    # The screen has spaces where the line had tabs.
    line=$(grep -m1 "^ $code " "$screen" | sed -E "s/^ $code +//" || true)
    after=${line:${#character}:1}
    if [ "${line:0:${#character}}" != "$character" ] || [[ -n $after && $after != " " ]]; then
      echo "$1: code $code shows as '$line', not as '$character'" >&2
      status=1
    fi
  done
}
letters='0128|€
0209|Ñ
0225|á
0241|ñ'

run_command "$windows_path"
check_screen "on the console" <<CASES
0000|[Carácter nulo]
0001|␁
0027|␛
0127|␡
$letters
CASES

run_command "$windows_path > $windows_work\\default.txt"
if [ "$(head -c 3 "$work/default.txt" | od -An -tx1 | tr -d ' \n')" != efbbbf ] ||
  ! tail -c +4 "$work/default.txt" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
  echo "a table saved with code page 437 is not UTF-8 after a byte-order mark" >&2
  status=1
fi

run_command "chcp 1252"
run_command "$windows_path | more" Enter
check_screen "paged with more" <<<"$letters"
run_command "$windows_path > $windows_work\\table.txt"
if ! grep -q $'^ 0225\t\xe1\t' "$work/table.txt"; then
  echo "a table saved with code page 1252 does not hold á as that code page's byte" >&2
  status=1
fi
run_command "type $windows_work\\table.txt"
check_screen "a saved table shown by type" <<<"$letters"
exit "$status"
