#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started in an environment that could make it hang: closed
# standard streams, compose files that are FIFOs or include one, an X
# server, a Wayland compositor or a session bus that takes the connection
# and never answers, outside text in messages. It must end when it
# should, never wait on a FIFO, give up a silent server after a bounded
# wait (garbolin-table too, given as the second argument) and show outside
# text escaped. Runs on the X server of DISPLAY; every wait is bounded.
set -euo pipefail
program=$1
table=$2
fake_x_server=$(dirname "$0")/../support/fake-x-server.py
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Release any reader still waiting on the FIFO, then remove it.
  timeout 2 sh -c ": > '$work/fifo'" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$*" >&2
  exit 1
}

# A bad option with standard error (or output) closed ends with status 2,
# every time: the display's connection must not take the closed number.
for run in 1 2 3 4 5 6; do
  status=0
  timeout 20 "$program" --nonsense 2>&- >/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "closed stderr, run $run: status $status"
  status=0
  timeout 20 "$program" --nonsense >&- 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "closed stdout, run $run: status $status"
done

# Outside text in a message: an option's control characters escaped, a
# 120 KB locale name never repeated (fontconfig would).
bad=$'--bad\n\e[31mred\r'"$(python3 -c 'print("x" * 5000)')"
for tool in "$program" "$table"; do
  status=0
  err=$(timeout 20 "$tool" "$bad" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "$tool, bad option: status $status"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [ "${#err}" -lt 300 ] &&
    [[ $err != *$'\e'* && $err != *$'\r'* && $err == *'--bad\x0A\x1B[31mred\x0D'* ]] ||
    fail "$tool, bad option: unexpected message: ${err:0:400}"
done
long_lang=$(python3 -c 'print("q" * 120000)')
status=0
LANG=$long_lang timeout 3 "$program" 2>"$work/lang-err" >/dev/null || status=$?
[ "$status" -eq 124 ] || fail "120 KB LANG: status $status"
if awk 'length($0) > 300 { found = 1 } END { exit !found }' "$work/lang-err"; then
  fail "120 KB LANG: a long line on stderr: $(head -c 300 "$work/lang-err")"
fi

# Whether anybody has the FIFO open for reading: opening it for writing
# without waiting succeeds only then.
fifo_has_reader() {
  python3 -c '
import os, sys
try:
    os.close(os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK))
except OSError:
    sys.exit(1)
' "$work/fifo"
}

mkfifo "$work/fifo"
mkdir -p "$work/home/.config" "$work/other"
ln -s "$work/fifo" "$work/home/.XCompose"
printf 'include "%%L"\ninclude "%s"\n' "$work/fifo" >"$work/includer"
# The program prepares the input method half a second after it starts,
# and its window must stay free of the FIFO then and at the first key.
check_compose() {
  local label=$1
  shift
  env "$@" LANG=es_ES.UTF-8 "$program" &
  local pid=$!
  pids+=("$pid")
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$label: no window"
  sleep 1.5
  xdotool key --window "$window" dead_acute a 2>/dev/null || true
  sleep 0.5
  if fifo_has_reader; then
    fail "$label: the program waits on the FIFO"
  fi
  kill -0 "$pid" 2>/dev/null || fail "$label: the program ended"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
check_compose "~/.XCompose a FIFO" -u XCOMPOSEFILE HOME="$work/home"
ln -s "$work/fifo" "$work/home/XCompose"
check_compose "XCompose in the configuration folder a FIFO" -u XCOMPOSEFILE \
  HOME="$work/other" XDG_CONFIG_HOME="$work/home"
check_compose "XCOMPOSEFILE including a FIFO" HOME="$work/other" XCOMPOSEFILE="$work/includer"

# X servers that stop answering before or after the handshake: one line,
# and the status of a display that cannot be opened (the table goes on
# with the configured keyboard, as without a display).
for mode in silent handshake; do
  python3 "$fake_x_server" "$mode" >"$work/x-$mode" &
  pids+=("$!")
  for _ in $(seq 50); do [ -s "$work/x-$mode" ] && break; sleep 0.1; done
  silent_display=$(head -n 1 "$work/x-$mode")
  [ -n "$silent_display" ] || fail "no fake X server"
  status=0
  start=$SECONDS
  err=$(env DISPLAY="$silent_display" QT_QPA_PLATFORM=xcb timeout 30 "$program" 2>&1 >/dev/null) ||
    status=$?
  [ "$status" -eq 1 ] || fail "X server $mode: status $status: $err"
  [ $((SECONDS - start)) -lt 15 ] || fail "X server $mode: $((SECONDS - start)) s"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ $err == "garbolin: "*"does not answer"* ]] ||
    fail "X server $mode: unexpected message: $err"
  status=0
  err=$(env DISPLAY="$silent_display" XKB_DEFAULT_LAYOUT=es timeout 30 "$table" --info 2>&1 >/dev/null) ||
    status=$?
  [ "$status" -eq 0 ] && [[ $err == "garbolin-table: "*"does not answer"* ]] ||
    fail "X server $mode, garbolin-table: status $status: $err"
done

# A socket that takes connections (into its queue) and never answers.
silent_socket() {
  python3 -c '
import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(16)
time.sleep(120)
' "$1" &
  pids+=("$!")
  for _ in $(seq 50); do [ -S "$1" ] && break; sleep 0.1; done
}

# A Wayland compositor that does not answer: the same, for either program.
silent_socket "$work/wayland"
status=0
err=$(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$work/wayland" timeout 30 \
  "$program" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] &&
  [[ $err == "garbolin: "*"does not answer"* ]] ||
  fail "silent compositor: status $status: $err"
status=0
err=$(env -u DISPLAY WAYLAND_DISPLAY="$work/wayland" XKB_DEFAULT_LAYOUT=es timeout 30 \
  "$table" --info 2>&1 >/dev/null) || status=$?
[ "$status" -eq 0 ] && [[ $err == "garbolin-table: "*"does not answer"* ]] ||
  fail "silent compositor, garbolin-table: status $status: $err"

# A session bus that takes the connection and never answers (a stopped
# bus daemon): the window appears all the same, after one line.
silent_socket "$work/bus"
env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" "$program" 2>"$work/bus-err" &
pid=$!
pids+=("$pid")
window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "silent session bus: no window within 15 s"
grep -q '^garbolin: the session bus .* does not answer' "$work/bus-err" ||
  fail "silent session bus: unexpected message: $(cat "$work/bus-err")"
kill "$pid"
echo ok
