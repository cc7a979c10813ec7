#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started in an environment that could make it hang: closed
# standard streams, compose files that are FIFOs or include one. It must
# end when it should and never wait on a FIFO. Runs on the X server of
# DISPLAY; every wait is bounded.
set -euo pipefail
program=$1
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
echo ok
