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


AQUA = bytes((0, 255, 255))


def native_bubble(running, keyboard):
    """Natively the font list's bubble is a popup of the main window, next
    to the font list: its text's aqua 300 pixels left of the window's right
    edge, 5 below its top (the compositor draws no frame round the window's
    content there). Escape closes it."""
    window = running.sway_window("Garbolin")
    x0 = window["rect"]["x"] + window["window_rect"]["x"]
    y0 = window["rect"]["y"] + window["window_rect"]["y"]
    x, y = x0 + window["window_rect"]["width"] - 300 + 20, y0 + 5 + 30

    def aqua_there():
        width, _, pixels = screen()
        return pixels[3 * (y * width + x):3 * (y * width + x) + 3] == AQUA
    check(wait_for(aqua_there, 5), "the bubble opens next to the font list, at %d,%d" % (x, y))
    keyboard.send("press ESC")
    check(wait_for(lambda: not aqua_there(), 5), "Escape closes the bubble")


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
        if MODE == "native":
            native_bubble(running, keyboard)
        else:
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


def screen():
    """The output's pixels: (width, height, RGB bytes)."""
    data = subprocess.run(["grim", "-t", "ppm", "-"], capture_output=True, timeout=10).stdout
    fields = data.split(maxsplit=4)  # P6, width, height, maximum, pixels
    return int(fields[1]), int(fields[2]), fields[4]


TEAL = bytes((0, 128, 128))


def teal_box(area):
    """The bounding box (left, top, right, bottom) of the preview's teal
    title strip and border within `area` of the screen, or None."""
    width, _, pixels = screen()
    left, top, right, bottom = area
    found = None
    for y in range(top, bottom):
        row = pixels[3 * (y * width + left):3 * (y * width + right)]
        # A run of teal as wide as the strip, not a single line.
        start = row.find(TEAL * 40)
        if start >= 0 and start % 3 == 0:
            end = start
            while row[end:end + 3] == TEAL:
                end += 3
            x0, x1 = left + start // 3, left + end // 3
            if found is None:
                found = [x0, y, x1, y]
            found[3] = y
    return tuple(found) if found else None


def preview(program, keyboard_program):
    """Natively: the preview beside the selected row when no pointer
    position is known, kept while a bubble has the focus and below it,
    closed by its close mark, back beside the pointer at the next key, and
    moved by its title strip."""
    keyboard = Keyboard(keyboard_program, "es")
    running = Program(program, keyboard)
    window = running.sway_window("Garbolin")
    if running.table is None or window is None:
        running.stop()
        keyboard.close()
        return
    x0 = window["rect"]["x"] + window["window_rect"]["x"]
    y0 = window["rect"]["y"] + window["window_rect"]["y"]
    area = (x0, y0, x0 + window["window_rect"]["width"], y0 + window["window_rect"]["height"])
    # The preview's own teal is that of the bubbles too: the upper part of
    # the window, where the bubbles open, is left out.
    keyboard.send("press AC10")
    time.sleep(0.3)
    box = teal_box(area)
    cell = running.table.queryTable().getAccessibleAt(241, 1).queryComponent().getExtents(
        pyatspi.WINDOW_COORDS)
    row_top, row_bottom = y0 + cell.y, y0 + cell.y + cell.height
    if not check(box is not None, "the preview shows within the main window"):
        running.stop()
        keyboard.close()
        return
    check(box[3] < row_top or box[1] > row_bottom,
          "the preview %r leaves the selected row (%d to %d) in view" % (box, row_top, row_bottom))

    # A bubble takes the focus; the preview stays, below it.
    fonts = find(running.app, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)
    running.click(fonts, "right")
    # The bubble next to the font list (a popup of the main window).
    b = {"x": area[2] - 300, "y": area[1] + 5, "width": fonts.queryComponent().getExtents(
        pyatspi.WINDOW_COORDS).width + 50, "height": 48}
    width, _, pixels = screen()
    at = 3 * ((b["y"] + 30) * width + b["x"] + 20)
    if check(wait_for(lambda: screen()[2][at:at + 3] == AQUA, 5), "a help bubble opens"):
        time.sleep(0.3)
        strip = teal_box((box[0], box[1], box[0] + 40, box[1] + 3))
        check(strip is not None, "the preview stays while the bubble is open")
        overlap = (max(b["x"], box[0]), max(b["y"], box[1]), min(b["x"] + b["width"], box[2]),
                   min(b["y"] + b["height"], box[3]))
        if overlap[0] < overlap[2] and overlap[1] < overlap[3]:
            width, _, pixels = screen()
            x, y = (overlap[0] + overlap[2]) // 2, (overlap[1] + overlap[3]) // 2
            pixel = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
            check(pixel != bytes((255, 255, 255)), "the bubble is above the preview at %d,%d"
                  % (x, y))
        keyboard.send("press ESC")
        time.sleep(0.3)

    # The close mark at the strip's right end.
    close_x, close_y = box[2] - 7, box[1] + 6
    keyboard.send("click %d %d" % (close_x, close_y))
    time.sleep(0.3)
    check(teal_box(area) is None, "the close mark closes the preview")
    keyboard.send("press AD01")
    time.sleep(0.3)
    again = teal_box(area)
    if check(again is not None, "the next key shows the preview again"):
        # Beside the pointer, or beside the selected cell where that would
        # hide the row.
        cell = running.table.queryTable().getAccessibleAt(running.current_row(), 1)
        cell = cell.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        places = (min(close_x + 100, area[2] - (box[2] - box[0])), x0 + cell.x + cell.width + 8)
        check(any(abs(again[0] - x) <= 3 for x in places),
              "the preview is back beside the pointer or the cell (%r): %r" % (places, again))
        keyboard.send("drag %d %d %d %d" % (again[0] + 20, again[1] + 5, again[0] - 40,
                                            again[1] + 45))
        time.sleep(0.3)
        moved = teal_box(area)
        check(moved is not None and abs(moved[0] - (again[0] - 60)) <= 3
              and abs(moved[1] - (again[1] + 40)) <= 3,
              "a drag on its title strip moves the preview by (-60, 40): %r to %r"
              % (again, moved))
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
    if MODE == "native":
        preview(program, keyboard_program)
    if failures:
        sys.exit(1)
    print("sway (%s): key columns of es, de, fr and us,es; typing, Copy, a dead key, a help "
          "bubble and Exit read right" % MODE)


if __name__ == "__main__":
    main()
