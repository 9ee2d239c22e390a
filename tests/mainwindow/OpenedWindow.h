// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as start-up builds it, over the shipped profiles and pictures of the build:
// engine start values, profiles loaded, menu bar, the window opened and shown on screen.
#include "DataFolder.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "ProfileLoader.h"

#include <QTest>

namespace tavlor {

// Null when the profiles did not load or the window never showed.
inline MainWindow* openMainWindowForTest()
{
    resetEngineState();
    setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    loadDataProfile();
    if (Module_engines.gTotalCameraProfile <= 0)
        return nullptr;
    new MenuBar1;
    MainWindow::useLayoutFont();
    MainWindow* w = &MainWindow::instance();
    w->open();
    w->show();
    return QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

} // namespace tavlor
