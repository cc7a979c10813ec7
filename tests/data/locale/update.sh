#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies again the compose files that the named dead-key and compose tests
# read, from the system's locale data: bash tests/data/locale/update.sh
# Only for a deliberate move to newer data: the tests' expected sequences
# may change with it.
set -euo pipefail
system=${XLOCALEDIR:-/usr/share/X11/locale}
here="$(cd "$(dirname "$0")" && pwd)"
for file in en_US.UTF-8/Compose iso8859-1/Compose; do
  mkdir -p "$here/$(dirname "$file")"
  cp "$system/$file" "$here/$file"
done
cp /usr/share/doc/libx11-data/copyright "$here/COPYING.libx11-data"
