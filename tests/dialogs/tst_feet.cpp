// SPDX-License-Identifier: GPL-3.0-or-later
// "Distances in feet": the Tools menu item that switches the unit, and the distance popup, which
// then shows and takes feet within the slider's limits converted.

#include "Dialogs.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "MenuBar1.h"
#include "PopUpFocal.h"
#include "RecordingFeedback.h"
#include "TestHost.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

using namespace tavlor;

class TestFeet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuItemSwitchesTheUnit();
    void popupShowsFeet();
    void popupLimitsInFeet_data();
    void popupLimitsInFeet();

private:
    TestHost* host = nullptr;
    PopUpFocal* popup = nullptr;
    RecordingFeedback* recorder = nullptr;

    void returnWith(const QString& text)
    {
        popup->TextField1->clear();
        QTest::keyClicks(popup->TextField1, text);
        QTest::keyClick(popup->TextField1, Qt::Key_Return);
    }
};

void TestFeet::initTestCase()
{
    host = new TestHost;
    host->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window));
    popup = new PopUpFocal(*host, &host->window);
}

void TestFeet::cleanupTestCase()
{
    delete popup;
    delete host;
}

void TestFeet::init()
{
    resetEngineState();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    recorder = new RecordingFeedback;
    host->calls.clear();
}

void TestFeet::cleanup()
{
    popup->hide();
    delete recorder;
    setDistanceUnit(DistanceUnit::Metres);
    QLocale::setDefault(QLocale::c());
}

void TestFeet::menuItemSwitchesTheUnit()
{
    MenuBar1 own(&host->window);
    AddMenuHandlers(own, *host);
    QAction* feet = own.DistancesInFeet();
    QVERIFY(feet && feet->isCheckable());
    QVERIFY(!feet->isChecked()); // metres at start

    // Each choice switches the unit, moves the check mark and has the host redraw.
    feet->trigger();
    QVERIFY(distancesInFeet());
    QVERIFY(feet->isChecked());
    QCOMPARE(host->calls, QStringList{QStringLiteral("unit")});
    feet->trigger();
    QVERIFY(!distancesInFeet());
    QVERIFY(!feet->isChecked());
    QCOMPARE(host->calls, (QStringList{QStringLiteral("unit"), QStringLiteral("unit")}));

    // The enabling step puts the check mark on the unit in force, however it was set.
    setDistanceUnit(DistanceUnit::Feet);
    own.EnableMenuItems();
    QVERIFY(feet->isChecked());
}

void TestFeet::popupShowsFeet()
{
    // 8 m is 26.24672 ft; taking it back gives 8 m again, to the digits shown.
    setDistanceUnit(DistanceUnit::Feet);
    Module_engines.gDistance = 8;
    popup->prepare();
    popup->show();
    QCOMPARE(popup->TextField1->text(), QStringLiteral("26.24672"));
    QTest::keyClick(popup->TextField1, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QVERIFY(qAbs(Module_engines.gDistance - 8) < 1e-6);
    QCOMPARE(recorder->events, QStringList{});
}

void TestFeet::popupLimitsInFeet_data()
{
    // The slider's 0.4 m to 50 m are 1.3123 ft to 164.042 ft. A value beyond them shows the
    // limit cut inward to hundredths, which the next Return accepts.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("metres"); // the focus distance in the end

    QTest::newRow("below") << "1.3" << false << "1.32" << 1.32 * kMetresPerFoot;
    QTest::newRow("above") << "200" << false << "164.04" << 164.04 * kMetresPerFoot;
    QTest::newRow("empty") << "" << false << "1.32" << 1.32 * kMetresPerFoot;
    QTest::newRow("just above 0.4 m") << "1.3124" << true << "1.3124" << 1.3124 * kMetresPerFoot;
    QTest::newRow("just below 50 m") << "164.0419" << true << "164.0419" << 164.0419 * kMetresPerFoot;
    QTest::newRow("ten feet") << "10" << true << "10" << 3.048;
}

void TestFeet::popupLimitsInFeet()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(double, metres);

    setDistanceUnit(DistanceUnit::Feet);
    Module_engines.gDistance = 8;
    popup->show();
    returnWith(typed);
    QCOMPARE(popup->TextField1->text(), shown);
    QCOMPARE(popup->isVisible(), !accepted);
    QCOMPARE(recorder->events, accepted ? QStringList{} : QStringList{QStringLiteral("beep")});
    if (!accepted) {
        QCOMPARE(Module_engines.gDistance, 8.0);
        QTest::keyClick(popup->TextField1, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
    }
    QVERIFY2(qAbs(Module_engines.gDistance - metres) < 1e-9, qPrintable(QString::number(Module_engines.gDistance)));
    QVERIFY(Module_engines.gDistance >= 0.4 && Module_engines.gDistance <= 50);
    QCOMPARE(host->calls, QStringList{QStringLiteral("distance:%1").arg(Module_engines.gDistance)});
}

QTEST_MAIN(TestFeet)
#include "tst_feet.moc"
