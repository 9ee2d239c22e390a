# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, the screen reader, says while a person works Tavlor by the keyboard alone.

Started by atspi-session.sh inside a private X server and session bus. It starts the
accessibility bus, Orca (speaking through speech-dispatcher's dummy output, its every phrase
logged to its debug file) and the program; then, row by row, it gives the focus, presses keys
as a person would (through the X server, as Orca hears them), and reads what Orca said. Each
row names the words a listener must hear. On failure it prints what Orca said instead.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

import pyatspi
from gi.repository import Atspi

from screen_reader import (CALL_TIMEOUT_MS, STARTUP_TIMEOUT, Failure, Session, text_of, wait_for,
                           wait_for_program)

PROGRAM, LAUNCHER = sys.argv[1], sys.argv[2]
SPEECH_TIMEOUT = 20

KEYSYMS = {"Tab": 0xFF09, "Right": 0xFF53, "Left": 0xFF51, "Up": 0xFF52, "Down": 0xFF54,
           "Home": 0xFF50, "End": 0xFF57, "Return": 0xFF0D, "Escape": 0xFF1B, "F10": 0xFFC7,
           "BackSpace": 0xFF08, "space": 0x20, "Page_Up": 0xFF55}
# Modifier keys by their key codes on the X server's default keymap.
MODIFIERS = {"shift": 50, "ctrl": 37, "alt": 64}


