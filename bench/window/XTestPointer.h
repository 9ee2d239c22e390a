// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer as the X server moves it: XTest asks the server to act as if a mouse had moved
// or a button had been pressed, so the event takes the path a real one takes (the server, the
// xcb plugin's reader thread, the GUI thread's wake-up, Qt's pointer handling). X's own headers
// stay in the source file: their macros (None, Bool, Status) clash with Qt's names.
#pragma once

namespace xtest {

// Opens a connection of its own to the display the program runs on; false where there is no
// display or the server lacks the XTest extension.
bool open();
void close();
// Absolute position on the screen, in device pixels.
void moveTo(int x, int y);
void button(bool down);

} // namespace xtest
