#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh builds only as the user who runs it: started with sudo, or with a
# build folder that user cannot write, it stops with one line on standard
# error, writes nothing on standard output and fails. As root, sudo is
# played by SUDO_USER and the user by nobody; as another user, by a
# folder without write permission.
# Usage: run-as-user-test.sh REPOSITORY
set -uo pipefail
repository=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
status=0
refuses() { # WHAT PATTERN COMMAND...
  local what=$1 pattern=$2
  shift 2
  "$@" --table >"$work/out" 2>"$work/err"
  local code=$?
  if [ "$code" -ne 1 ] || [ -s "$work/out" ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
    ! grep -q "$pattern" "$work/err"; then
    echo "$what: status $code, output $(head -c 200 "$work/out"), message: $(cat "$work/err")" >&2
    status=1
  fi
}

if [ "$(id -u)" -eq 0 ]; then
  refuses "under sudo" "not with sudo" env SUDO_USER=someone GARBOLIN_BUILD_DIR="$work/sudo-build" \
    bash "$repository/scripts/run.sh"
  chmod 700 "$work"
  if setpriv --reuid=nobody --regid=nogroup --clear-groups test -r "$repository/scripts/run.sh"; then
    refuses "a build folder nobody cannot make" "cannot build in $work/build" \
      env GARBOLIN_BUILD_DIR="$work/build" HOME=/ \
      setpriv --reuid=nobody --regid=nogroup --clear-groups bash "$repository/scripts/run.sh"
  fi
else
  mkdir -p "$work/build/src"
  chmod 555 "$work/build/src"
  refuses "a build folder with a part the user cannot write" "cannot build in $work/build" \
    env GARBOLIN_BUILD_DIR="$work/build" bash "$repository/scripts/run.sh"
fi
[ "$status" -eq 0 ] && echo ok
exit "$status"
