#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder and checks it: the given files
# are in it, and its copyright file, in Debian's place for it, is
# machine-readable and gives each licence it names.
# Usage: check-package.sh CPACK BUILD_DIR PATH...   (paths as in the package, ./usr/...)
set -euo pipefail
cpack=$1 build_dir=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
package=$(echo "$work"/*.deb)
contents=$(dpkg-deb --contents "$package" | awk '{print $6}')
status=0
for path in ./usr/share/doc/garbolin/copyright "$@"; do
  if ! grep -qxF "$path" <<<"$contents"; then
    echo "$(basename "$package"): no $path" >&2
    status=1
  fi
done
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/garbolin/copyright >"$work/copyright"
# Debian's Python, which Debian's python3-debian is installed for.
/usr/bin/python3 "$(dirname "$0")/check-copyright.py" "$work/copyright" || status=1
exit "$status"
