#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb server of its own, so that tests which
# change the server's keyboard layout or clipboard cannot disturb each other.
# Usage: with-xvfb.sh command [args...]
# GARBOLIN_XVFB_SCREEN sets the screen's size and depth (default 1024x768x24);
# GARBOLIN_XVFB_EXTENSIONS disables extensions ("RANDR": a server without it).
# Without Xvfb it says so and exits 77, which the tests take as skipped.
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb: Xvfb is not installed (Debian package xvfb): skipped" >&2
  exit 77
fi

fifo_dir=$(mktemp -d)
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/displayfd"

disabled=()
for extension in ${GARBOLIN_XVFB_EXTENSIONS:-}; do
  disabled+=(-extension "$extension")
done
Xvfb -displayfd 3 -screen 0 "${GARBOLIN_XVFB_SCREEN:-1024x768x24}" "${disabled[@]}" -noreset -nolisten tcp 3>"$fifo_dir/displayfd" \
  >"$fifo_dir/xvfb.log" 2>&1 &
xvfb_pid=$!

display_number=""
if ! read -r -t 20 display_number <"$fifo_dir/displayfd"; then
  echo "with-xvfb: Xvfb did not start" >&2
  cat "$fifo_dir/xvfb.log" >&2 || true
  exit 1
fi
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# Outside a desktop session the toolkit would make a runtime folder in /tmp
# and leave it there; Mesa's shader cache would go to the user's home.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$fifo_dir/runtime"
  export XDG_RUNTIME_DIR="$fifo_dir/runtime"
fi
export MESA_SHADER_CACHE_DISABLE=true

set +e
"$@"
status=$?
set -e
exit "$status"
