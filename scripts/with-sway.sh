#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private headless sway session with XWayland, as a
# Wayland desktop would run it. sway refuses to run as root, so when started
# by root it runs as nobody, with a runtime folder of its own.
# The command sees WAYLAND_DISPLAY (an absolute path), DISPLAY (sway's
# XWayland), SWAYSOCK and XDG_SESSION_TYPE=wayland; QT_QPA_PLATFORM is unset.
# Usage: with-sway.sh command [args...]
# GARBOLIN_SWAY_OUTPUT sets the output's mode (default 1280x800).
set -euo pipefail

session=$(mktemp -d)
sway_pid=""
finish() {
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$session"
}
trap finish EXIT

runtime="$session/sway-runtime"
mkdir -m 0700 "$runtime"
as_user=()
# XWayland lets in only sway's user; the command's user is let in too.
xwayland_access="xhost +si:localuser:$(id -un) >/dev/null &&"
if [ "$(id -u)" -eq 0 ]; then
  chown nobody: "$runtime"
  chmod 0755 "$session"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env --)
fi
config="$session/config"
cat >"$config" <<EOF
output HEADLESS-1 mode ${GARBOLIN_SWAY_OUTPUT:-1280x800} position 0 0
xwayland enable
focus_follows_mouse no
default_border normal
exec $xwayland_access printenv DISPLAY > $runtime/display.tmp && mv $runtime/display.tmp $runtime/display
EOF

# Software rendering and no input devices of the machine: the tests bring
# their own virtual keyboard.
"${as_user[@]}" env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 \
  sway -c "$config" >"$session/sway.log" 2>&1 &
sway_pid=$!

for _ in $(seq 200); do
  [ -s "$runtime/display" ] && break
  if ! kill -0 "$sway_pid" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
socket=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s | head -n 1)
ipc=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*' -type s | head -n 1)
if [ -z "$socket" ] || [ -z "$ipc" ] || [ ! -s "$runtime/display" ]; then
  echo "with-sway: sway did not start" >&2
  cat "$session/sway.log" >&2 || true
  exit 1
fi

# The command's own runtime folder: Qt wants one owned by its user.
mkdir -m 0700 "$session/runtime"
export XDG_RUNTIME_DIR="$session/runtime"
export WAYLAND_DISPLAY="$socket"
export SWAYSOCK="$ipc"
DISPLAY=$(cat "$runtime/display")
export DISPLAY
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
export GARBOLIN_SWAY_LOG="$session/sway.log"

set +e
"$@"
status=$?
set -e
exit "$status"
