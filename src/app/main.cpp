// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "SplashWindow.h"
#include "ProfileLoader.h"
#include "QtFeedback.h"

#include <QApplication>
#include <QFont>

#include <Version.h>

using namespace tavlor;

int main(int argc, char* argv[])
{
    // Engine variables take their start values before anything else exists.
    resetEngineState();

    QApplication app(argc, argv);
    // The pictures are decoded on the side while the rest of start-up runs.
    decodeStartupPicturesAhead();
    QApplication::setApplicationName(QStringLiteral("Tavlor"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kText));
    QApplication::setDesktopFileName(QString::fromLatin1(version::kAppId));
    MainWindow::useLayoutFont();
    QtFeedback desktop;
    setFeedback(&desktop);

    // One menu bar for the application and its window.
    new MenuBar1;

    // The application's open step: the splash, then the profiles, which must be loaded before
    // the main window exists.
    SplashWindow::showAtStartup();
    loadDataProfile();
    if (desktop.quitRequested())
        return 1;

    MainWindow& window = MainWindow::instance();
    window.show();
    SplashWindow::mainWindowShown(window);
    window.open();

    const int rc = QApplication::exec();
    delete &window;
    setFeedback(nullptr);
    releaseEngineState();
    return rc;
}
