// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "CommandLine.h"
#include "EngineState.h"
#include "FileRoute.h"
#include "Languages.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "SplashWindow.h"
#include "ProfileLoader.h"
#include "QtFeedback.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <cstdio>

#include <Version.h>

using namespace tavlor;

int main(int argc, char* argv[])
{
    // The command line is answered first: --help, --version and a mistyped option need neither a
    // display nor a window, and leave the program before anything else is set up.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = readCommandLine(arguments);
    if (command.exitCode) {
        std::fputs(command.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(command.standardError.toLocal8Bit().constData(), stderr);
        return *command.exitCode;
    }

    // Engine variables take their start values before anything else exists.
    resetEngineState();

    QApplication app(argc, argv);
    // The desktop's language, before any text is made: menus, windows and Qt's own dialogs.
    installTranslations(desktopLanguage());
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
    // Files named on the command line open once the event loop runs, over the window shown.
    if (!command.files.isEmpty())
        QTimer::singleShot(0, &window, [&window, files = command.files] { openFiles(window.documents(), files); });

    const int rc = QApplication::exec();
    delete &window;
    setFeedback(nullptr);
    releaseEngineState();
    return rc;
}
