#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes across the layers the wrong way:
#   src/base   only the C++ standard library and base itself;
#   src/core   besides those, core; no Qt, no backend, no system header;
#   src/ui     no backend and no header of a window system, outside
#              src/ui/native (where what stays native lives);
#   src/ui/keys, src/ui/widgets
#              never src/ui/native: the native code stands behind the
#              headers of its users, not the other way round.
# A standard library header is lower case without extension (<string>,
# <cstdint>); a backend is src/platform/linux or src/platform/win32.
# Usage: check-layers.sh [SOURCE-ROOT]   (the repository by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

status=0
fail() {
  echo "$1: includes $2 ($3)" >&2
  status=1
}

# The included names of a file, one a line, with their delimiters.
includes() {
  sed -n -E 's@^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]+[>"]).*@\1@p' "$1"
}

# Whether a quoted include of a file in `dir` names a file of one of the
# allowed folders: by its path from src, or as a file beside the includer.
quoted_within() {
  local dir=$1 name=$2
  shift 2
  local allowed
  case $name in *..*) return 1 ;; esac
  for allowed in "$@"; do
    case $name in "$allowed"/*) return 0 ;; esac
    case $dir/ in src/"$allowed"/*) [ -f "$dir/$name" ] && return 0 ;; esac
  done
  return 1
}

check_lower_layer() {
  local layer=$1 why=$2
  shift 2
  local file name
  while IFS= read -r -d '' file; do
    while IFS= read -r name; do
      if [[ $name =~ ^\<[a-z0-9_]+\>$ ]]; then
        continue
      fi
      if [[ $name == \"* ]] && quoted_within "$(dirname "$file")" "${name:1:-1}" "$@"; then
        continue
      fi
      fail "$file" "$name" "$why"
    done < <(includes "$file")
  done < <(find "src/$layer" \( -name '*.h' -o -name '*.cpp' \) -print0)
}

check_lower_layer base "base includes the standard library only" base
check_lower_layer core "core includes the standard library, base and core only" base core

backend='platform/(linux|win32)/'
window_system='<(xcb|xkbcommon|X11|wayland-|qpa/|QtGui/qguiapplication_platform)|<windows\.h>'
while IFS= read -r -d '' file; do
  case $file in src/ui/native/*) continue ;; esac
  while IFS= read -r name; do
    if [[ $name =~ ^\"$backend ]] || [[ $name =~ ^$window_system ]]; then
      fail "$file" "$name" "the windows reach the system through src/ui/native"
    fi
    case $file in
      src/ui/keys/* | src/ui/widgets/*)
        if [[ $name =~ ^\"(ui/)?native/ ]] || [[ $name =~ ^\"\.\./native/ ]]; then
          fail "$file" "$name" "keys and widgets declare the ports that native implements"
        fi
        ;;
    esac
  done < <(includes "$file")
done < <(find src/ui \( -name '*.h' -o -name '*.cpp' \) -print0)
exit "$status"
