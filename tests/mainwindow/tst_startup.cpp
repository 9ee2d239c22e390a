// The main window's start-up over a profile table whose first camera has a built-in lens.
#include "DataFolder.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace tavlor;

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstCamerasLensCountsFromTheStart();
};

void TestStartup::firstCamerasLensCountsFromTheStart()
{
    resetEngineState();
    setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    CameraProfile compact;
    compact.listed = true;
    compact.kind = QStringLiteral("num");
    compact.modelName = QStringLiteral("Compact 23");
    compact.sensorHeightMm = QStringLiteral("24");
    compact.sensorWidthMm = QStringLiteral("36");
    compact.fixedFocal = QStringLiteral("23");
    compact.fixedAperture = QStringLiteral("2-4");
    CameraProfile body = compact;
    body.modelName = QStringLiteral("Body");
    body.fixedFocal.clear();
    body.fixedAperture.clear();
    body.row = 1;
    Module_engines.CameraProfilesList[0] = compact;
    Module_engines.CameraProfilesList[1] = body;
    Module_engines.gTotalCameraProfile = 2;

    MainWindow::useLayoutFont();
    MainWindow& w = MainWindow::instance();
    QCOMPARE(w.ComboBox2->currentText(), QStringLiteral("23"));
    QVERIFY(!w.ComboBox2->isEnabled());
    QCOMPARE(Module_engines.gFocale, 23);
    QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("2"));

    w.open();
    QCOMPARE(Module_engines.gFocale, 23);
    QCOMPARE(w.resultLabel(ResultLabel::factorFocale)->text(), QStringLiteral("Equ.: \u00B123mm"));
    const double H = hyperfocale(23, leadingValue(w.ComboBox1->currentText()), Module_engines.gCoC);
    QCOMPARE(w.resultLabel(ResultLabel::Label16)->text(), ConvertUnits(H));
    delete &w;
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
