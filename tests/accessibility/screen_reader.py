# SPDX-License-Identifier: GPL-3.0-or-later
"""Tavlor as a screen reader meets it: the real program, read and driven over the AT-SPI bus.

Started by atspi-session.sh inside a private X server and session bus. It starts the
accessibility bus and the program, then, through the bus only: reads every result with its
caption and the text the window shows, switches a toggle with Space, moves the focus distance
with the arrow keys, types a focal length, and closes the About box with Escape. Every wait is
bounded; on failure it prints what it saw. The processes it started end with it.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

PROGRAM, LAUNCHER = sys.argv[1], sys.argv[2]
STARTUP_TIMEOUT = 120  # the sanitizer build starts slowly
STEP_TIMEOUT = 20
CALL_TIMEOUT_MS = 10000  # no call on the bus waits longer

KEY_SPACE, KEY_RIGHT, KEY_PAGE_DOWN = 0x20, 0xFF53, 0xFF56
KEY_END, KEY_BACKSPACE, KEY_ESCAPE = 0xFF57, 0xFF08, 0xFF1B

# The window's texts in its start state: the first profile (a 24 x 36 format), 50 mm, f/4.5,
# focus at 8 m. Caption (as assistive technology names the result), the text shown, and the
# name a screen reader says: the caption, then the text with its units and signs in words.
START_TEXTS = [
    ("Near limit of sharpness", "5.59m", "5.59 metres"),
    ("Focus distance", "8.0m", "8.0 metres"),
    ("Far limit of sharpness", "14.08m", "14.08 metres"),
    ("Depth of field", "8.5m", "8.5 metres"),
    ("Hyperfocal distance", "18.52m", "18.52 metres"),
    ("Depth in front of the subject", "2.41m (28%)", "2.41 metres (28%)"),
    ("Depth behind the subject", "6.08m (72%)", "6.08 metres (72%)"),
    ("24x36 equivalent focal length", "Equ.: \u00b150mm", "about 50 millimetres"),
    ("Crop factor", "Crop Factor : x1", "x1"),
    ("Angles of view", "46.8\u00b0 (27\u00b0 - 39.6\u00b0 )",
     "diagonal 46.8 degrees, vertical 27 degrees, horizontal 39.6 degrees"),
    ("Circle of confusion", "0.03mm", "0.03 millimetres"),
    ("Real frame", "Real frame : 3.84m x 5.76m", "3.84 metres by 5.76 metres"),
    ("Camera information", "Model : Full Frame 36 x 24\nFormat : 24 x 36 mm\nPixels Size : --\n"
                           "Definition : --\nPhotosites : --\n",
     "Model : Full Frame 36 by 24, Format : 24 by 36 millimetres, Pixels Size : --, "
     "Definition : --, Photosites : --"),
]


class Failure(Exception):
    pass


def pump():
    """Lets the bus deliver pending events to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns something true, at most timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        pump()
        try:
            value = probe()
            if value:
                return value
        except Failure:
            raise
        except Exception as e:  # objects come and go while the program works
            last_error = e
        time.sleep(0.1)
    raise Failure("timed out after %g s waiting for %s%s"
                  % (timeout, what, " (last error: %s)" % last_error if last_error else ""))


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def describe(root):
    out = []
    for acc in walk(root):
        try:
            extra = ""
            try:
                extra = " text=%r" % text_of(acc)
            except NotImplementedError:
                pass
            try:
                extra += " value=%s" % acc.queryValue().currentValue
            except NotImplementedError:
                pass
            states = [pyatspi.stateToString(s) for s in acc.getState().getStates()
                      if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED, pyatspi.STATE_SHOWING)]
            if acc.getRoleName() not in ("list item", "menu item"):
                out.append("  %s %r%s %s" % (acc.getRoleName(), acc.name, extra, states))
        except Exception as e:
            out.append("  <gone: %s>" % e)
    return "\n".join(out)


