"""What the players share: finding the program, its windows and controls on
the accessibility bus (AT-SPI), by role, name and state."""
import re
import sys
import time

import pyatspi

# The program's name on the bus, as its desktop entry names it.
APPLICATION = "Torvélin"


def wait_until(found, seconds=60):
    """What found() gives once it gives something, else its last answer
    after that many seconds: a loaded machine may take seconds to answer,
    so the bound is only for what never comes."""
    deadline = time.monotonic() + seconds
    while True:
        result = found()
        if result or time.monotonic() >= deadline:
            return result
        time.sleep(0.05)


def application():
    def named():
        return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == APPLICATION), None)
    app = wait_until(named)
    if app is None:
        sys.exit("player: the program never showed up on the accessibility bus")
    return app


def find_all(node, wanted, found=None, depth=0):
    found = [] if found is None else found
    if wanted(node):
        found.append(node)
    if depth < 10:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                find_all(child, wanted, found, depth + 1)
    return found


def button(node, name):
    hits = find_all(node, lambda n: n.getRoleName() == "push button" and n.name == name)
    if not hits:
        sys.exit(f"player: no button {name!r}")
    return hits[0]


def press(node):
    node.queryAction().doAction(0)


def windows(wanted=lambda w: True):
    """The program's windows on screen that satisfy wanted."""
    app = application()
    found = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getState().contains(pyatspi.STATE_SHOWING) and wanted(w):
            found.append(w)
    return found


def showing(title):
    return windows(lambda w: w.name == title)


def wait_for_window(wanted, what):
    def one():
        found = windows(wanted)
        return found[0] if len(found) == 1 else None
    window = wait_until(one)
    if window is None:
        sys.exit(f"player: expected one window {what}, found {len(windows(wanted))}")
    return window


def wait_for(title):
    return wait_for_window(lambda w: w.name == title, repr(title))


def wait_gone(title):
    if not wait_until(lambda: not showing(title)):
        sys.exit(f"player: {title!r} stays open")


def labels(window):
    return [n.name for n in find_all(window, lambda n: n.getRoleName() == "label")]


# A cell's accessible name: "ligne 5, colonne 7, 8 multiplié par 5, à remplir, vide";
# an operation is said in words: "ligne 1, colonne 2, opération donnée, moins".
CELL = re.compile(r"^ligne (\d+), colonne (\d+)(?:, (\d+) multiplié par (\d+))?, ([^,]+)(?:, (.*))?$")
OPERATIONS = {"plus": "+", "moins": "-", "multiplié par": "*", "divisé par": "/"}


class Cell:
    def __init__(self, node):
        self.node = node
        m = CELL.match(node.name)
        if not m:
            sys.exit(f"player: a cell is named {node.name!r}")
        self.row, self.col = int(m.group(1)), int(m.group(2))
        self.factors = (int(m.group(3)), int(m.group(4))) if m.group(3) else None
        self.kind = m.group(5)
        held = m.group(6)
        self.value = None if held in (None, "vide") else OPERATIONS.get(held, held)

    @property
    def to_fill(self):
        return "à remplir" in self.kind


def cells(window):
    """Cells by (row, column), from their accessible names."""
    found = find_all(window, lambda n: n.getRoleName() == "push button" and n.name.startswith("ligne "))
    return {(c.row, c.col): c for c in map(Cell, found)}


def answer_box(dialog, text):
    """Types text into a prompt through its editable text and presses OK."""
    edit = find_all(dialog, lambda n: n.getRoleName() == "text")[0].queryEditableText()
    edit.deleteText(0, 1000)
    edit.insertText(0, text, len(text))
    press(button(dialog, "OK"))


def calculate(a, op, b):
    """a op b as the crossed grids count: whole numbers, exact division only."""
    if op == "+":
        return a + b
    if op == "-":
        return a - b
    if op == "*":
        return a * b
    return a // b if b and a % b == 0 else None
