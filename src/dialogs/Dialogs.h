// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavlor {

class DialogHost;
class MenuBar1;

// Registers the main window's command handlers on the menu bar, in this order: AboutMenu
// (splash as the About box, modal), gotohyperfocalMenu (host.goToHyperfocal), PreferencesMenu
// (preferences, modal), donateMenu (donation sheet), ToolsCocMode (CoC calculator sheet),
// ToolsEnternewdistance (distance popup above the focus-distance label, modal), CoCModeSubMenu
// (nothing: the mode items handle their own choice), and ToolsCalculateCoC, which opens the CoC
// calculator too: the item that holds the mode submenu is never chosen itself, and this one is
// the calculator's only way in; then ToolsDistancesInFeet (switches the unit) and ToolsPlanner
// (the planner, modeless). Every handler reports the command as handled.
void AddMenuHandlers(MenuBar1& menuBar, DialogHost& host);

// "Set distance..." and a click on the focus-distance value: the distance popup, pre-filled
// with gDistance, above the focus-distance label, shown modally. Returns when it closes.
void openDistancePopup(DialogHost& host);

} // namespace tavlor
