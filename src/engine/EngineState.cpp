// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineState.h"

#include "DistanceUnits.h"

#include <QCoreApplication>

namespace tavlor {

EngineModule Module_engines;
GlobalsModule globals;
MainWindowState mainWindowState;
AppState appState;

QString aboutMenuText()
{
    //: the menu item that opens the About box
    return QCoreApplication::translate("EngineState", "A propos de Tavlor...");
}

void resetEngineState()
{
    Module_engines = EngineModule{};
    globals = GlobalsModule{};
    mainWindowState = MainWindowState{};
    appState = AppState{};
    setDistanceUnit(DistanceUnit::Metres);
}

void releaseEngineState()
{
    Module_engines.fsensor.clear();
    Module_engines.fargent.clear();
    Module_engines.fnum.clear();
    Module_engines.CameraProfilesList.fill(CameraProfile{});
    Module_engines.gTotalCameraProfile = 0;
}

} // namespace tavlor
