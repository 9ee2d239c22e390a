// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the locale named by TAVLOR_TEST_LOCALE (en_US when unset), as start-up
// builds it: what every box that takes a number makes of a typed text (the value the pass
// uses, the text shown), and the separator of the figures. ctest runs it in a point locale and
// in two comma locales; each row gives what both kinds of locale must show.
#include "Calculation.h"
#include "CocModes.h"
#include "CustomCanvasSlider.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "MainWindow.h"
#include "OpenedWindow.h"
#include "PopUpCOC.h"
#include "PopUpFocal.h"
#include "RecordingFeedback.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>

using namespace tavlor;

class TestMainWindowLocale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startTexts();
    void typedNumbers_data();
    void typedNumbers();

private:
    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;
    bool comma = false;

    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

void TestMainWindowLocale::initTestCase()
{
    QLocale::setDefault(QLocale(qEnvironmentVariable("TAVLOR_TEST_LOCALE", QStringLiteral("en_US"))));
    comma = QLocale().decimalPoint() == QLatin1String(",");
    QVERIFY(comma || QLocale().decimalPoint() == QLatin1String("."));
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestMainWindowLocale::cleanupTestCase()
{
    globals.gQuitNow = true; // no question at the end
    delete recorder;
}

void TestMainWindowLocale::startTexts()
{
    // 50 mm at f/4.5, the first camera's 0.03 mm, focused at 8 m.
    auto pick = [this](const char* point, const char* commaText) {
        return QString::fromUtf8(comma ? commaText : point);
    };
    QCOMPARE(w->ComboBox1->currentText(), pick("4.5", "4,5"));
    QCOMPARE(w->ComboBox1->itemText(0), pick("1.2", "1,2"));
    QCOMPARE(w->Label12->text(), pick("0.03mm", "0,03mm"));
    QCOMPARE(w->resultLabel(ResultLabel::Label16)->text(), pick("18.52m", "18,52m"));
    QCOMPARE(w->resultLabel(ResultLabel::Label16)->toolTip(), pick("18.51852", "18,51852"));
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), pick("8.0m", "8m"));
    QCOMPARE(Module_engines.gOuverture, 4.5);
}

void TestMainWindowLocale::typedNumbers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("used");   // gFocale, gOuverture, gDistance or gCoC
    QTest::addColumn<QString>("shown"); // the hyperfocal, focus-distance or CoC label

    // Each row: a point locale's value and text, then a comma locale's.
    auto row = [this](const char* box, const char* typed, double pointUsed, const char* pointShown, double commaUsed,
                      const char* commaShown) {
        QTest::addRow("%s %s", box, typed)
            << QString::fromLatin1(box) << QString::fromUtf8(typed) << (comma ? commaUsed : pointUsed)
            << QString::fromUtf8(comma ? commaShown : pointShown);
    };
    // From 50 mm at f/4 with a 0.03 mm CoC, focused at 8 m; the calculator's width is 36.
    row("focal", "1,5", 1, "0.83cm", 1, "0,83cm");
    row("focal", "35", 35, "10.21m", 35, "10,21m");
    row("focal", "35,7", 35, "10.21m", 35, "10,21m");
    row("aperture", "1,5", 1, "83.33m", 1.5, "55,56m");
    row("aperture", "1.5", 1.5, "55.56m", 1.5, "55,56m");
    row("aperture", "0,4", 0.6, "138.89m", 0.6, "138,89m"); // raised to the floor
    row("distance", "1,5", 15, "15.0m", 1.5, "1,5m");       // a point locale drops the comma
    row("distance", "1.5", 1.5, "1.5m", 1.5, "1,5m");
    row("distance", "12,25", 8, "8.0m", 12.25, "12,25m"); // 1225 m is refused
    row("CoC height", "1,5", 0.0249749558, "0.02497496mm", 0.0249869878, "0,02498699mm");
    row("CoC height", "24.5", 0.0301983029, "0.0301983mm", 0.0301983029, "0,0301983mm");
}

void TestMainWindowLocale::typedNumbers()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, used);
    QFETCH(QString, shown);

    // Back to the start: 50 mm, f/4, the Zeiss CoC, 8 m, the window active.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->ComboBox2->setEditText(QStringLiteral("50"));
    w->ComboBox1->setEditText(QStringLiteral("4"));
    MenuCoCtype_check(*w, kCocZeiss);
    w->slider_focus = false;
    Module_engines.gDistance = 8;
    calculation(*w);
    w->CanvasSlider1->refreshNow();
    QCOMPARE(Module_engines.gHyperfocale, hyperfocale(50, 4, 0.03));

    double value = 0;
    QLabel* label = nullptr;
    if (box == QLatin1String("focal")) {
        type(w->ComboBox2->lineEdit(), typed);
        value = Module_engines.gFocale;
        label = w->resultLabel(ResultLabel::Label16);
    } else if (box == QLatin1String("aperture")) {
        type(w->ComboBox1->lineEdit(), typed);
        value = Module_engines.gOuverture;
        QCOMPARE(leadingValue(w->ComboBox1->currentText()), value); // the box names the f-number used
        label = w->resultLabel(ResultLabel::Label16);
    } else if (box == QLatin1String("distance")) {
        PopUpFocal& popup = PopUpFocal::instance(*w);
        popup.prepare();
        QCOMPARE(popup.TextField1->text(), QStringLiteral("8"));
        popup.show();
        QVERIFY(QTest::qWaitForWindowActive(&popup));
        type(popup.TextField1, typed);
        popup.hide();
        value = Module_engines.gDistance;
        label = w->resultLabel(ResultLabel::Label22);
    } else {
        PopUpCOC& sheet = PopUpCOC::showSheet(*w);
        type(sheet.TextField1, typed);
        QCOMPARE(sheet.TextField3->text(), shown); // the sheet and the window say the same
        sheet.close();
        value = Module_engines.gCoC;
        label = w->Label12;
    }
    QVERIFY2(qAbs(value - used) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
    QCOMPARE(label->text(), shown);
}

QTEST_MAIN(TestMainWindowLocale)
#include "tst_mainwindowlocale.moc"
