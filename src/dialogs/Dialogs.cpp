// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "DialogHost.h"
#include "DistanceUnits.h"
#include "MenuBar1.h"
#include "PopUpCOC.h"
#include "CloseUpWindow.h"
#include "CompareWindow.h"
#include "Planner.h"
#include "PopUpFocal.h"
#include "SplashWindow.h"
#include "WindowPaypal.h"
#include "WindowPrefs.h"

namespace tavlor {

// Opens the distance popup modally; the "ToolsEnternewdistance" menu item reaches it through this
// function.
void openDistancePopup(DialogHost& host) { PopUpFocal::instance(host).openModal(); }

// Binds each menu item, by its name, to an action on the host or a window. The lambdas keep a
// pointer to the host, so the host must outlive the menu bar's handlers.
void AddMenuHandlers(MenuBar1& menuBar, DialogHost& host)
{
    DialogHost* h = &host;
    // Shared by the "ToolsCocMode" and "ToolsCalculateCoC" items, which both open the CoC
    // calculator.
    auto calculator = [h] {
        PopUpCOC::showSheet(*h);
        return true;
    };
    menuBar.AddMenuHandler(QStringLiteral("AboutMenu"), [h] {
        SplashWindow::showAbout(h->hostWindow());
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("gotohyperfocalMenu"), [h] {
        h->goToHyperfocal();
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("PreferencesMenu"), [h] {
        WindowPrefs::showModal(h->hostWindow());
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("donateMenu"), [h] {
        WindowPaypal::showSheet(h->hostWindow());
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("ToolsCocMode"), calculator);
    menuBar.AddMenuHandler(QStringLiteral("ToolsEnternewdistance"), [h] {
        openDistancePopup(*h);
        return true;
    });
    // The submenu's own entry has no action of its own.
    menuBar.AddMenuHandler(QStringLiteral("CoCModeSubMenu"), [] { return true; });
    menuBar.AddMenuHandler(QStringLiteral("ToolsCalculateCoC"), calculator);
    // Captured so the feet toggle can set the menu item's check mark.
    MenuBar1* bar = &menuBar;
    menuBar.AddMenuHandler(QStringLiteral("ToolsDistancesInFeet"), [h, bar] {
        // The unit is switched first and the check mark set from it, so the host's rewrite reads
        // the new unit.
        setDistanceUnit(distancesInFeet() ? DistanceUnit::Metres : DistanceUnit::Feet);
        bar->DistancesInFeet()->setChecked(distancesInFeet());
        h->distanceUnitChanged();
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("ToolsPlanner"), [h] {
        Planner::showWindow(*h);
        return true;
    });
    menuBar.AddMenuHandler(QStringLiteral("ToolsCloseUp"), [h] {
        CloseUpWindow::showWindow(*h);
        return true;
    });
    // Opens the compare window or reuses the one already open.
    menuBar.AddMenuHandler(QStringLiteral("ToolsCompare"), [h] {
        CompareWindow::showWindow(*h);
        return true;
    });
}

} // namespace tavlor
