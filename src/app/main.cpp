#include "EngineState.h"
#include "ProfileLoader.h"
#include "QtFeedback.h"
#include "StartWindow.h"

#include <QApplication>

#include <Version.h>

using namespace tavlor;

int main(int argc, char* argv[])
{
    resetEngineState();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlor"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kText));
    QtFeedback desktop;
    setFeedback(&desktop);

    loadDataProfile();
    if (desktop.quitRequested())
        return 1;

    StartWindow window;
    window.show();
    const int rc = QApplication::exec();
    setFeedback(nullptr);
    releaseEngineState();
    return rc;
}
