// SPDX-License-Identifier: GPL-3.0-or-later
#include "XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace xtest {

namespace {
Display* display = nullptr;
}

bool open()
{
    // A second call reuses the open connection.
    if (display)
        return true;
    display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int event = 0, error = 0, major = 0, minor = 0;
    // Without XTest the connection is closed again, so display stays null and open can be tried
    // later.
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
        return false;
    }
    return true;
}

void close()
{
    if (display)
        XCloseDisplay(display);
    display = nullptr;
}

void moveTo(int x, int y)
{
    // Screen -1 means the pointer's current screen; XFlush sends the request now instead of
    // leaving it in Xlib's buffer.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
}

void button(bool down)
{
    // Button 1 is the left one; like moveTo, this needs a successful open first.
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
}

} // namespace xtest
