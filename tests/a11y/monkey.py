#!/usr/bin/python3
"""A seeded monkey at the desktop's accessibility interface (AT-SPI): it runs
the real program and, for a bounded number of steps and time, presses at
random every control that offers an action — on screen or not, the hidden
chooser's buttons and menu items included —, types random texts into the
prompts and edit boxes, answers the dialogs and closes windows through the X
server (WM_DELETE_WINDOW, as a window manager's close box would).

After each step: at most one game window and at most one of the program's
prompts and message boxes are showing, and the program is alive
and answers on the accessibility bus. A quit the player asked for (the
chooser's "Quitter" or its close box) starts the program again.

A failure prints its seed and the command that replays it:
  tests/a11y/monkey.sh <torvelin> --seed <seed> --steps <n>
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402
import bus  # noqa: E402
from Xlib import X, display, error  # noqa: E402
from Xlib.protocol import event  # noqa: E402

CHOOSER = "Choisissez votre jeu."
GAMES = {
    "Torvélin (carré magique1)",
    "Torvélin (carré magique 2)",
    "Torvélin (Carre magique 3)",
    "Torvélin (Carré magique 4)",
    "Torvélin (Calculs croisés)",
    "La grille chiffrée",
}
PROMPT_TITLES = {"Initialisation", "Torvélin", "Torvelin"}
# The program's prompts and message boxes: one at a time.
ASKING_TITLES = PROMPT_TITLES | {"Avertissement", "Erreur", "Information", "Confirmation"}


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, binary, seed, log):
        self.binary = binary
        self.seed = seed
        self.rng = random.Random(seed)
        self.log_path = log
        self.process = None
        self.app = None
        self.controls = {}  # window title -> [(accessible, role)], for the lasting windows
        self.starts = 0
        self.windowless = 0  # steps in a row that found no window of the program
        self.counts = {"press": 0, "answer": 0, "type": 0, "close": 0, "restart": 0, "timeout": 0}
        self.x = display.Display()
        self.wm_protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.x.intern_atom("WM_DELETE_WINDOW")
        self.last = "start"

    # --- the program -------------------------------------------------------

    def launch(self):
        self.starts += 1
        self.windowless = 0
        log = open(self.log_path, "ab")
        log.write(f"--- start {self.starts}\n".encode())
        log.flush()
        self.process = subprocess.Popen([self.binary], stdout=log, stderr=log)
        log.close()
        self.app = None
        self.controls = {}
        for _ in range(600):
            if self.process.poll() is not None:
                raise Failure(f"the program ended at start with status {self.process.returncode}")
            self.app = self.find_app()
            if self.app is not None and self.windows():
                break
            time.sleep(0.1)
        else:
            raise Failure("the program never showed up on the accessibility bus")
        time.sleep(0.3)

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and a.name == bus.APPLICATION and a.get_process_id() == self.process.pid:
                    return a
            except GLib.Error:
                continue
        return None

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    # --- what is there -----------------------------------------------------

    def windows(self):
        """The program's top-level windows, as (accessible, title, showing)."""
        found = []
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is None:
                continue
            try:
                found.append((w, w.name, w.getState().contains(pyatspi.STATE_SHOWING)))
            except GLib.Error:
                continue
        return found

    def walk(self, node, depth=0, found=None):
        found = [] if found is None else found
        try:
            role = node.getRoleName()
            interfaces = node.get_interfaces()
            if "Action" in interfaces and node.queryAction().nActions > 0:
                found.append((node, role))
            elif "EditableText" in interfaces:
                found.append((node, role))
            if depth < 12:
                for i in range(node.childCount):
                    child = node.getChildAtIndex(i)
                    if child is not None:
                        self.walk(child, depth + 1, found)
        except GLib.Error:
            pass
        return found

    def controls_of(self, window, title):
        # The chooser, the games and the About window keep their controls for
        # the whole run; dialogs are new each time.
        if title in GAMES or title == CHOOSER or title.startswith("A propos"):
            if title not in self.controls:
                self.controls[title] = self.walk(window)
            return self.controls[title]
        return self.walk(window)

    # --- actions -------------------------------------------------------------

    def any_text(self):
        r = self.rng.random()
        if r < 0.45:
            return str(self.rng.randint(-5, 1100))
        if r < 0.6:
            return str(self.rng.randint(1, 16))
        if r < 0.7:
            return "".join(self.rng.choice("0123456789") for _ in range(self.rng.randint(200, 300)))
        if r < 0.8:
            return self.rng.choice(["", " ", "abc", "$FF", "-$1", "+10", " 12", "1 ", "*", "/", "%s%n", "<b>x</b>",
                                    "&Oui", "é€ß", "\U0001F600", "\u202e12", "1\r\n2", "\t5", "2147483648"])
        return "".join(chr(self.rng.randint(0x20, 0x2FF)) for _ in range(self.rng.randint(1, 300)))

    @staticmethod
    def editable(node):
        return "EditableText" in node.get_interfaces()

    def type_into(self, node, text):
        edit = node.queryEditableText()
        edit.deleteText(0, 100000)
        edit.insertText(0, text, len(text))
        self.counts["type"] += 1

    def press(self, node):
        acts = node.queryAction()
        names = [acts.getName(i) for i in range(acts.nActions)]
        if not names:  # gone since it was found
            return
        # Mostly what a click would do; now and then focus or the like.
        main = [i for i, name in enumerate(names) if name in ("Press", "ShowMenu", "Toggle")]
        i = self.rng.choice(main) if main and self.rng.random() < 0.85 else self.rng.randrange(len(names))
        self.last = f"action {names[i]!r} of {node.getRoleName()} {node.name!r}"
        try:
            acts.doAction(i)
        except GLib.Error:
            # A menu item whose handler opens a modal dialog answers only once
            # the dialog is closed; the program goes on meanwhile.
            self.counts["timeout"] += 1
        self.counts["press"] += 1

    def answer(self, window, title):
        controls = self.walk(window)
        edits = [c for c, _ in controls if self.editable(c)]
        buttons = [c for c, role in controls if role == "push button"]
        typed = ""
        if edits and self.rng.random() < 0.9:
            text = self.any_text()
            self.type_into(self.rng.choice(edits), text)
            typed = f"typed {text[:40]!r}, "
        if buttons:
            # OK mostly, so that the prompts do start games and fill cells.
            ok = [b for b in buttons if b.name in ("OK", "Oui")]
            b = self.rng.choice(ok) if ok and self.rng.random() < 0.7 else self.rng.choice(buttons)
            self.press(b)
        self.last = f"{typed}{self.last} in {title!r}"
        self.counts["answer"] += 1

    def close_a_window(self):
        root = self.x.screen().root
        candidates = []
        for w in root.query_tree().children:
            try:
                attrs = w.get_attributes()
                if attrs.map_state != X.IsViewable:
                    continue
                protocols = w.get_wm_protocols() or []
                if self.wm_delete in protocols:
                    candidates.append(w)
            except error.XError:
                continue
        if not candidates:
            return
        w = self.rng.choice(candidates)
        try:
            name = w.get_wm_name()
        except error.XError:
            name = "?"
        if name == CHOOSER and self.rng.random() < 0.7:
            return  # closing the chooser ends the program: now and then only
        self.last = f"closed the X window {name!r}"
        msg = event.ClientMessage(window=w, client_type=self.wm_protocols,
                                  data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(msg, event_mask=X.NoEventMask)
        self.x.flush()
        self.counts["close"] += 1

    def step(self):
        wins = self.windows()
        if not wins:
            # Between a quit and the program's end, or while it starts, it has
            # no window on the bus; check() tells a program that stays so.
            self.windowless += 1
            self.last = "found no window of the program"
            return
        self.windowless = 0
        shown = [(w, t) for w, t, s in wins if s]
        dialogs = [(w, t) for w, t in shown if t not in GAMES and t != CHOOSER and not t.startswith("A propos")]
        r = self.rng.random()
        if dialogs and r < 0.75:
            self.answer(*self.rng.choice(dialogs))
        elif r < 0.88 or not shown:
            # Any window, shown or not, then any of its controls.
            w, t, _ = self.rng.choice(wins)
            controls = self.controls_of(w, t)
            if not controls:
                return
            node, role = self.rng.choice(controls)
            if self.editable(node) and (self.rng.random() < 0.5 or "Action" not in node.get_interfaces()):
                text = self.any_text()
                self.last = f"typed {text[:40]!r} into {role} of {t!r}"
                self.type_into(node, text)
            else:
                self.press(node)
                self.last += f" in {t!r}"
        else:
            self.close_a_window()

    # --- checks ----------------------------------------------------------------

    def check(self, step):
        if self.process.poll() is not None:
            status = self.process.returncode
            if status == 0 and ("Quitter" in self.last or CHOOSER in self.last):
                self.counts["restart"] += 1
                self.launch()
                return
            raise Failure(f"the program ended with status {status} after {self.last}")
        # A loaded machine may miss one call's timeout; five in a row is no answer.
        for attempt in range(5):
            try:
                shown = [t for _, t, s in self.windows() if s]
                games = [t for t in shown if t in GAMES]
                asking = [t for t in shown if t in ASKING_TITLES]
                break
            except GLib.Error as e:
                # A program that ends as it is asked (after a quit, its last
                # window gone) leaves the bus first: its end is judged by its status.
                try:
                    self.process.wait(timeout=1)
                except subprocess.TimeoutExpired:
                    pass
                else:
                    return self.check(step)
                if attempt == 4:
                    raise Failure(f"the program does not answer on the accessibility bus after {self.last}: {e}")
        if self.windowless >= 40:
            raise Failure(f"the program has shown no window for {self.windowless} steps, yet it has not ended")
        if len(games) > 1:
            raise Failure(f"{len(games)} game windows are showing after {self.last}: {games}")
        if len(asking) > 1:
            raise Failure(f"{len(asking)} prompts or messages are showing after {self.last}: {asking}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--steps", type=int, default=300)
    parser.add_argument("--seconds", type=float, default=40)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 10**9)
    # Calls that a modal dialog holds up give up after a second, even while
    # the program is starting.
    Atspi.set_timeout(1000, 2000)

    log = tempfile.NamedTemporaryFile(prefix="torvelin-monkey-", suffix=".log", delete=False).name
    monkey = Monkey(args.binary, seed, log)
    step = 0
    started = time.monotonic()
    try:
        monkey.launch()
        while step < args.steps and time.monotonic() - started < args.seconds:
            step += 1
            t = time.monotonic()
            try:
                monkey.step()
            except (GLib.Error, NotImplementedError):
                pass  # a dialog closed under the monkey's hand; the check below tells
            time.sleep(0.15)  # a button's press is an animated click: 100 ms
            monkey.check(step)
            if os.environ.get("TORVELIN_MONKEY_TRACE"):
                print(f"{step:5d} {time.monotonic() - t:5.2f}s {monkey.last}", flush=True)
    except Failure as f:
        monkey.stop()
        print(f"monkey: seed {seed} failed at step {step}: {f}")
        with open(log, "rb") as output:
            lines = output.read().decode("utf-8", "replace").splitlines()
        tail = "\n".join(line for line in lines[-60:] if not line.startswith("--- start"))
        if tail.strip():
            print("monkey: the program's last output:\n" + tail)
        print(f"monkey: replay with: tests/a11y/monkey.sh {args.binary} --seed {seed} --steps {step}")
        sys.exit(1)
    monkey.stop()
    with open(log, "rb") as output:
        text = output.read().decode("utf-8", "replace")
    os.unlink(log)
    # Sanitizer reports end the program at once; a report at exit is a failure too.
    if "ERROR: AddressSanitizer" in text or "runtime error:" in text or "ERROR: LeakSanitizer" in text:
        print(f"monkey: seed {seed}: the sanitizers reported:\n{text[-6000:]}")
        sys.exit(1)
    c = monkey.counts
    print(f"monkey: seed {seed}: {step} steps in {time.monotonic() - started:.0f} s, {monkey.starts} start(s); "
          f"{c['press']} presses, {c['answer']} dialogs answered, {c['type']} texts typed, "
          f"{c['close']} windows closed, {c['restart']} quits restarted")


main()
