# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca against the program on a Spanish keyboard layout and checks what
it speaks (the SPEECH OUTPUT lines of its debug file), step by step: after
each key, the utterances expected, in their order, and none of those that
must not come. The steps: arriving in the table, rows read whole after
scrolls, a rectangle's extent, ñ copied and the status bar read, DEL's row,
the menu and its submenu, the preview hidden, the font list, a help bubble,
the About box and its language switch. GARBOLIN_ORCA_SHOW=1 prints what
was spoken at every step."""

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

    def step(self, needles, timeout=10, quiet=1.0):
        """The utterances since the last call, once every needle has been
        spoken in order (or the time is up) and nothing more for `quiet`
        seconds."""
        deadline = time.time() + timeout
        while time.time() < deadline and not in_order(self.lines()[self.seen:], needles)[0]:
            time.sleep(0.1)
        count, still = len(self.lines()), time.time()
        while time.time() - still < quiet and time.time() < deadline + quiet:
            time.sleep(0.1)
            if len(self.lines()) != count:
                count, still = len(self.lines()), time.time()
        spoken = self.lines()[self.seen:]
        self.seen += len(spoken)
        return spoken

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


def in_order(spoken, needles):
    """Whether the needles come in the utterances one after the other;
    the first one missing."""
    joined = "\n".join(spoken)
    position = 0
    for needle in needles:
        found = joined.find(needle, position)
        if found < 0:
            return False, needle
        position = found + len(needle)
    return True, None


def main():
    signal.alarm(170)  # never hang the suite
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
    print("orca: every step spoke what it should, in order")



def orca_status_bar():
    # Orca's status bar command: Orca (Insert) + Enter on the keypad, twice.
    xdotool("keydown", "Insert")
    xdotool("key", "--delay", "120", "KP_Enter", "KP_Enter")
    xdotool("keyup", "Insert")


def windows_shown(program_pid):
    return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program_pid)],
                              capture_output=True, text=True).stdout.split())


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True).stdout


# The steps: what is pressed, the utterances that must follow in this order,
# those that must not come, and a check of the program's state after it.
ROW_A = ["0097", "a.", "A.", "61.", "0110 0001.", "141.", "U+0061 LATIN SMALL LETTER A"]
STEPS = [
    ("arriving", None,
     ["Garbolin frame", "Tabla de caracteres", "0000", "NUL (Nulo)", "sin tecla", "00.",
      "0000 0000.", "0.", "U+0000"], []),
    ("a", ["a"], ROW_A, []),
    ("Home", ["Home"], ["0097"], []),
    ("ñ", ["ntilde"],
     ["0241", "ñ.", "Ñ.", "F1.", "1111 0001.", "361.", "U+00F1 LATIN SMALL LETTER N WITH TILDE"],
     []),
    ("Home", ["Home"], ["0241"], []),
    ("b", ["b"], ["0098", "b.", "B.", "62."], []),
    ("Home", ["Home"], ["0098"], []),
    # The row scrolled away and back is read whole, its character too.
    ("Up, to a row read before", ["Up"], ROW_A[:-1], []),
    ("Shift+Down", ["shift+Down"], ["0098", "filas 97 a 98, 1 columna"], []),
    ("Shift+Right", ["shift+Right"], ["filas 97 a 98, 2 columnas"], []),
    ("ñ again", ["ntilde"], ["0241", "ñ."], ["filas"]),
    ("Ctrl+F12 copies ñ", ["ctrl+F12"], [], ["0241"]),
    ("the status bar", "status", ["Tecla Virtual", "F12", "statusbar"], []),
    # DEL (Ctrl+Backspace) by its name, once, never a placeholder.
    ("DEL", ["ctrl+BackSpace"], ["0127", "DEL (Suprimir)", "7F.", "0111 1111.", "177.", "U+007F"],
     ["<control", "DEL (Suprimir)\nDEL", "sin definir"]),
    ("Return", ["Return"], ["0013", "CR (Retorno de carro)"], []),
    # The menu: named as a menu before its first item, never the frame.
    ("the menu", ["shift+F10"], ["Menú de la tabla", "menu", "¿Qué es esto?"], ["frame"]),
    ("Down", ["Down"], ["Ocultar vista previa"], []),
    ("Down", ["Down"], ["Copiar"], []),
    ("Down, the submenu's item", ["Down"], ["Seleccionar"], []),
    ("Right, into the submenu", ["Right"], ["Imprimibles"], ["frame"]),
    ("Down", ["Down"], ["Todo"], []),
    ("Left, back out", ["Left"], ["Seleccionar"], []),
    ("Down", ["Down"], ["Teclas muertas check box not checked"], []),
    ("Down, the last item with its key", ["Down"], ["Copiar carácter", "Ctrl+F12"], []),
    # Closed, back on the cell: not the window, the table and its size again.
    ("Escape", ["Escape"], ["0013"], ["frame", "Tabla de caracteres", "table with"]),
    ("the menu", ["shift+F10"], ["¿Qué es esto?"], []),
    ("Down", ["Down"], ["Ocultar vista previa"], []),
    ("Return hides the preview", ["Return"], ["0013"], ["frame"]),
    ("Down shows it again", ["Down"], ["0014"], []),
    # The font list says its font; the dropped list its entries.
    ("the font list", ["ctrl+Tab", "ctrl+Tab", "ctrl+Tab"], ["Fuente combo box", "."], []),
    ("Alt+Down", ["alt+Down"], ["List with"], []),
    ("Escape", ["Escape"], ["Fuente combo box"], []),
    ("F1", ["F1"], ["Despliega una lista con las fuentes instaladas", "dialog"], []),
    ("Escape", ["Escape"], ["combo box"], []),
]


def run(speech, window):
    show = bool(os.environ.get("GARBOLIN_ORCA_SHOW"))
    pid = int(subprocess.run(["xdotool", "getwindowpid", window], capture_output=True,
                             text=True).stdout.strip() or 0)
    for number, (name, keys, expected, forbidden) in enumerate(STEPS):
        if keys == "status":
            orca_status_bar()
        elif keys:
            for key in keys:
                xdotool("key", key)
                time.sleep(0.3)
        if keys is None and number == 0:
            spoken = speech.step(expected, timeout=20)
            if not in_order(spoken, expected)[0]:
                xdotool("windowactivate", "--sync", window)
                spoken += speech.step(expected, timeout=20)
        else:
            spoken = speech.step(expected)
        if show:
            print("STEP %s: %r" % (name, spoken), file=sys.stderr)
        found, missing = in_order(spoken, expected)
        check(found, "%s: %r not spoken in order: %r" % (name, missing, spoken))
        joined = "\n".join(spoken)
        for unwanted in forbidden:
            check(unwanted not in joined, "%s: %r spoken: %r" % (name, unwanted, spoken))
        if name == "Ctrl+F12 copies ñ":
            check(clipboard() == "ñ", "Ctrl+F12 copied %r" % clipboard())
        if name == "Return hides the preview":
            check(windows_shown(pid) == 1, "the preview is hidden")
        if name == "Down shows it again":
            check(windows_shown(pid) == 2, "the preview is shown again")
    about(speech)


def about(speech):
    # Ctrl+Tab on from the font list reaches About; Space opens the box,
    # Tab reaches its language switch, Space presses it. Orca says nothing
    # of a change of a focused button's name under this toolkit: back on the
    # switch, its new caption and the box's text in English are read.
    for _ in range(8):
        xdotool("key", "ctrl+Tab")
        if "Acerca de ..." in speech.wait_for("Acerca de ...", timeout=2):
            break
    xdotool("key", "space")
    opened = speech.step(["Acerca de Garbolin", "dialog", "OK push button"])
    check(in_order(opened, ["Acerca de Garbolin", "dialog", "OK push button"])[0],
          "the About box opens on OK: %r" % opened)
    xdotool("key", "Tab")
    switch = speech.step(["English", "push button"])
    check(in_order(switch, ["English", "push button"])[0], "the switch is read: %r" % switch)
    xdotool("key", "space")
    speech.step([], quiet=1.0)
    xdotool("key", "shift+Tab")
    speech.step(["OK push button"])
    xdotool("key", "Tab")
    switched = speech.step(["Castellano push button", "Welcome!"])
    check(in_order(switched, ["Castellano push button", "Welcome!"])[0],
          "the switch reads its new caption and the box's text: %r" % switched)
    if os.environ.get("GARBOLIN_ORCA_SHOW"):
        print("STEP About: %r %r %r" % (opened, switch, switched), file=sys.stderr)
    xdotool("key", "Escape")
    speech.wait_for("Acerca de ...", timeout=5)
    xdotool("key", "ctrl+Tab")
    back = speech.step(["Tabla de caracteres", "0014"])
    check(in_order(back, ["Tabla de caracteres", "0014"])[0],
          "back in the table, its current cell is read: %r" % back)


if __name__ == "__main__":
    main()
