# SPDX-License-Identifier: GPL-3.0-or-later
"""The program natively on Wayland in a mutter or KWin session nested on an
Xvfb (nested-test.sh), typed on with xdotool and read through AT-SPI and the
Xvfb's pixels: the Spanish window of an es layout, a key's row, the
preview (a subsurface of the main window), the "What is this?" bubble (a
popup of the main window) with the preview kept, "Copy character" chosen
from the menu by keys, and the close key.

Usage: nested_check.py mutter|kwin COMPOSITOR PROGRAM
"""

import os
import shutil
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_tree import find  # noqa: E402

failures = []
KIND = sys.argv[1] if len(sys.argv) > 1 else "mutter"
TEAL = bytes((0, 128, 128))
AQUA = bytes((0, 255, 255))


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL (%s): %s" % (KIND, what), file=sys.stderr)
    return condition


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=False)
    time.sleep(0.4)


def screen():
    """The Xvfb's pixels: (width, height, RGB bytes)."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                          capture_output=True, timeout=20).stdout
    fields = data.split(maxsplit=4)
    return int(fields[1]), int(fields[2]), fields[4]


def runs_of(colour, length):
    """How many screen rows hold a run of `length` pixels of `colour`."""
    width, height, pixels = screen()
    run = colour * length
    count = 0
    for y in range(height):
        row = pixels[3 * y * width:3 * (y + 1) * width]
        at = row.find(run)
        while at >= 0 and at % 3 != 0:
            at = row.find(run, at + 1)
        count += at >= 0
    return count


def clipboard(display):
    env = dict(os.environ, WAYLAND_DISPLAY=display)
    return subprocess.run(["wl-paste", "--no-newline"], capture_output=True, timeout=10,
                          env=env).stdout.decode("utf-8", "replace")


def application(pid):
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def current_row(table):
    cells = table.queryTable()
    for row in range(256):
        if cells.getAccessibleAt(row, 1).getState().contains(pyatspi.STATE_FOCUSED):
            return row
    return None


def main():
    signal.alarm(200)
    compositor_path, program = sys.argv[2], sys.argv[3]
    runtime = os.environ["XDG_RUNTIME_DIR"]
    # xdotool finds the keys of the Xvfb's layout; mutter takes it too, KWin
    # its own configuration's.
    subprocess.run(["setxkbmap", "es"], check=True)
    log = open(os.path.join(runtime, "compositor.log"), "w")
    socket_name = "garbolin-" + KIND
    env = dict(os.environ)
    if KIND == "kwin":
        config = os.path.join(runtime, "config")
        os.makedirs(config)
        with open(os.path.join(config, "kxkbrc"), "w") as kxkbrc:
            kxkbrc.write("[Layout]\nLayoutList=es\nUse=true\n")
        # The screen locker could not be unlocked without logind.
        with open(os.path.join(config, "kscreenlockerrc"), "w") as locker:
            locker.write("[Daemon]\nAutolock=false\n")
        env["XDG_CONFIG_HOME"] = config
        # A copy without the file capability a container refuses to run,
        # under the name KWin expects.
        copy = os.path.join(runtime, "kwin_wayland")
        shutil.copy(compositor_path, copy)
        command = [copy, "--x11-display", os.environ["DISPLAY"], "--width", "1024", "--height",
                   "768", "--socket", socket_name]
    else:
        command = [compositor_path, "--nested", "--wayland", "--wayland-display", socket_name]
    compositor = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env)
    socket = os.path.join(runtime, socket_name)
    if not check(wait_for(lambda: os.path.exists(socket), 30), "%s starts" % KIND):
        compositor.kill()
        sys.exit(1)
    check(wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, 30),
          "the accessibility registry answers")
    env = dict(os.environ, WAYLAND_DISPLAY=socket_name, QT_QPA_PLATFORM="wayland",
               LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    running = subprocess.Popen([program], env=env)
    try:
        app = wait_for(lambda: application(running.pid), 30)
        table = wait_for(lambda: app and find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE))
        if check(table is not None, "the program shows its table"):
            time.sleep(1)
            header = table.queryTable().getColumnHeader(1)
            check(header is not None and header.name == "Carácter",
                  "the window speaks Spanish: %r" % (header.name if header else None))
            check(table.queryTable().getAccessibleAt(241, 2).name == "Ñ", "ñ's key is Ñ")
            strips = runs_of(TEAL, 100)
            key("ntilde")
            check(wait_for(lambda: current_row(table) == 241, 5),
                  "ñ selects code 241, not %r" % current_row(table))
            # The preview's title strip and border.
            shown = wait_for(lambda: runs_of(TEAL, 100) > strips, 5)
            check(shown, "the preview shows")
            # "What is this?", the grid menu's first item: a bubble above
            # the preview, which stays.
            key("Menu")
            key("Return")
            check(wait_for(lambda: runs_of(AQUA, 100) > 10, 5), "the bubble opens")
            check(runs_of(TEAL, 100) > strips, "the preview stays while the bubble is open")
            key("Escape")
            check(wait_for(lambda: runs_of(AQUA, 100) == 0, 5), "Escape closes the bubble")
            # "Copy character", the grid menu's last item, chosen by keys.
            key("Menu")
            key("Up")
            key("Return")
            check(wait_for(lambda: clipboard(socket_name) == "ñ", 5),
                  "Copy character from the menu puts ñ on the clipboard: %r"
                  % clipboard(socket_name))
        key("alt+F4")
        try:
            status = running.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "closing the window ends the program with status 0, not %r" % status)
    finally:
        if running.poll() is None:
            running.kill()
        compositor.terminate()
        compositor.wait(10)
    if failures:
        sys.exit(1)
    print("%s (native): the Spanish window, ñ's row, the preview, a bubble with the "
          "preview kept, Escape, the menu's Copy character and the close key read right"
          % KIND)


if __name__ == "__main__":
    main()
