#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An X server that takes connections and then stops answering: at once
("silent"), or after a valid handshake ("handshake"), as a stopped or
stuck server does. Listens on the loopback interface; prints its display
number ("127.0.0.1:N") on a line of its own once it listens, and serves
until killed.

Usage: fake-x-server.py silent|handshake
"""
import socket
import struct
import sys
import threading


def setup_reply(order):
    """A minimal successful connection setup: one 640x480 screen of depth
    24 with one TrueColor visual."""
    e = "<" if order == b"l" else ">"
    vendor = b"fake"
    formats = struct.pack(e + "BBB5x", 24, 32, 32)
    visual = struct.pack(e + "IBBHIII4x", 0x21, 4, 8, 256, 0xFF0000, 0xFF00, 0xFF)
    depth = struct.pack(e + "BxH4x", 24, 1) + visual
    screen = struct.pack(e + "IIIIIHHHHHHIBBBB", 0x100, 0x20, 0xFFFFFF, 0, 0,
                         640, 480, 169, 127, 1, 1, 0x21, 0, 0, 24, 1) + depth
    data = struct.pack(e + "IIIIHHBBBBBBBB4x", 12000000, 0x200000, 0x1FFFFF, 256,
                       len(vendor), 65535, 1, 1, 0, 0, 32, 32, 8, 255)
    data += vendor + b"\0" * (-len(vendor) % 4) + formats + screen
    return struct.pack(e + "BxHHH", 1, 11, 0, len(data) // 4) + data


def serve(connection, mode):
    held = [connection]
    if mode == "handshake":
        request = connection.recv(12)
        if len(request) == 12:
            order = request[0:1]
            e = "<" if order == b"l" else ">"
            name_length, data_length = struct.unpack(e + "HH", request[6:10])
            rest = (name_length + 3) // 4 * 4 + (data_length + 3) // 4 * 4
            while rest > 0:
                chunk = connection.recv(rest)
                if not chunk:
                    return
                rest -= len(chunk)
            connection.sendall(setup_reply(order))
    # Read what comes and never answer, keeping the connection open.
    while connection.recv(65536):
        pass
    held.clear()


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "silent"
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    for number in range(150, 250):
        try:
            listener.bind(("127.0.0.1", 6000 + number))
            break
        except OSError:
            continue
    else:
        sys.exit("no free X port")
    listener.listen(8)
    print("127.0.0.1:%d" % number, flush=True)
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(connection, mode), daemon=True).start()


if __name__ == "__main__":
    main()
