# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a sway session (with-sway.sh), natively on Wayland or
through sway's XWayland, typed on and clicked by the tests' virtual
keyboard and pointer; read through AT-SPI and sway's tree.

Usage: session_check.py PROGRAM VIRTUAL_INPUT native|xwayland
"""

import json
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_tree import find  # noqa: E402

failures = []
MODE = sys.argv[3] if len(sys.argv) > 3 else "native"


def check(condition, what):
    if not condition:
        failures.append("%s: %s" % (MODE, what))
        print("FAIL (%s): %s" % (MODE, what), file=sys.stderr)
    return condition


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def sway_tree():
    out = subprocess.run(["swaymsg", "-t", "get_tree"], capture_output=True, text=True).stdout
    return json.loads(out) if out else {}


def sway_windows(node=None, floating=False):
    """Every window of the tree, with whether it floats."""
    node = node if node is not None else sway_tree()
    found = []
    if node.get("pid") and node.get("type") in ("con", "floating_con"):
        found.append(dict(node, floating=floating))
    for child in node.get("nodes", []):
        found += sway_windows(child, floating)
    for child in node.get("floating_nodes", []):
        found += sway_windows(child, True)
    return found


def sway(*command):
    subprocess.run(["swaymsg", *command], capture_output=True, check=False)


class Keyboard:
    def __init__(self, program, layouts):
        self.process = subprocess.Popen([program, layouts], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        check(self.process.stdout.readline().strip() == "ready", "the virtual keyboard starts")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.write("sync\n")
        self.process.stdin.flush()
        self.process.stdout.readline()
        time.sleep(0.15)  # the program's turn

    def close(self):
        self.process.stdin.close()
        self.process.wait(10)


def application(pid):
    # The bus tells of new applications by signals, which the main loop
    # takes in.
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


class Program:
    def __init__(self, path, keyboard):
        self.input = keyboard
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   LANG="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        # In a sanitizer build: the toolkit's Wayland and GL libraries keep
        # memory at exit (some from modules unloaded by then, which the leak
        # checker cannot name); the services' own Wayland code is checked
        # for leaks by its unit test.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        if MODE == "xwayland":
            env["QT_QPA_PLATFORM"] = "xcb"
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_for(lambda: application(self.process.pid), 30)
        self.table = wait_for(lambda: find(self.app, lambda a: a.getRole() == pyatspi.ROLE_TABLE))
        check(self.table is not None, "the program shows its table (on the bus: %r; the bus "
              "lists %r)" % (self.app is not None, [a.get_process_id() for a in
                                                   pyatspi.Registry.getDesktop(0) if a]))
        self.window = wait_for(lambda: self.sway_window("Garbolin"))
        check(self.window is not None and self.window.get("focused"),
              "the main window has the keyboard focus: %r" % self.window)
        time.sleep(0.3)  # the first activation's own work

    def matches_menu_entry(self):
        """Whether the desktop finds the menu entry of the window: by the
        desktop file's name on Wayland, by its StartupWMClass on X11."""
        if self.window is None:
            return False
        if MODE == "native":
            return self.window.get("app_id") == "org.garbolin.Garbolin"
        return self.window.get("window_properties", {}).get("class") == "Garbolin"

    def sway_window(self, name):
        for window in sway_windows():
            if window.get("pid") == self.process.pid and window.get("name") == name:
                return window
        return None

    def cell(self, row, column):
        return self.table.queryTable().getAccessibleAt(row, column).name

    def header(self, column):
        header = self.table.queryTable().getColumnHeader(column)
        return header.name if header is not None else None

    def reaches_row(self, code, seconds=5):
        """Whether the row of the code is selected within the time."""
        return wait_for(lambda: self.current_row() == code, seconds)

    def current_row(self):
        cells = self.table.queryTable()
        for row in range(256):
            state = cells.getAccessibleAt(row, 1).getState()
            if state.contains(pyatspi.STATE_FOCUSED):
                return row
        return None

    def status(self):
        bar = find(self.app, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR)
        return bar.name if bar is not None else None

    def click(self, accessible, button="left"):
        """Clicks the middle of a control through sway's seat cursor."""
        window = self.sway_window("Garbolin")
        if not check(window is not None, "the main window is in sway's tree"):
            return
        if MODE == "xwayland":
            # X11 windows know where they are on the screen.
            box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x, y = box.x + box.width // 2, box.y + box.height // 2
        else:
            # A Wayland surface knows only its own coordinates.
            box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            x = window["rect"]["x"] + window["window_rect"]["x"] + box.x + box.width // 2
            y = window["rect"]["y"] + window["window_rect"]["y"] + box.y + box.height // 2
        self.input.send("click %d %d %s" % (x, y, button))
        time.sleep(0.2)

    def button(self, name):
        return find(self.app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(10)


def clipboard():
    command = ["wl-paste", "--no-newline"] if MODE == "native" else ["xclip", "-o", "-selection",
                                                                     "clipboard"]
    return subprocess.run(command, capture_output=True, timeout=10).stdout.decode("utf-8", "replace")


def key_columns(program, keyboard_program):
    """Each layout's own key words and keys, and the second group active."""
    cases = [
        # layouts, group, Spanish window, {code: key text}
        # First, in a session where no window has had the focus yet: XWayland
        # learns the group only while one of its windows has the focus.
        ("us,es", 1, True, {241: "Ñ", 34: "Mayús+ 2"}),
        ("es", None, True, {241: "Ñ", 34: "Mayús+ 2", 8: "RETROCESO"}),
        ("de", None, False, {228: "Ä", 34: "Shift+ 2", 64: "AltGr+ Q"}),
        ("fr", None, False, {233: "É", 34: '"', 64: "AltGr+ À"}),
    ]
    for layouts, group, spanish, keys in cases:
        keyboard = Keyboard(keyboard_program, layouts)
        if group is not None:
            keyboard.send("group %d" % group)
        running = Program(program, keyboard)
        what = "%s%s" % (layouts, "" if group is None else " (group %d)" % group)
        if running.table is not None:
            check(running.header(1) == ("Carácter" if spanish else "Character"),
                  "%s: the window speaks %s: %r" % (what, "Spanish" if spanish else "English",
                                                    running.header(1)))
            for code, text in keys.items():
                got = running.cell(code, 2)
                check(got == text, "%s: code %d's key is %r, not %r" % (what, code, text, got))
        running.stop()
        keyboard.close()


def typing(program, keyboard_program):
    """Keys in a row, Copy, a dead key, a help bubble and Exit, on es."""
    keyboard = Keyboard(keyboard_program, "es")
    running = Program(program, keyboard)
    check(running.matches_menu_entry(), "the window matches the menu entry: %r"
          % {k: running.window.get(k) for k in ("app_id", "window_properties")}
          if running.window else None)
    if running.table is None:
        running.stop()
        keyboard.close()
        return
    keyboard.send("press AC10")
    check(running.reaches_row(241), "ñ selects code 241, not %r" % running.current_row())
    keyboard.send("down LFSH")
    keyboard.send("press AE02")
    keyboard.send("up LFSH")
    check(running.reaches_row(34), "Shift+2 then selects code 34, not %r"
          % running.current_row())

    copy = running.button("Copiar")
    if check(copy is not None, "the Copy button is there"):
        running.click(copy)
        # The selected cell and the row's end, as Copy writes them.
        text = wait_for(lambda: clipboard() == '"\t\r\n', 5)
        check(text, "Copy puts the selected character on the clipboard: %r" % clipboard())
    keyboard.send("press AD01")  # q: back to the grid with a key-down of its own
    before = running.status()

    # The dead acute, then e: é. The input method keeps the dead key's
    # press; its key-down is described all the same, by its release at the
    # latest.
    keyboard.send("press AC11")
    dead = wait_for(lambda: running.status() != before and running.status(), 2)
    check(dead and dead.startswith("Tecla Virtual"),
          "the dead key's key-down is described: %r (before: %r)" % (dead, before))
    keyboard.send("press AD03")
    check(running.reaches_row(233), "´ then e selects é (233), not %r"
          % running.current_row())
    after = wait_for(lambda: running.status() != dead and running.status(), 2)
    check(bool(after) and after.startswith("Tecla Virtual"),
          "then the e's key-down: %r" % after)

    # A help bubble, from the font list's context menu request.
    fonts = find(running.app, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)
    if check(fonts is not None, "the font list is there"):
        running.click(fonts, "right")
        bubble = wait_for(lambda: [w for w in sway_windows()
                                   if w.get("pid") == running.process.pid
                                   and w.get("name") != "Garbolin" and w.get("visible")], 5)
        if check(bool(bubble), "a help bubble opens"):
            check(bubble[0]["floating"], "the bubble floats above the main window: %r"
                  % bubble[0].get("name"))
            check(bubble[0].get("name") not in ("", "Form2", None),
                  "the bubble's window has a real name: %r" % bubble[0].get("name"))
            check(bubble[0].get("focused"), "the bubble has the keyboard")
            keyboard.send("press ESC")
            gone = wait_for(lambda: not [w for w in sway_windows()
                                         if w.get("pid") == running.process.pid
                                         and w.get("name") == bubble[0].get("name")], 5)
            check(gone, "Escape closes the bubble")

    exit_button = running.button("Salir")
    if check(exit_button is not None, "the Exit button is there"):
        running.click(exit_button)
        try:
            status = running.process.wait(10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "Exit ends the program with status 0, not %r" % status)
    running.stop()
    keyboard.close()


def main():
    signal.alarm(240)  # never hang the suite
    program, keyboard_program = sys.argv[1], sys.argv[2]
    # The accessibility bus and its registry up before any program starts,
    # so that every program finds them.
    check(wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, 30),
          "the accessibility registry answers")
    key_columns(program, keyboard_program)
    typing(program, keyboard_program)
    if failures:
        sys.exit(1)
    print("sway (%s): key columns of es, de, fr and us,es; typing, Copy, a dead key, a help "
          "bubble and Exit read right" % MODE)


if __name__ == "__main__":
    main()
