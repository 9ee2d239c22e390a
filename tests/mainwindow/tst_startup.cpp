// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up: over a profile table whose first camera has a built-in lens, and
// over broken installations.
#include "DataFolder.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "MainWindow.h"
#include "ProfileFixtures.h"
#include "ProfileLoader.h"
#include "RecordingFeedback.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlor;

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstCamerasLensCountsFromTheStart();
    void aBrokenInstallExplainsItselfOnce_data();
    void aBrokenInstallExplainsItselfOnce();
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

void TestStartup::aBrokenInstallExplainsItselfOnce_data()
{
    QTest::addColumn<bool>("shipped"); // the build's own profiles, else a folder made here
    QTest::addColumn<int>("brokenLinks");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<QString>("message"); // empty: nothing to tell

    const auto names = [](const QString& prefix, int from, int to) {
        QStringList out;
        for (int i = from; i < to; ++i)
            out << QStringLiteral("num/%1%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        return out.join(QStringLiteral(", ")) + QLatin1Char('.');
    };
    const QString reinstall = QStringLiteral("\n\nPlease, re-install the software.");
    QTest::newRow("the shipped profiles") << true << 0 << 0 << QString();
    QTest::newRow("an empty data folder")
        << false << 0 << 0 << QStringLiteral("No camera profile could be read.") + reinstall;
    QTest::newRow("40 broken links") << false << 40 << 0
                                     << QStringLiteral(
                                            "No camera profile could be read.\n\nThese 40 profile files cannot be "
                                            "read: ") +
                                            names(QStringLiteral("link"), 0, 40) + reinstall;
    QTest::newRow("300 profiles") << false << 0 << 300
                                  << QStringLiteral(
                                         "The camera menu has room for 251 entries; these 49 profiles did not "
                                         "fit: ") +
                                         names(QStringLiteral("p"), 251, 300);
}

void TestStartup::aBrokenInstallExplainsItselfOnce()
{
    QFETCH(bool, shipped);
    QFETCH(int, brokenLinks);
    QFETCH(int, profiles);
    QFETCH(QString, message);

    QTemporaryDir made;
    QVERIFY(made.isValid());
    if (brokenLinks + profiles > 0)
        QVERIFY(QDir(made.path()).mkdir(QStringLiteral("num")));
    const QString num = made.filePath(QStringLiteral("num"));
    for (int i = 0; i < brokenLinks; ++i) {
        const QString name = QStringLiteral("link%1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(QFile::link(made.filePath(QStringLiteral("gone")), QDir(num).filePath(name)));
    }
    for (int i = 0; i < profiles; ++i) {
        const QString name = QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
        writeProfile(num, name, name);
        if (QTest::currentTestFailed())
            return;
    }

    // Start-up as the program runs it; the pictures come from the build in every case.
    resetEngineState();
    setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    RecordingFeedback recorder;
    loadDataProfile(shipped ? QStringLiteral(TAVLOR_TEST_DATA_DIR) : made.path());
    MainWindow::useLayoutFont();
    MainWindow& w = MainWindow::instance();
    w.show();
    w.open();
    // Nothing is said before the window is up ...
    QCOMPARE(recorder.events, QStringList{});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // ... and then everything at once, and only once.
    const QStringList once =
        message.isEmpty() ? QStringList{} : QStringList{QStringLiteral("beep"), QStringLiteral("message:") + message};
    QTRY_COMPARE(recorder.events, once);
    QTest::qWait(50);
    QCOMPARE(recorder.events, once);
    delete &w;
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
