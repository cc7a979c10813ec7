#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder and checks it: the given files
# are in it; its copyright file, in Debian's place for it, is
# machine-readable and gives each licence it names; it depends on the
# package of every library its programs name, those they open at run time
# included, and on nothing this system does not know.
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
/usr/bin/python3 -B "$(dirname "$0")/check-copyright.py" "$work/copyright" || status=1

# The libraries the programs name (linked, or opened by name when first
# needed), each by the Debian package that holds it here.
depends=$(dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g')
mkdir "$work/root"
dpkg-deb -x "$package" "$work/root"
# ldconfig is in /sbin, which an ordinary user's PATH lacks.
ldconfig=$(command -v ldconfig || echo /sbin/ldconfig)
for soname in $(strings -n 6 "$work"/root/usr/bin/* |
  grep -oE 'lib[A-Za-z0-9_+-]+\.so(\.[0-9]+)+' | sort -u); do
  path=$("$ldconfig" -p | awk -v name="$soname" '$1 == name && /x86-64/ && !found { print $NF; found = 1 }')
  owner=""
  if [ -n "$path" ]; then
    # The file itself, by the names dpkg may have it under (/lib is /usr/lib).
    real=$(realpath "$path")
    for candidate in "$path" "$real" "${real#/usr}" "$(dirname "$path")/$(basename "$real")"; do
      owner=$(dpkg-query -S "$candidate" 2>/dev/null | cut -d: -f1) && [ -n "$owner" ] && break
    done
    owner=${owner%%$'\n'*}
  fi
  if [ -z "$owner" ]; then
    echo "$(basename "$package"): no installed package holds $soname" >&2
    status=1
  elif ! grep -qxF "$owner" <<<"$depends"; then
    echo "$(basename "$package"): the programs open $soname, but the package does not depend on $owner" >&2
    status=1
  fi
done
# Every dependency a package or a virtual package this system knows.
known=$(dpkg-query -W -f='${Package}\n${Provides}\n' | tr ',' '\n' | sed 's/(.*//; s/[[:space:]]//g')
for dependency in $depends; do
  if ! grep -qxF "$dependency" <<<"$known"; then
    echo "$(basename "$package"): depends on $dependency, which no installed package is or provides" >&2
    status=1
  fi
done
exit "$status"
