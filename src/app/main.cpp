#include "CocModes.h"
#include "EngineState.h"
#include "Formulas.h"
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

    // The start state: the 36 x 24 mm full-frame format with the default circle of confusion.
    CameraProfile fullFrame;
    fullFrame.listed = true;
    fullFrame.kind = QStringLiteral("sensor");
    fullFrame.modelName = QStringLiteral("Full Frame 24x36");
    fullFrame.sensorHeightMm = QStringLiteral("24");
    fullFrame.sensorWidthMm = QStringLiteral("36");
    Module_engines.support_CoC = 1442;
    Module_engines.sensorWidth = 36;
    Module_engines.sensorHeight = 24;
    if (const auto coc = computeCoC(mainWindowState.gCoC_type))
        Module_engines.gCoC = coc->coc;

    StartWindow window(fullFrame);
    calculation(window);
    window.show();
    const int rc = QApplication::exec();
    setFeedback(nullptr);
    releaseEngineState();
    return rc;
}