class Session:
    def __init__(self):
        self.log = tempfile.NamedTemporaryFile(prefix="tavlor-", suffix=".log", delete=False)
        self.processes = []
        self.events = []
        self.app = None

    def start(self, argv, env):
        p = subprocess.Popen(argv, env=env, stdout=self.log, stderr=subprocess.STDOUT,
                             start_new_session=True)
        self.processes.append(p)
        return p

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
        for p in reversed(self.processes):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()

    def close(self):
        """Ends what the session started and removes its log."""
        self.stop()
        os.unlink(self.log.name)

    def program_output(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read()[-4000:]

    def on_event(self, event):
        try:
            self.events.append((event.type, event.source.name))
        except Exception:
            self.events.append((event.type, None))

    # -- finding things ------------------------------------------------------------------

    def window(self):
        for acc in self.app:
            if acc is not None and acc.getRole() == pyatspi.ROLE_FRAME:
                return acc
        raise Failure("no main window on the bus")

    def find(self, what, pred, root=None):
        for acc in walk(root or self.window()):
            try:
                if pred(acc):
                    return acc
            except Exception:
                pass
        raise Failure("not on the bus: " + what)

    def result(self, caption):
        return self.find("the result " + caption,
                         lambda a: a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_LINK)
                         and (a.name == caption or a.name.startswith(caption + ": ")))

    def control(self, role, name):
        return self.find("%s %r" % (role, name), lambda a: a.getRole() == role and a.name == name)

    def labelled(self, role, caption):
        """The control a caption label names, as a screen reader pairs them."""
        def is_labelled(a):
            if a.getRole() != role:
                return False
            for r in a.getRelationSet():
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    if any(r.getTarget(i).name == caption for i in range(r.getNTargets())):
                        return True
            return False
        return self.find("%s labelled %r" % (role, caption), is_labelled)

    # -- acting ---------------------------------------------------------------------------

    def key(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    def focus(self, acc, what):
        acc.queryComponent().grabFocus()
        wait_for(what + " to have the keyboard focus",
                 lambda: acc.getState().contains(pyatspi.STATE_FOCUSED))

    def expect_result(self, caption, shown, said=None):
        """The result shows its text through its text interface and says it in its name."""
        acc = self.result(caption)
        def reads():
            return text_of(acc) == shown and (said is None or acc.name == caption + ": " + said)
        wait_for("%s to read %r (it reads %r, named %r)" % (caption, shown, text_of(acc), acc.name),
                 reads)
        return acc


def open_program(s):
    """Starts the accessibility bus and the program in session `s`, and waits until the program
    is on the bus with its first results. Returns the program's process."""
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    env = dict(os.environ)
    s.start([LAUNCHER, "--launch-immediately"], env)
    # Qt asks the accessibility bus whether a screen reader is on; this says yes at once.
    app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = s.start([PROGRAM], app_env)
    wait_for_program(s, program)
    return program


def wait_for_program(s, program, hyperfocal="Hyperfocal distance", near="Near limit of sharpness"):
    """Waits until the started program is on the bus with its first results (the two results
    named as the program's language names them)."""
    desktop = pyatspi.Registry.getDesktop(0)

    def tavlor_ready():
        if program.poll() is not None:
            raise Failure("the program ended at start with code %s" % program.returncode)
        for app in desktop:
            if app is not None and app.name == "Tavlor":
                s.app = app
                return s.window() and s.result(hyperfocal).queryText().characterCount > 0 \
                    and text_of(s.result(near)) != "Sans_titre"
        return False
    wait_for("the program on the accessibility bus with its first results", tavlor_ready,
             STARTUP_TIMEOUT)


def main():
    s = Session()
    try:
        program = open_program(s)

        for kind in ("object:text-changed", "object:property-change:accessible-name",
                     "object:state-changed:checked", "object:property-change:accessible-value"):
            pyatspi.Registry.registerEventListener(s.on_event, kind)

        # 1. Every result: its caption and the window's text, in the name and the text.
        for caption, shown, said in START_TEXTS:
            s.expect_result(caption, shown, said)
        print("ok: %d results read with caption and text" % len(START_TEXTS))

        # 2. A toggle: a check box, switched with Space, its state read back.
        toggle = s.control(pyatspi.ROLE_CHECK_BOX, "Realtime Blur")
        if not toggle.getState().contains(pyatspi.STATE_CHECKED):
            raise Failure("the toggle should start checked")
        s.focus(toggle, "the toggle")
        s.events.clear()
        s.key(KEY_SPACE)
        wait_for("Space to uncheck the toggle", lambda: not toggle.getState().contains(pyatspi.STATE_CHECKED))
        wait_for("a checked-state event from the toggle",
                 lambda: any(t.startswith("object:state-changed:checked") and n == "Realtime Blur"
                             for t, n in s.events))
        s.key(KEY_SPACE)
        wait_for("Space to check the toggle again", lambda: toggle.getState().contains(pyatspi.STATE_CHECKED))
        other = s.control(pyatspi.ROLE_CHECK_BOX, "3D effect")
        if not other.getState().contains(pyatspi.STATE_CHECKED):
            raise Failure("switching one toggle changed another")
        print("ok: Space toggles the toggle and its state reads back")

        # 3. The distance slider: a value in metres, moved by the keys, and the focus distance
        # follows.
        slider = s.control(pyatspi.ROLE_SLIDER, "Focus distance in metres")
        value = slider.queryValue()
        if (value.minimumValue, value.maximumValue) != (0.4, 50.0) or abs(value.currentValue - 8.0) > 1e-9:
            raise Failure("slider reads %s in %s..%s, expected 8 in 0.4..50"
                          % (value.currentValue, value.minimumValue, value.maximumValue))
        s.focus(slider, "the distance slider")
        s.events.clear()
        s.key(KEY_RIGHT)
        wait_for("Right to move the slider to 8.1 m", lambda: abs(value.currentValue - 8.1) < 1e-9)
        s.expect_result("Focus distance", "8.1m", "8.1 metres")
        s.key(KEY_PAGE_DOWN)
        wait_for("Page Down to move the slider to 7.1 m", lambda: abs(value.currentValue - 7.1) < 1e-9)
        s.expect_result("Focus distance", "7.1m", "7.1 metres")
        wait_for("a value event from the slider",
                 lambda: any(t.startswith("object:property-change:accessible-value") for t, _ in s.events))
        print("ok: the arrow keys move the slider and the focus distance")

        # 4. Typing a focal length: the results change, and the bus is told.
        focal = s.labelled(pyatspi.ROLE_COMBO_BOX, "Focal")
        field = s.find("the focal length's text field", lambda a: a.getRole() == pyatspi.ROLE_TEXT, focal)
        hyperfocal = s.result("Hyperfocal distance")
        before = text_of(hyperfocal)
        s.focus(field, "the focal length field")
        s.events.clear()
        s.key(KEY_END)
        for _ in range(6):
            s.key(KEY_BACKSPACE)
        for digit in "85":
            s.key(ord(digit))
        wait_for("the focal length field to read 85", lambda: text_of(field) == "85")
        wait_for("the hyperfocal distance to change from %s" % before, lambda: text_of(hyperfocal) != before)
        after = text_of(hyperfocal)
        s.expect_result("Hyperfocal distance", after)
        s.expect_result("24x36 equivalent focal length", "Equ.: \u00b185mm", "about 85 millimetres")
        wait_for("text and name events from the hyperfocal distance",
                 lambda: {t.split(":")[1] + ":" + t.split(":")[2] for t, n in s.events
                          if n and n.startswith("Hyperfocal distance")}
                 >= {"text-changed:insert", "property-change:accessible-name"})
        print("ok: typing 85 mm changes the results (hyperfocal %s -> %s) and tells the bus" % (before, after))

        # 5. The About box closes with Escape. Once the start-up splash has timed out, the About
        # box has no time limit: nothing but the key can close it. A screen reader starts the
        # menu command; the call returns only when the modal box closes, so it is not waited for.
        def about():
            for acc in s.app:
                if acc is not None and acc.getRole() == pyatspi.ROLE_DIALOG and acc.name == "About Tavlor" \
                        and acc.getState().contains(pyatspi.STATE_SHOWING):
                    return acc
            return None

        wait_for("the start-up splash to time out", lambda: about() is None)
        about_item = s.find("the About command", lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM
                            and a.name.startswith("A propos"))
        Atspi.set_timeout(1000, CALL_TIMEOUT_MS)
        try:
            about_item.queryAction().doAction(0)
        except GLib.GError:
            pass  # no answer while the About box is up
        finally:
            Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        wait_for("the About box to show", about)
        s.key(KEY_ESCAPE)
        wait_for("Escape to close the About box", lambda: about() is None)
        if program.poll() is not None:
            raise Failure("the program ended with the About box")
        s.window()
        print("ok: Escape closes the About box")
        return 0
    except Failure as e:
        print("FAIL:", e)
        if s.app is not None:
            try:
                print("What the bus shows:\n" + describe(s.window()))
            except Exception as e2:
                print("(the window could not be read: %s)" % e2)
        print("Events seen:", s.events[-30:])
        print("Program output:\n" + s.program_output())
        return 1
    finally:
        s.close()


if __name__ == "__main__":
    sys.exit(main())
