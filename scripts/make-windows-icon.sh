#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows program icon src/platform/win32/resources/garbolin.ico
# from the committed PNG icons of the desktop package: one PNG-compressed
# image per size, which Windows Vista and later read.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 - packaging/icons/hicolor src/platform/win32/resources/garbolin.ico <<'PY'
import struct
import sys
from pathlib import Path

icons, output = Path(sys.argv[1]), Path(sys.argv[2])
sizes = [16, 32, 48, 64, 128, 256]
images = [(size, (icons / f"{size}x{size}" / "org.garbolin.Garbolin.png").read_bytes())
          for size in sizes]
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