def press(chord):
    """Presses a key or a chord ("alt+f", "shift+Tab") as a keyboard does, through the server."""
    *mods, key = chord.split("+")
    sym = KEYSYMS.get(key, ord(key) if len(key) == 1 else None)
    if sym is None:
        raise Failure("no key named %r" % key)
    for m in mods:
        pyatspi.Registry.generateKeyboardEvent(MODIFIERS[m], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(sym, None, pyatspi.KEY_SYM)
    for m in reversed(mods):
        pyatspi.Registry.generateKeyboardEvent(MODIFIERS[m], None, pyatspi.KEY_RELEASE)
    time.sleep(0.15)


class Orca:
    """Orca's speech, read from its debug log as Orca writes it.

    Orca buffers its log file, so phrases can sit unwritten while it idles; written to a
    terminal, it writes each line at once. The log therefore goes to a pseudo-terminal of
    this test, read by a thread into memory.
    """

    LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")

    def __init__(self):
        self._master, slave = os.openpty()
        tty.setraw(slave)  # every byte as written, no echo or line-ending translation
        self.path = os.ttyname(slave)
        self._slave = slave
        self._text = []
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self._lock:
                self._text.append(chunk.decode("utf-8", "replace"))

    def _lines(self):
        with self._lock:
            return "".join(self._text).splitlines()

    def lines(self):
        """Where the log stands now: what is said from here on is news."""
        return len(self._lines())

    def heard_since(self, mark):
        return [m.group(1) for m in map(self.LINE.search, self._lines()[mark:]) if m]

    def expect(self, mark, words, what):
        """Waits until every word has been said; a tuple of words is said when any one is."""
        def said(word, spoken):
            if isinstance(word, tuple):
                return any(said(w, spoken) for w in word)
            return word.lower() in spoken

        def heard():
            spoken = " | ".join(self.heard_since(mark)).lower()
            return all(said(w, spoken) for w in words)
        try:
            wait_for("Orca to say %s after %s" % (words, what), heard, SPEECH_TIMEOUT)
        except Failure:
            raise Failure("after %s Orca said %r; expected to hear %r"
                          % (what, self.heard_since(mark), words))


def orca_version():
    """Orca's major version: 43 on Debian 12, 48 on Debian 13."""
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", out)
    return int(found.group(1)) if found else 0


# Where Orca 48 (Debian 13's) words the same thing otherwise, the words it says instead: a
# button without "push"; a dialog by its description alone, without its other labels; and the
# return to the main window by the window or by the focused control, as the events come.
NEWER_ORCA_WORDS = {
    "the calculator closed": [("Tavlor panel", "Focus distance in feet slider")],
    "the donation window": ["Donate... button"],
    "About": ["About Tavlor dialog", "depth of field calculator, v. "],
    "About closed": [("Tavlor panel", "Focus distance in feet slider")],
}


def main():
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    newer_orca = orca_version() >= 48
    s = Session()
    home = tempfile.mkdtemp(prefix="tavlor-orca-")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    # Speech goes to speech-dispatcher's dummy output: no sound card is needed, and Orca logs
    # each phrase as it hands it over.
    os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
    with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    orca = Orca()
    # The photo the last row opens, written by the test's own fixture writer; typed into the
    # file dialog key by key, so its path holds only keys that need no Shift.
    writer = os.environ.get("TAVLOR_PHOTO_FIXTURE")
    photo_dir = "/tmp/tavlororca%d" % os.getpid()
    photo = os.path.join(photo_dir, "dsc.jpg")
    if writer:
        os.makedirs(photo_dir, exist_ok=True)
        subprocess.run([writer, photo], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    try:
        s.start([LAUNCHER, "--launch-immediately"], env)
        reader = s.start(["orca", "--debug-file=" + orca.path], env)

        def orca_up():
            if reader.poll() is not None:
                # Orca will not start beside another Orca of the same user, anywhere on the
                # machine (a developer's own desktop screen reader, say).
                raise Failure("Orca ended at start with code %s; its output:\n%s"
                              % (reader.returncode, s.program_output()))
            # "Screen reader on.", in Orca's own language: its first words once it is up.
            return bool(orca.heard_since(0))
        wait_for("Orca to start speaking", orca_up, STARTUP_TIMEOUT)

        # Started as a person starts it: accessibility comes on because a screen reader runs.
        program = s.start([PROGRAM], dict(env, QT_QPA_PLATFORM="xcb"))
        if os.environ.get("TAVLOR_ORCA_LANGUAGE") == "fr":
            wait_for_program(s, program, "Distance hyperfocale", "Premier plan net")
        else:
            wait_for_program(s, program)

        def splash_gone():
            for acc in s.app:
                if acc is not None and acc.getRole() == pyatspi.ROLE_DIALOG \
                        and acc.getState().contains(pyatspi.STATE_SHOWING):
                    return False
            return True
        wait_for("the start-up splash to time out", splash_gone)

        def focus(role, name):
            return lambda: s.focus(s.control(role, name), name)

        def type_focal(text):
            def run():
                s.focus(s.find("the focal length's text field",
                               lambda a: a.getRole() == pyatspi.ROLE_TEXT,
                               s.labelled(pyatspi.ROLE_COMBO_BOX, "Focal")), "the focal length field")
                press("End")
                for _ in range(6):
                    press("BackSpace")
                for c in text:
                    press(c)
                wait_for("the focal box to read %s" % text, lambda: text_of(s.result("24x36 equivalent focal length")) != "")
            return run

        def dialog_named(name):
            def check():
                wait_for("a dialog named %r on the bus" % name, lambda: any(
                    acc is not None and acc.getRole() == pyatspi.ROLE_DIALOG and acc.name == name
                    and acc.getState().contains(pyatspi.STATE_SHOWING) for acc in s.app))
            return check

        dial = focus(pyatspi.ROLE_SLIDER, "Aperture dial")
        # (what, the focus it starts from, keys, words a listener must hear). Each row goes on
        # from the state the row before it left: focus at 8 m, f/4.5, 50 mm at the start.
        rows = [
            ("the first Alt+F after start", dial, ["alt+f"], ["A propos de Tavlor"]),
            ("Escape twice", None, ["Escape", "Escape"], ["Aperture dial slider"]),
            ("Tab to the distance slider", None, ["Tab"], ["Focus distance in metres slider 8.0"]),
            ("Right on the distance slider", None, ["Right"],
             ["8.1", "near 5.64 metres", "far 14.4 metres", "depth 8.76 metres"]),
            ("Right on the aperture dial", None, ["shift+Tab", "Right"],
             ["f/4", "near 5.83 metres", "far 13.25 metres"]),
            # The planner beside the window, by the keyboard: each section says its new answer,
            # in words, once the typing stops.
            ("the planner by Ctrl+Shift+P", None, ["ctrl+shift+p"], ["Planner dialog", "Nearest sharp distance"]),
            ("the limits typed into the planner", None,
             ["ctrl+a", "1", ".", "5", "Tab", "ctrl+a", "i", "n", "f"],
             ["focus at 3.0 metres", "aperture f/27.8", "near 1.5 metres", "far infinity"]),
            ("a background distance typed into the planner", None, ["Tab", "Tab", "ctrl+a", "2", "0"],
             ["Background blur 45.9 micrometres", "percent of the frame", "times the CoC"]),
            ("the planner closed", None, ["Escape"], []),
            # Here no window manager gives the focus back to the main window.
            ("the main window again", dial, [], []),
            # The close-up window says its answer once the typing stops: at f/4, 1:2.
            ("the close-up window by Ctrl+Shift+M", None, ["ctrl+shift+m"], ["Close-up dialog", "Magnification"]),
            ("a magnification typed into the close-up window", None, ["ctrl+a", "0", ".", "5"],
             ["working f-number f/6.0", "depth of field 1.44 millimetres"]),
            ("the close-up window closed", None, ["Escape"], []),
            ("the main window once more", dial, [], []),
            # The Compare window: B's figures said once the typing stops, and after a match the
            # new value and what it gives. A is the main window as the rows above left it.
            ("the Compare window by Ctrl+Shift+C", None, ["ctrl+shift+c"], ["Compare dialog", "Camera", "combo box"]),
            ("a focal length typed into B", None, ["Tab", "ctrl+a", "3", "3"],
             ["B focal length", "B, near 4.28 metres", "far 75.39 metres", "background blur"]),
            ("Same depth of field by the keyboard", None, ["Tab"] * 5 + ["space"],
             ["Same depth of field: B aperture f/1.", "near 5.83 metres", "far 13.25 metres"]),
            ("the Compare window closed", None, ["Escape"], []),
            ("the main window after the comparison", dial, [], []),
            ("a zoom range typed", type_focal("24-70"), [], []),
            ("Right on the zoom slider", focus(pyatspi.ROLE_SLIDER, "Focal length within the zoom range, in millimetres"),
             ["Right"], ["25 millimetres", "near 3.17 metres", "far infinity"]),
            ("Space on a toggle", focus(pyatspi.ROLE_CHECK_BOX, "Realtime Blur"), ["space"], ["not checked"]),
            ("the paging buttons", focus(pyatspi.ROLE_PUSH_BUTTON, "Next page"), [],
             ["Next page", "page 1 of 2"]),
            ("Space on Next page", None, ["space"], ["Previous page", "page 2 of 2"]),
            ("F10", None, ["F10"], ["A propos de Tavlor"]),
            ("the Tools menu by Alt+T", None, ["Escape", "Escape", "alt+t"], ["Go to hyperfocal"]),
            ("Distances in feet read as a check box", None, ["Down", "Down", "Down", "Down"],
             ["Distances in feet", "check box", "not checked"]),
            ("feet chosen", None, ["Return"], []),
            ("Right on the distance slider in feet", focus(pyatspi.ROLE_SLIDER, "Focus distance in feet"),
             ["Right"], ["Focus distance in feet slider", "focus 26.9 feet", "near", "far infinity"]),
            ("the distance box", None, ["alt+t", "s"], ["Set distance", "Focus distance in feet"]),
            ("a distance typed in the box", None, ["End"] + ["BackSpace"] * 8 + ["2", "0", "Return"],
             ["focus 20.0 feet", "near 9 feet 3 inches", "far infinity"]),
            ("the CoC calculator", None, ["alt+t", "c", "c", "Return"],
             ["CoC calculator", "Height in millimetres"]),
            ("the calculator's next field", None, ["Tab"], ["Width in millimetres"]),
            ("the calculator closed", None, ["Escape"], ["Tavlor panel frame"]),
            ("the donation window", None, ["alt+f", "d"], ["Donate... push button"]),
            ("the donation window's name", dialog_named("Donate"), [], []),
            ("About", None, ["Escape", "alt+f", "a"],
             ["About Tavlor dialog", "The Tavlor developers and contributors", "depth of field calculator, v. "]),
            ("About closed", None, ["Escape"], ["Tavlor panel frame"]),
        ]
        # Last, since a photo sets the camera, the lens and the distance: opened from the menu's
        # shortcut by the keyboard, the Photo window says what it read and what the main window
        # took once the photo has been read.
        if writer:
            rows.append(("the photo file dialog by Ctrl+Shift+O", None, ["ctrl+shift+o"], ["Open photo dialog"]))
            rows.append(("a photo's path typed into the file dialog", None, list(photo) + ["Return"],
                         ["Photo: dsc.jpg dialog", "File dsc.jpg, Camera SONY ILCE-7M3", "Camera Sony A7 III / A7C",
                          "Focal length 85 millimetres", "Aperture f/1.8", "Focus distance 10.5 feet"]))
        # In French (the desktop's language, as LANG and LANGUAGE give it), a shorter round in
        # the program's French words: the distance slider and its answer, the planner's opening.
        if os.environ.get("TAVLOR_ORCA_LANGUAGE") == "fr":
            rows = [
                ("Tab to the distance slider", focus(pyatspi.ROLE_SLIDER, "Bague d\u2019ouverture"), ["Tab"],
                 ["Distance de mise au point en mètres"]),
                ("Right on the distance slider", None, ["Right"],
                 ["premier plan net 5,64 mètres", "dernier plan net 14,4 mètres", "profondeur 8,76 mètres"]),
                ("the planner by Ctrl+Shift+P", None, ["ctrl+shift+p"], ["Planificateur", "Distance nette la plus proche"]),
                ("the limits typed into the planner", None,
                 ["ctrl+a", "1", ",", "5", "Tab", "ctrl+a", "i", "n", "f"],
                 ["mise au point à 3 mètres", "ouverture f/27,8", "limite proche 1,5 mètres", "limite lointaine infini"]),
                ("the planner closed", None, ["Escape"], []),
            ]
        for what, start, keys, words in rows:
            if newer_orca:
                words = NEWER_ORCA_WORDS.get(what, words)
            if start:
                start()
            mark = orca.lines()
            for k in keys:
                press(k)
            if words:
                orca.expect(mark, words, what)
            else:
                time.sleep(1)
            print("ok: %s: %s" % (what, " | ".join(orca.heard_since(mark))))
        if program.poll() is not None:
            raise Failure("the program ended during the rows, code %s" % program.returncode)
        return 0
    except Failure as e:
        print("FAIL:", e)
        print("Everything Orca said:\n  " + "\n  ".join(orca.heard_since(0)))
        print("Program output:\n" + s.program_output())
        return 1
    finally:
        s.close()
        if os.path.isdir(photo_dir):
            shutil.rmtree(photo_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
