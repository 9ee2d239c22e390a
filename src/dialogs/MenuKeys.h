// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

namespace tavlor {

// The keyboard's ways into the menus where their texts carry no mnemonic, and checkable items
// that assistive technology reads as such:
//  - F10 opens the first menu, as on GNOME;
//  - Alt and a top menu's first letter opens a menu whose title has no mnemonic (Alt+T Tools);
//  - in a menu whose items have no mnemonics, a letter moves to the next item that begins
//    with it, and chooses it when it is the only one;
//  - a checkable item is read as a check box with its state, changes included.
// The texts the menus show stay as they are. Called once, when the bar is built.
void installMenuKeys(QMenuBar* bar);

} // namespace tavlor
