#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows program icon src/platform/win32/resources/garbolin.ico
# from the committed PNG icons of the desktop package, and for the sizes
# Windows asks for that the desktop has none of (20, 24 and 40: small icons
# at 125 % to 250 %) from its SVG with rsvg-convert: one PNG-compressed
# image per size, which Windows Vista and later read.
set -euo pipefail
cd "$(dirname "$0")/.."

rendered=$(mktemp -d)
trap 'rm -rf "$rendered"' EXIT
for size in 20 24 40; do
  rsvg-convert -w "$size" -h "$size" -o "$rendered/${size}.png" packaging/icons/org.garbolin.Garbolin.svg
done

python3 - packaging/icons/hicolor "$rendered" src/platform/win32/resources/garbolin.ico <<'PY'
import struct
import sys
from pathlib import Path

icons, rendered, output = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
sizes = [16, 20, 24, 32, 40, 48, 64, 256]


def image(size):
    committed = icons / f"{size}x{size}" / "org.garbolin.Garbolin.png"
    return (committed if committed.exists() else rendered / f"{size}.png").read_bytes()


images = [(size, image(size)) for size in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
directory, data = b"", b""
for size, png in images:
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"make-windows-icon: the {size}x{size} icon is no PNG")
    # Width and height 0 stand for 256.
    directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                             len(png), offset + len(data))
    data += png
output.write_bytes(header + directory + data)
print(f"make-windows-icon: wrote {output} ({len(images)} sizes)")
PY
