// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "CustomCanvasSlider.h"
#include "DataFolder.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace tavlor;

Q_DECLARE_METATYPE(tavlor::DistanceUnit)

namespace {

// The slider as the main window holds it: 800 x 55 at x = 46 in an 892 x 740 window, with the
// range the calculation pass sets (0 to 50 m, nothing below 0.4 m).
struct Window {
    QWidget window;
    CustomCanvasSlider* slider = new CustomCanvasSlider(&window);
    int notifications = 0;

    explicit Window(double limitMinimum = 400)
    {
        window.resize(892, 740);
        slider->setGeometry(46, 504, 800, 55);
        slider->setRange(50000, 0, limitMinimum);
        slider->valueChanged = [this] { ++notifications; };
        slider->mouseDown = [](QPoint) { return true; };
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

QImage rulerFigures(const QList<std::pair<QString, int>>& figures)
{
    QImage picture(800, 55, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QFont font = QApplication::font();
    font.setPixelSize(CustomCanvasSlider::kFigureTextSize);
    p.setFont(font);
    p.setPen(QColor(0x98, 0x98, 0x98));
    for (const auto& [text, left] : figures)
        p.drawText(QPoint(left, 55), text);
    return picture;
}

} // namespace

class TestSlider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setResourcesFolderOverride(test::kAssets); }
    void init() { Module_engines.gHyperfocale = 0; }
    void cleanup() { setDistanceUnit(DistanceUnit::Metres); }

