#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on a small tree of its own: each wrong include is named,
# and what the layers may include passes.
# Usage: layers-check.sh CHECK-LAYERS-SCRIPT
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # file, include lines
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "${@:2}" >"$tree/$1"
}
put src/base/Good.h '#include <string>' '#include "Other.h"' '#include "base/Other.h"'
put src/base/Other.h '#include <cstdint>'
put src/core/Good.h '#include "base/Other.h"'
put src/core/Good.cpp '#include "Good.h"' '#include "base/Good.h"' '#include <vector>'
put src/ui/Good.cpp '#include <QWidget>' '#include "core/Good.h"' '#include "platform/PlatformServices.h"'
put src/ui/native/linux/Good.cpp '#include <xcb/xcb.h>' '#include "platform/linux/XcbXkb.h"' \
  '#include "keys/Port.h"'
put src/base/Qt.h '#include <QString>'
put src/base/Core.h '#include "core/Utf8.h"' '#include "../base/Other.h"'
put src/core/Backend.cpp '#include "platform/linux/Locales.h"'
put src/core/System.cpp '#include <unistd.h>'
put src/ui/Backend.cpp '#include "platform/win32/AnsiText.h"'
put src/ui/widgets/Xcb.cpp '#include <xcb/xcb.h>'
put src/ui/keys/Native.cpp '  #  include "native/linux/X11KeyPresses.h"'
put src/ui/widgets/Native.h '#include "../native/Port.h"'

status=0
found=$(bash "$checker" "$tree" 2>&1) && status=0 || status=$?
expected="src/base/Core.h src/base/Qt.h src/core/Backend.cpp src/core/System.cpp \
src/ui/Backend.cpp src/ui/keys/Native.cpp src/ui/widgets/Native.h src/ui/widgets/Xcb.cpp"
named=$(sed -n 's/: includes.*//p' <<<"$found" | sort -u | tr '\n' ' ')
if [ "$status" -eq 0 ] || [ "${named% }" != "$expected" ]; then
  echo "expected a failure naming: $expected" >&2
  echo "got status $status and:" >&2
  echo "$found" >&2
  exit 1
fi
