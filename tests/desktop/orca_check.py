# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca against the program on a Spanish keyboard layout and checks what
it would speak (the SPEECH OUTPUT lines of its debug file): arriving in the
table, typing ñ, the status bar command, a control character's row, the
help bubble of the font list, the About box, coming back to the table and
its menu."""

import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


class Speech:
    """What Orca has spoken so far. Its debug file is a terminal, which
    Python writes line by line (a plain file would reach the disk in
    blocks, long after the words were spoken); a thread drains it."""

    def __init__(self):
        self.master, slave = pty.openpty()
        self.path = os.ttyname(slave)
        self.slave = slave
        self.text = []
        self.lock = threading.Lock()
        self.seen = 0
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.text.append(chunk.decode("utf-8", errors="replace"))

    def lines(self):
        with self.lock:
            text = "".join(self.text)
        return re.findall(r"SPEECH OUTPUT: '(.*?)'", text)

    def wait_for(self, *needles, timeout=20):
        """Waits until every needle has been spoken since the last call;
        returns what was spoken meanwhile."""
        deadline = time.time() + timeout
        while True:
            spoken = self.lines()[self.seen:]
            joined = " ".join(spoken)
            if all(n in joined for n in needles) or time.time() > deadline:
                self.seen += len(spoken)
                return joined
            time.sleep(0.2)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False)


def main():
    signal.alarm(150)  # never hang the suite
    program_path, work = sys.argv[1], sys.argv[2]
    subprocess.run(["setxkbmap", "es"], check=True)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    speech = Speech()
    orca = program = None
    orca_log = open(os.path.join(work, "orca.log"), "w")
    try:
        # The screen reader runs first, as on a blind user's desktop.
        orca = subprocess.Popen(["orca", "--debug-file=" + speech.path,
                                 "-u", os.path.join(work, "orca-settings")],
                                stdout=orca_log, stderr=subprocess.STDOUT)
        started = ""
        for _ in range(40):
            started += speech.wait_for("Screen reader on", timeout=1)
            if "Screen reader on" in started or orca.poll() is not None:
                break
        check("Screen reader on" in started, "Orca started: %r" % started)
        if "Screen reader on" in started:
            program = subprocess.Popen([program_path], env=env)
            window = []
            for _ in range(100):
                window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                         str(program.pid)], capture_output=True,
                                        text=True).stdout.split()
                if window:
                    break
                time.sleep(0.1)
            check(bool(window), "the program shows a window")
            if window:
                run(speech, window[0])
    finally:
        for process in (program, orca):
            if process is not None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
    if failures:
        print("Orca spoke:\n  " + "\n  ".join(speech.lines()), file=sys.stderr)
        orca_log.close()
        with open(os.path.join(work, "orca.log"), encoding="utf-8", errors="replace") as log:
            said = [line for line in log.read().splitlines() if "dbind-WARNING" not in line
                    and line.strip()]
        print("Orca's own messages:\n  " + "\n  ".join(said[-20:]), file=sys.stderr)
        if os.environ.get("GARBOLIN_ORCA_DEBUG"):
            with open(os.environ["GARBOLIN_ORCA_DEBUG"], "w", encoding="utf-8") as out:
                out.write("".join(speech.text))
        sys.exit(1)
    print("orca: the table, ñ, the status bar, a control character, a help bubble "
          "and the About box are spoken")


def run(speech, window):
    # Arriving: the frame, the table's name and the current row, its empty
    # key cell included (the window manager gives the window the focus as
    # Orca starts, or the activation below does).
    needles = ("Garbolin frame", "Tabla de caracteres", "NUL (Nulo)", "sin tecla")
    arrived = speech.wait_for(*needles)
    if not all(n in arrived for n in needles):
        xdotool("windowactivate", "--sync", window)
        arrived += " " + speech.wait_for(*needles)
    for heard in needles:
        check(heard in arrived, "arriving, %r is spoken: %r" % (heard, arrived))

    # ñ on the Spanish layout: its row, its key and its Unicode name.
    xdotool("key", "ntilde")
    row = speech.wait_for("0241", "LATIN SMALL LETTER N WITH TILDE")
    for heard in ("0241", "ñ.", "Ñ.", "F1.", "1111 0001", "361",
                  "LATIN SMALL LETTER N WITH TILDE"):
        check(heard in row, "typing ñ, %r is spoken: %r" % (heard, row))

    # Orca's status bar command (Orca+Enter on the keypad, twice).
    xdotool("keydown", "Insert")
    xdotool("key", "--delay", "120", "KP_Enter", "KP_Enter")
    xdotool("keyup", "Insert")
    bar = speech.wait_for("statusbar")
    check("statusbar" in bar and "Presione una tecla" in bar,
          "the status bar is read: %r" % bar)

    # A control character's row, by its name.
    xdotool("key", "Return")
    control = speech.wait_for("CR (Retorno de carro)")
    check("0013" in control and "CR (Retorno de carro)" in control,
          "the row of CR is read by its name: %r" % control)

    # The font list's help bubble: Ctrl+Tab three times from the grid, F1.
    for _ in range(3):
        xdotool("key", "ctrl+Tab")
        time.sleep(0.3)
    xdotool("key", "F1")
    bubble = speech.wait_for("Despliega una lista", "dialog")
    check("Despliega una lista con las fuentes instaladas" in bubble and "dialog" in bubble,
          "the font list's bubble is a dialog named by its text: %r" % bubble)
    xdotool("key", "Escape")
    speech.wait_for("combo box", timeout=5)

    # The About box: Ctrl+Tab on from the font list reaches About, Space
    # opens it.
    for _ in range(8):
        xdotool("key", "ctrl+Tab")
        if "Acerca de ..." in speech.wait_for("Acerca de ...", timeout=2):
            break
    xdotool("key", "space")
    about = speech.wait_for("Acerca de Garbolin", "dialog", "OK push button")
    check("Acerca de Garbolin" in about and "dialog" in about,
          "the About box is a dialog named by its caption: %r" % about)
    check("OK push button" in about, "the About box's OK button has the focus: %r" % about)
    xdotool("key", "Escape")
    speech.wait_for("Acerca de ...", timeout=5)

    # Ctrl+Tab from About comes back to the table, and its current cell is
    # read: still CR's.
    xdotool("key", "ctrl+Tab")
    back = speech.wait_for("Tabla de caracteres", "CR (Retorno de carro)")
    check("Tabla de caracteres" in back and "CR (Retorno de carro)" in back,
          "back in the table, its current cell is read: %r" % back)

    # The table's menu opens on its first item; the dead-key item is read
    # as a check box with its state, before and after it is checked.
    def dead_key_item():
        xdotool("key", "shift+F10")
        menu = speech.wait_for("¿Qué es esto?")
        check("¿Qué es esto?" in menu, "the menu opens on its first item: %r" % menu)
        for _ in range(6):
            xdotool("key", "Down")
            item = speech.wait_for("Teclas muertas", timeout=2)
            if "Teclas muertas" in item:
                return item
        return ""

    item = dead_key_item()
    check("Teclas muertas" in item and "not checked" in item,
          "the dead-key item is read as not checked: %r" % item)
    xdotool("key", "Return")
    speech.wait_for("Tabla de caracteres", timeout=5)
    item = dead_key_item()
    check("Teclas muertas" in item and "checked" in item and "not checked" not in item,
          "the checked dead-key item is read as checked: %r" % item)
    xdotool("key", "Escape")


if __name__ == "__main__":
    main()
