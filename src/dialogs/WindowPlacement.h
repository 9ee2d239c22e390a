// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace tavlor {

// What a program may do with its windows differs between desktops. On X11 it places its
// top-level windows itself and may keep one above all others. On Wayland only the compositor
// places top-level windows and decides their stacking; a program places a popup relative to
// its parent window, and a window given a parent is kept above it and placed over it.

// True where the program can move its own top-level windows (X11, and the offscreen platform
// of the tests); false on Wayland.
bool canPlaceTopLevels();

// Windows of a fixed size still honour a maximize or full-screen request of the desktop: on
// Wayland the title bar is drawn by Qt and always offers Maximize, and a window that then keeps
// its fixed size breaks the protocol (the compositor ends the program). While such a window is
// maximized or full screen its size is free, its content keeps its place, and the fixed size
// comes back with the normal state. Installed once for the whole application; nothing happens
// on platforms where the desktop itself refuses to maximize a fixed-size window.
void honourMaximizeOfFixedWindows();

// When `dialog` closes, its owner window becomes the active one again, so the keyboard goes on
// where it was. Window managers do it themselves; without one the keyboard would reach no
// window at all.
void activateOwnerWhenClosed(QDialog& dialog);

// Centres `window` over `over`: a top-level window where the program can place its windows, a
// popup of `over` everywhere.
void centreOver(QWidget& window, const QWidget& over);

// Runs `then` once `window` is on screen (at once if it already is). A popup of a window can
// only be shown once that window is.
void whenOnScreen(QWidget& window, std::function<void()> then);

} // namespace tavlor
