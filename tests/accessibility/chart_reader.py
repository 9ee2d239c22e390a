# SPDX-License-Identifier: GPL-3.0-or-later
"""The depth-of-field chart as a screen reader meets it, over the AT-SPI bus.

Started by atspi-session.sh like screen_reader.py, whose session it shares. It opens the chart
from the Tools menu, moves the chart's cursor with the keys and reads the focus distance and the
near and far limits there, from the values' label, and in words from the notification a screen
reader speaks once the cursor rests.
"""
import os
import re
import sys

import pyatspi

from screen_reader import KEY_RIGHT, Failure, Session, open_program, walk, wait_for

KEY_HOME = 0xFF50


def main():
    s = Session()
    try:
        open_program(s)

        item = s.find("the chart command", lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM
                      and a.name == "Depth-of-field chart...")
        item.queryAction().doAction(0)

        def chart_window():
            for acc in s.app:
                if acc is not None and acc.name == "Depth-of-field chart" \
                        and acc.getState().contains(pyatspi.STATE_SHOWING):
                    return acc
            return None
        wait_for("the chart window to show", chart_window)
        window = chart_window()
        view = s.find("the chart", lambda a: a.name == "Depth-of-field chart" and a is not window
                      and a.getRole() != pyatspi.ROLE_FRAME, window)
        s.focus(view, "the chart")

        def readout():
            for acc in walk(window):
                if acc.getRole() == pyatspi.ROLE_LABEL and acc.name.startswith("Focus "):
                    return acc
            return None
        s.key(KEY_HOME)
        wait_for("Home to put the cursor at 40 cm", lambda: readout() is not None
                 and readout().name.startswith("Focus 40.0cm: near "))
        at_home = readout().name
        s.key(KEY_RIGHT)
        wait_for("Right to move the cursor on", lambda: readout().name != at_home)
        moved = readout().name
        in_words = re.sub(r"(\d)cm\b", r"\1 centimetres", moved)
        in_words = re.sub(r"(\d)m\b", r"\1 metres", in_words)

        def said():
            return any(acc.getRole() == pyatspi.ROLE_NOTIFICATION and acc.name == in_words
                       for acc in walk(window))
        wait_for("a notification to say the same values in words (%r)" % in_words, said)
        print("ok: the chart's cursor reads %r, then %r, said as %r" % (at_home, moved, in_words))
        return 0
    except Failure as e:
        print("FAIL:", e)
        print("Program output:\n" + s.program_output())
        return 1
    finally:
        s.stop()
        os.unlink(s.log.name)


if __name__ == "__main__":
    sys.exit(main())
