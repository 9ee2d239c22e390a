// The distance slider's scale while distances are shown in feet: the range stays 0 to 50 m,
// only the marks and figures are drawn in feet.

#include "Assets.h"
#include "CustomCanvasSlider.h"
#include "DataFolder.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Pictures.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace tavlor;

class TestSliderFeet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setResourcesFolderOverride(test::kAssets); }
    void cleanup() { setDistanceUnit(DistanceUnit::Metres); }

    void marksAndFiguresInFeet();
    void backToMetresGivesTheSameRuler();
};

void TestSliderFeet::marksAndFiguresInFeet()
{
    // 14.8 points per metre: a mark every 5 ft (22.56 points), a figure every 10 ft, the end
    // figure 164 (50 m) in its own place at 765, the end mark at 770. The 160 ft figure would
    // run into it and is left out.
    QWidget window;
    window.resize(892, 740);
    auto* slider = new CustomCanvasSlider(&window);
    slider->setGeometry(46, 504, 800, 55);
    setDistanceUnit(DistanceUnit::Feet);
    slider->setRange(50000, 0, 400);
    const QImage& ruler = slider->RegleBase;

    QList<int> expectedMarks;
    QFont font = QApplication::font();
    font.setPixelSize(CustomCanvasSlider::kFigureTextSize);
    const QFontMetricsF metrics(font, &ruler);
    QImage figures(800, 55, QImage::Format_ARGB32_Premultiplied);
    figures.fill(Qt::transparent);
    {
        QPainter p(&figures);
        p.setFont(font);
        p.setPen(QColor(0x98, 0x98, 0x98));
        p.drawText(QPoint(765, 55), QStringLiteral("164"));
        for (int foot = 0; foot <= 160; foot += 5) {
            const double x = 30 + foot * 0.3048 * 14.8;
            expectedMarks << int(x);
            if (foot % 10 == 0 && foot != 160)
                p.drawText(QPoint(int(x - metrics.horizontalAdvance(QString::number(foot)) / 2), 55),
                           QString::number(foot));
        }
    }
    expectedMarks << 770;

    const QColor grey(0x98, 0x98, 0x98);
    QList<int> marks;
    for (int x = 0; x < 800; ++x)
        if (ruler.pixelColor(x, 37) == grey)
            marks << x;
    QCOMPARE(marks, expectedMarks);
    QCOMPARE(ruler.copy(0, 41, 800, 14), figures.copy(0, 41, 800, 14));

    // The hyperfocal pointers stand over the feet they mark: 100 ft sits on the 100 ft mark.
    QVERIFY(expectedMarks.contains(481));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    slider->value = 45000;
    Module_engines.gHyperfocale = 100 * 0.3048;
    slider->refreshNow();
    const QImage* above = pointeurHaut();
    QVERIFY(above);
    QVERIFY(test::drawnAt(test::shotOf(*slider), *above, QPoint(int(481.104 - above->width() / 2.0), 8)));
}

void TestSliderFeet::backToMetresGivesTheSameRuler()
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

QTEST_MAIN(TestSliderFeet)
#include "tst_sliderfeet.moc"
