# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows window checks, after they set wineserver_program:
# the pass and fail counts, a folder of their own, polling, and the end of
# the program under test and of the prefix's Wine server (also on exit).

passed=0
failed=0
work=$(mktemp -d)
program_pid=""

pass() {
  echo "PASS: $1"
  passed=$((passed + 1))
}
fail() {
  echo "FAIL: $1" >&2
  failed=$((failed + 1))
}

# wait_until SECONDS COMMAND...: polls the command every 0.2 s until it
# succeeds; fails when the time is up.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# wait_until_drawn SECONDS WINDOW: polls pictures of the window until two
# in a row are the same, its drawing done; fails when the time is up.
wait_until_drawn() {
  local deadline=$((SECONDS + $1)) window=$2
  import -window "$window" "$work/drawn-last.png" 2>/dev/null
  until sleep 0.3 && import -window "$window" "$work/drawn-now.png" 2>/dev/null &&
    [ "$(compare -metric AE "$work/drawn-last.png" "$work/drawn-now.png" null: 2>&1)" = 0 ]; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    mv -f "$work/drawn-now.png" "$work/drawn-last.png" 2>/dev/null
  done
}

# stop_program: ends the program started in the background (program_pid)
# and waits for the Wine server to end with it.
stop_program() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  program_pid=""
  "$wineserver_program" -k 2>/dev/null
  "$wineserver_program" -w 2>/dev/null
}
trap 'stop_program; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT
