// The main window switched to feet and back through its Tools menu, over the shipped profiles
// and pictures: every distance text and picture follows at once, and metres come back exactly.
#include "Canvas.h"
#include "CustomCanvasSlider.h"
#include "DataFolder.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "ProfileLoader.h"
#include "OpenedWindow.h"
#include "RecordingFeedback.h"

#include <QLabel>
#include <QTest>

using namespace tavlor;

namespace {

// Everything of the window that shows a distance.
struct Shown {
    QStringList texts;
    QStringList tips;
    QImage scene;
    QImage ruler;
    QImage sliderRuler;
    QImage slider;
    bool operator==(const Shown&) const = default;
};

Shown shownBy(MainWindow& w)
{
    Shown s;
    for (ResultLabel l : {ResultLabel::Label16, ResultLabel::Label17, ResultLabel::Label22, ResultLabel::Label18,
                          ResultLabel::Label19, ResultLabel::LabelEspaceAvant, ResultLabel::LabelEspaceApres}) {
        s.texts << w.resultLabel(l)->text();
        s.tips << w.resultLabel(l)->toolTip();
    }
    s.texts << w.Label_Cadre->text();
    s.scene = w.Canvas1->backdrop().copy();
    s.ruler = w.Canvas2->backdrop().copy();
    s.sliderRuler = w.CanvasSlider1->RegleBase.copy();
    s.slider = w.CanvasSlider1->grab().toImage();
    return s;
}

} // namespace

class TestMainWindowFeet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void switchingRedrawsAtOnceAndBack_data();
    void switchingRedrawsAtOnceAndBack();

private:
    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;
};

void TestMainWindowFeet::initTestCase()
{
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
}

void TestMainWindowFeet::switchingRedrawsAtOnceAndBack_data()
{
    // The first camera at 50 mm, f/4.5: hyperfocal distance 18.52 m (60.76 ft).
    QTest::addColumn<double>("distance"); // 0: the hyperfocal distance
    QTest::addColumn<QString>("focus");
    QTest::newRow("1 m") << 1.0 << "3' 3\"";
    QTest::newRow("8 m") << 8.0 << "26.2'";
    QTest::newRow("hyperfocal") << 0.0 << "60.8'";
}

void TestMainWindowFeet::switchingRedrawsAtOnceAndBack()
{
    QFETCH(double, distance);
    QFETCH(QString, focus);
    mainWindowState.slider_focus = false;
    Module_engines.gDistance = distance > 0 ? distance : Module_engines.gHyperfocale;
    calculation(*w);
    w->CanvasSlider1->refreshNow();
    const Shown metric = shownBy(*w);

    QAction* feet = MenuBar1::shared()->DistancesInFeet();
    feet->trigger();
    QVERIFY(distancesInFeet());
    const Shown inFeet = shownBy(*w);
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), focus);
    QCOMPARE(w->resultLabel(ResultLabel::Label16)->text(), QStringLiteral("60.8'"));
    QVERIFY(inFeet.scene != metric.scene);  // the limit labels
    QVERIFY(inFeet.ruler != metric.ruler);
    QVERIFY(inFeet.sliderRuler != metric.sliderRuler);
    QVERIFY(inFeet.slider != metric.slider);
    QCOMPARE(Module_engines.gDistance, distance > 0 ? distance : Module_engines.gHyperfocale);

    feet->trigger();
    QVERIFY(!distancesInFeet());
    const Shown back = shownBy(*w);
    QCOMPARE(back.texts, metric.texts);
    QCOMPARE(back.tips, metric.tips);
    QVERIFY(back == metric);
}

QTEST_MAIN(TestMainWindowFeet)
#include "tst_mainwindowfeet.moc"