    void pressSetsValueFromPointer_data();
    void pressSetsValueFromPointer();
    void dragStopsAtMaximumAndComesBack();
    void ownerIsAskedFirstAndDecidesOnDrags_data();
    void ownerIsAskedFirstAndDecidesOnDrags();
    void notifiesOncePerCompositionAndNeverWhilePainting();
    void ownerOverridesValueInsideNotification_data();
    void ownerOverridesValueInsideNotification();
    void pointersMarkTheHyperfocalDistance_data();
    void pointersMarkTheHyperfocalDistance();
    void rulerShowsTheRangeInForce_data();
    void rulerShowsTheRangeInForce();
    void feetAndBackGiveTheSameRuler();
};

void TestSlider::pressSetsValueFromPointer_data()
{
    QTest::addColumn<double>("limitMinimum");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("expected");
    // With the cursor 32 wide and the control at 46, the scale's start x = 30 is value 0 and
    // each point is 50000 / 740 units.
    QTest::newRow("left of the scale") << 400.0 << 5 << 400.0;
    QTest::newRow("left of the scale, whole part of the limit") << 400.7 << 5 << 400.0;
    QTest::newRow("just above the limit") << 400.0 << 36 << 405.0; // 6 x 67.57
    QTest::newRow("10 m") << 400.0 << 178 << 10000.0;
    QTest::newRow("fraction dropped") << 400.0 << 100 << 4729.0; // 70 x 67.567...
    QTest::newRow("right end") << 400.0 << 770 << 50000.0;
    QTest::newRow("past the right end") << 400.0 << 799 << 50000.0;
}

void TestSlider::pressSetsValueFromPointer()
{
    QFETCH(double, limitMinimum);
    QFETCH(int, x);
    QFETCH(double, expected);
    Window w(limitMinimum);
    QVERIFY(w.show());
    QTest::mousePress(w.slider, Qt::LeftButton, {}, QPoint(x, 20));
    QCOMPARE(w.slider->value, expected);
    QTest::mouseRelease(w.slider, Qt::LeftButton, {}, QPoint(x, 20));
}

void TestSlider::dragStopsAtMaximumAndComesBack()
{
    Window w;
    QVERIFY(w.show());
    QTest::mousePress(w.slider, Qt::LeftButton, {}, QPoint(178, 20));
    QTest::mouseMove(w.slider, QPoint(1200, 20)); // far beyond the control's right edge
    QCOMPARE(w.slider->value, 50000.0);
    QTest::mouseMove(w.slider, QPoint(178, 20));
    QCOMPARE(w.slider->value, 10000.0);
    QTest::mouseMove(w.slider, QPoint(-300, 20));
    QCOMPARE(w.slider->value, 400.0);
    QTest::mouseRelease(w.slider, Qt::LeftButton, {}, QPoint(-300, 20));
}

void TestSlider::ownerIsAskedFirstAndDecidesOnDrags_data()
{
    QTest::addColumn<bool>("take");
    QTest::newRow("owner takes the press") << true;
    QTest::newRow("owner declines") << false;
}

void TestSlider::ownerIsAskedFirstAndDecidesOnDrags()
{
    QFETCH(bool, take);
    Window w;
    w.slider->value = 8000;
    double valueWhenAsked = -1;
    int ups = 0;
    w.slider->mouseDown = [&](QPoint) {
        valueWhenAsked = w.slider->value;
        return take;
    };
    w.slider->mouseUp = [&](QPoint) { ++ups; };
    QVERIFY(w.show());

    QTest::mousePress(w.slider, Qt::LeftButton, {}, QPoint(178, 20));
    QCOMPARE(valueWhenAsked, 8000.0);
    QCOMPARE(w.slider->value, 10000.0); // the press moves the value either way
    QTest::mouseMove(w.slider, QPoint(326, 20));
    QCOMPARE(w.slider->value, take ? 20000.0 : 10000.0);
    QTest::mouseRelease(w.slider, Qt::LeftButton, {}, QPoint(326, 20));
    QCOMPARE(ups, take ? 1 : 0);
}

void TestSlider::notifiesOncePerCompositionAndNeverWhilePainting()
{
    Window w;
    QVERIFY(w.show());
    QCoreApplication::processEvents();
    const int start = w.notifications;

    w.slider->refreshNow();
    QCOMPARE(w.notifications, start + 1);
    QTest::mousePress(w.slider, Qt::LeftButton, {}, QPoint(178, 20));
    QCOMPARE(w.notifications, start + 2);
    QTest::mouseMove(w.slider, QPoint(200, 20));
    QCOMPARE(w.notifications, start + 3);
    QTest::mouseRelease(w.slider, Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(w.notifications, start + 3);

    // Paints only show the composed picture: a value set since is not drawn by them.
    const QImage before = test::shotOf(*w.slider);
    w.slider->value = 30000;
    w.slider->repaint();
    w.window.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(test::shotOf(*w.slider), before);
    QCOMPARE(w.notifications, start + 3);

    // Setting the range is part of a calculation pass and must not start another one.
    w.slider->setRange(20000, 0, 400);
    w.slider->setRange(20000, 0, 500);
    QCoreApplication::processEvents();
    QCOMPARE(w.notifications, start + 3);
    QCOMPARE(w.slider->value, 30000.0); // not clamped either: nothing was composed

    // A repaint asked for from inside the notification does not notify again.
    w.slider->valueChanged = [&] {
        ++w.notifications;
        w.slider->refreshNow();
    };
    w.slider->refreshNow();
    QCOMPARE(w.notifications, start + 4);
    QCOMPARE(w.slider->value, 20000.0);
}

void TestSlider::ownerOverridesValueInsideNotification_data()
{
    QTest::addColumn<double>("assigned");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("cursorLeft");
    QTest::newRow("above maximum: right end") << 70000.0 << 50000.0 << 754;
    QTest::newRow("8 m") << 8000.0 << 8000.0 << 132; // 8000 x 740 / 50000 + 30 - 16
    QTest::newRow("below minimum: left end") << -5.0 << 0.0 << 14;
}

void TestSlider::ownerOverridesValueInsideNotification()
{
    QFETCH(double, assigned);
    QFETCH(double, expected);
    QFETCH(int, cursorLeft);
    Window w;
    w.slider->valueChanged = [&] { w.slider->value = assigned; };
    QVERIFY(w.show());
    w.slider->refreshNow();
    QCOMPARE(w.slider->value, expected);

    const QImage shot = test::shotOf(*w.slider);
    const QImage* cursor = slider_cursor_08();
    QVERIFY(cursor);
    QVERIFY(test::drawnAt(shot, *cursor, QPoint(cursorLeft, 0)));
    QVERIFY(!test::drawnAt(shot, *cursor, QPoint(cursorLeft + 1, 0)));
    QVERIFY(!test::drawnAt(shot, *cursor, QPoint(cursorLeft - 1, 0)));
}

void TestSlider::pointersMarkTheHyperfocalDistance_data()
{
    QTest::addColumn<DistanceUnit>("unit");
    QTest::addColumn<double>("hyperfocal");
    QTest::addColumn<int>("left"); // of both pointers; -1: off the control
    const auto m = DistanceUnit::Metres;
    QTest::newRow("10 m") << m << 10.0 << 172; // 10 x 14.8 + 30 = 178, less half of 11, truncated
    QTest::newRow("2.5 m") << m << 2.5 << 61;  // 67 - 5.5
    QTest::newRow("beyond the scale") << m << 60.0 << -1;
    // Over the 100 ft mark at 481 (see the ruler in feet): 481.1 - 5.5.
    QTest::newRow("100 ft") << DistanceUnit::Feet << 100 * 0.3048 << 475;
}

void TestSlider::pointersMarkTheHyperfocalDistance()
{
    QFETCH(DistanceUnit, unit);
    QFETCH(double, hyperfocal);
    QFETCH(int, left);
    setDistanceUnit(unit);
    Window w;
    w.slider->value = 45000; // keep the cursor out of the way
    QVERIFY(w.show());
    Module_engines.gHyperfocale = hyperfocal;
    w.slider->refreshNow();
    const QImage shot = test::shotOf(*w.slider);
    const QImage* above = pointeurHaut();
    const QImage* below = pointeurBas();
    QVERIFY(above && below);
    if (left >= 0) {
        QVERIFY(test::drawnAt(shot, *above, QPoint(left, 8)));
        QVERIFY(test::drawnAt(shot, *below, QPoint(left, 25))); // track height 40, less 15
    } else {
        // Nothing of them anywhere on the ruler's right part.
        for (int x = 700; x + above->width() <= 800; ++x) {
            QVERIFY(!test::drawnAt(shot, *above, QPoint(x, 8)));
            QVERIFY(!test::drawnAt(shot, *below, QPoint(x, 25)));
        }
    }
}

void TestSlider::rulerShowsTheRangeInForce_data()
{
    QTest::addColumn<DistanceUnit>("unit");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("metreWidth");
    QTest::addColumn<int>("markEvery"); // in the unit shown
    QTest::addColumn<int>("figureEvery");
    QTest::addColumn<int>("lastMark");
    QTest::addColumn<int>("lastFigure");
    QTest::addColumn<QString>("endFigure");
    const auto m = DistanceUnit::Metres;
    QTest::newRow("0 to 50 m") << m << 50000 << 0.0 << 14.8 << 1 << 1 << 49 << 49 << QStringLiteral("50");
    QTest::newRow("0 to 20 m") << m << 20000 << 0.0 << 37.0 << 1 << 1 << 19 << 19 << QStringLiteral("20");
    // The range a slider starts with, before any owner sets one: less than a metre.
    QTest::newRow("initial 100 units") << m << 100 << 0.1 << 0.0 << 1 << 1 << 0 << 0 << QStringLiteral("0");
    // In feet the range stays 0 to 50 m: a mark every 5 ft (22.56 points), a figure every 10 ft,
    // the end figure 164 (50 m). The 160 ft figure would run into it and is left out.
    QTest::newRow("0 to 50 m in feet") << DistanceUnit::Feet << 50000 << 0.0 << 14.8 << 5 << 10 << 160 << 150
                                       << QStringLiteral("164");
}

void TestSlider::rulerShowsTheRangeInForce()
{
    QFETCH(DistanceUnit, unit);
    QFETCH(int, maximum);
    QFETCH(double, minimum);
    QFETCH(double, metreWidth);
    QFETCH(int, markEvery);
    QFETCH(int, figureEvery);
    QFETCH(int, lastMark);
    QFETCH(int, lastFigure);
    QFETCH(QString, endFigure);
    setDistanceUnit(unit);
    const double metresPerUnit = unit == DistanceUnit::Feet ? 0.3048 : 1.0;
    Window w;
    // Rebuilt from another range, not built once.
    w.slider->setRange(maximum == 50000 ? 20000 : 50000, 0, 400);
    w.slider->setRange(maximum, minimum, 400);
    const QImage& ruler = w.slider->RegleBase;
    QCOMPARE(ruler.size(), QSize(800, 55));

    // Marks: 6 points high, standing on the track's foot (y 40), one per step of the unit, then
    // the end mark at x = 770.
    QList<int> expectedMarks;
    QList<std::pair<QString, int>> figures{{endFigure, 765}};
    QFont font = QApplication::font();
    font.setPixelSize(CustomCanvasSlider::kFigureTextSize);
    const QFontMetricsF metrics(font, &ruler);
    for (int step = 0; step <= lastMark; step += markEvery) {
        const double x = 30 + step * metresPerUnit * metreWidth;
        expectedMarks << int(x);
        if (step % figureEvery == 0 && step <= lastFigure)
            figures.append({QString::number(step), int(x - metrics.horizontalAdvance(QString::number(step)) / 2)});
    }
    expectedMarks << 770;
    const QColor grey(0x98, 0x98, 0x98);
    for (int y = 34; y <= 40; ++y) {
        QList<int> marks;
        for (int x = 0; x < 800; ++x)
            if (ruler.pixelColor(x, y) == grey)
                marks << x;
        QCOMPARE(marks, expectedMarks);
    }
    for (int x : expectedMarks) {
        QVERIFY(ruler.pixelColor(x, 33) != grey);
        QVERIFY(ruler.pixelColor(x, 41) != grey);
    }

    // Figures under the marks, baseline at the control's foot; the end figure in its own place.
    const QImage expected = rulerFigures(figures);
    QCOMPARE(ruler.copy(0, 41, 800, 14), expected.copy(0, 41, 800, 14));
}

void TestSlider::feetAndBackGiveTheSameRuler()
{
    CustomCanvasSlider slider;
    slider.resize(800, 55);
    slider.setRange(50000, 0, 400);
    const QImage metric = slider.RegleBase.copy();
    setDistanceUnit(DistanceUnit::Feet);
    slider.init();
    QVERIFY(slider.RegleBase != metric);
    setDistanceUnit(DistanceUnit::Metres);
    slider.init();
    QCOMPARE(slider.RegleBase, metric);
}

QTEST_MAIN(TestSlider)
#include "tst_slider.moc"
