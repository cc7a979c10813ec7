#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows garbolin-table in a Command Prompt on a terminal (tmux's
# pseudo-terminal) and reads the screen: the accented letters, the euro sign
# and the control pictures must show as themselves, whatever the console's
# code page.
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
marker=END-OF-TABLE
tmux -S "$socket" -f /dev/null new-session -d -x 160 -y 40 \
  env LANG=C.UTF-8 WINEPREFIX="${WINEPREFIX:-}" WINEDEBUG=-all "$wine" cmd
tmux -S "$socket" set-option -g history-limit 1000 >/dev/null
screen=$work/screen

# Typed once the prompt shows: the console drops what comes before.
for _ in $(seq 120); do
  tmux -S "$socket" capture-pane -p >"$screen"
  grep -q '>$' "$screen" && break
  sleep 0.5
done
tmux -S "$socket" send-keys "$windows_path & echo $marker" Enter
for _ in $(seq 120); do
  tmux -S "$socket" capture-pane -p -J -S -1000 >"$screen"
  grep -qx "$marker" "$screen" && break
  sleep 0.5
done
if ! grep -qx "$marker" "$screen"; then
  echo "the table did not finish in the Command Prompt; the screen:" >&2
  tail -n 20 "$screen" >&2
  exit 1
fi

status=0
while IFS='|' read -r code character; do
  # The screen has spaces where the line had tabs.
  line=$(grep -m1 "^ $code " "$screen" | sed -E "s/^ $code +//" || true)
  after=${line:${#character}:1}
  if [ "${line:0:${#character}}" != "$character" ] || [[ -n $after && $after != " " ]]; then
    echo "code $code shows as '$line', not as '$character'" >&2
    status=1
  fi
done <<'CASES'
0000|[Carácter nulo]
0001|␁
0027|␛
0127|␡
0128|€
0209|Ñ
0225|á
0241|ñ
CASES
exit "$status"
