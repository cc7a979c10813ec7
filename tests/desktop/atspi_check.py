# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessibility tree through AT-SPI: the program
as one application, the main window as a named frame, the named table with its header, its cells as its
children and a row's cells, the current cell after a key press (and
the events that told of it), the status bar's text and the preview's name."""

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


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def applications(pid):
    """The applications on the bus that belong to process pid."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                found.append(app)
        except Exception:
            continue
    return found


def loads_gtk_theme(pid):
    with open("/proc/%d/maps" % pid, encoding="utf-8", errors="replace") as maps:
        return "libqgtk3" in maps.read()


def main():
    signal.alarm(90)  # never hang the suite
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        run(program)
    finally:
        program.terminate()
        program.wait(10)
    if failures:
        sys.exit(1)
    print("atspi: the table, its cells, the current cell, the status bar and the preview read right")


def run(program):
    apps = []
    app = None
    table = None
    for _ in range(100):
        apps = applications(program.pid)
        for app in apps:
            table = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
            if table is not None:
                break
        if table is not None:
            break
        time.sleep(0.1)
    check(bool(apps), "the program is on the accessibility bus")
    # Once: GTK, which the toolkit's GTK theme starts, must not add an
    # empty application of its own, which a screen reader could take for
    # the program.
    check(len(apps) == 1, "the program is on the accessibility bus once: %r"
          % [(a.name, a.get_toolkit_name()) for a in apps])
    if "GNOME" in os.environ.get("XDG_CURRENT_DESKTOP", "").split(":"):
        check(loads_gtk_theme(program.pid), "the toolkit loaded its GTK 3 theme")
    check(table is not None, "the grid reads as a table")
    if table is None:
        return
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check(any(f is not None and f.getRole() == pyatspi.ROLE_FRAME and f.name == "Garbolin"
              for f in frames),
          "the main window is a frame named by its caption: %r"
          % [(f.getRoleName(), f.name) for f in frames if f])
    check(table.name == "Character table", "the table is named: %r" % table.name)
    # Its children are all its cells, the header's first, each at a place
    # of its own; those out of view are not showing.
    check(table.childCount == 6 * 257, "the table lists %d children" % table.childCount)
    far = table.getChildAtIndex(6 * 200 + 1)
    check(far is not None and not far.getState().contains(pyatspi.STATE_SHOWING),
          "a cell out of view is not showing")
    cells = table.queryTable()
    check(cells.nRows == 256, "256 rows, not %d" % cells.nRows)
    check(cells.nColumns == 6, "6 columns, not %d" % cells.nColumns)
    header = cells.getColumnHeader(1)
    check(header is not None and header.name == "Character",
          "column 1's header is 'Character', not %r" % (header.name if header else None))
    row = [cells.getAccessibleAt(65, c).name for c in range(6)]
    check(row[1] == "A" and row[3] == "41" and row[4] == "0100 0001" and row[5] == "101",
          "row 65 reads the cells of 'A': %r" % row)
    check(cells.getAccessibleAt(65, 1).getRole() == pyatspi.ROLE_TABLE_CELL, "cells are table cells")

    # A key press moves the current cell: the events tell of it, and the
    # tree reports it.
    events = []

    def listen(event):
        try:
            events.append((event.type, event.source.getRole(), event.source.name, event.detail1))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(
        listen, "object:state-changed:focused", "object:property-change:accessible-name",
        "object:selection-changed")
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                            capture_output=True, text=True).stdout.split()
    check(bool(window), "the program shows a window")

    def press():
        if window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
            subprocess.run(["xdotool", "key", "--window", window[0], "b"], check=False)
        return False

    GLib.timeout_add(500, press)
    GLib.timeout_add(3500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()

    current = cells.getAccessibleAt(98, 1)  # "b", code 98, in the character column
    state = current.getState()
    check(current.name == "b", "row 98's character cell reads 'b', not %r" % current.name)
    check(state.contains(pyatspi.STATE_FOCUSED), "the current cell is focused")
    check(state.contains(pyatspi.STATE_SELECTED), "the current cell is selected")
    check(not cells.getAccessibleAt(65, 1).getState().contains(pyatspi.STATE_FOCUSED),
          "the cell left behind is not focused")
    check(any(t.startswith("object:state-changed:focused") and role == pyatspi.ROLE_TABLE_CELL
              and name == "b" and detail == 1 for t, role, name, detail in events),
          "a focus event names the new current cell: %r" % events)

    bar = find(app, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR)
    check(bar is not None, "the status bar reads as a status bar")
    if bar is not None:
        check(bar.name == "Press any key", "the status bar reads %r" % bar.name)
        check(any(t.startswith("object:property-change:accessible-name")
                  and role == pyatspi.ROLE_STATUS_BAR for t, role, _, _ in events),
              "the status bar told of its new text")
    preview = find(app, lambda a: a.name == "b, LATIN SMALL LETTER B"
                   and a.getRole() != pyatspi.ROLE_FRAME)
    check(preview is not None, "the preview is named by its character and its Unicode name")
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check(any(f is not None and f.name == "b, LATIN SMALL LETTER B" for f in frames),
          "the preview's window is named by its character too: %r" % [f.name for f in frames if f])


if __name__ == "__main__":
    main()
