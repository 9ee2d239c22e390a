#include "SceneFixture.h"

#include "DistanceUnits.h"

#include <QTest>

using namespace tavlor;

namespace {

bool bright(QRgb c) { return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) >= 200; }

int countBright(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += bright(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The worked example focused at `distance`, drawn once in metres and then again in feet, as
// choosing "Distances in feet" does.
void runPassInFeet(SceneFields& m, double distance, const CameraProfile& profile = fullFrame())
{
    runPass(m, distance, {}, profile);
    setDistanceUnit(DistanceUnit::Feet);
    calculation(m);
}

// The smallest rectangle holding every pixel where the two pictures differ; empty when none.
QRect differences(const QImage& a, const QImage& b)
{
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestSceneFeet : public QObject {
    Q_OBJECT
private slots:
    void init() { useSceneData(); }
    void cleanup() { setDistanceUnit(DistanceUnit::Metres); }

    void ruler_data();
    void ruler();
    void realFrame();
    void onlyTheLabelsChange();
    void backToMetresGivesTheSamePictures();
};

void TestSceneFeet::ruler_data()
{
    // The camera at column 100. At 1 m the scale is 318 pixels per metre: an inch is 8.08
    // pixels, a foot 96.9. At 8 m (26.2 ft) it is 39.75 pixels per metre, 12.12 per foot.
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("tick"); // its length; 0: none
    QTest::addColumn<bool>("label");
    QTest::newRow("1 m: the camera") << 1.0 << 100 << 16 << true;
    QTest::newRow("1 m: one inch") << 1.0 << 108 << 10 << false;
    QTest::newRow("1 m: six inches") << 1.0 << 148 << 10 << false;
    QTest::newRow("1 m: between inches") << 1.0 << 112 << 0 << false;
    QTest::newRow("1 m: one foot") << 1.0 << 196 << 16 << true;
    QTest::newRow("1 m: one metre is no tick") << 1.0 << 418 << 0 << false;
    QTest::newRow("8 m: one foot") << 8.0 << 112 << 10 << false;
    QTest::newRow("8 m: 5 ft, long without a label") << 8.0 << 160 << 16 << false;
    QTest::newRow("8 m: 10 ft") << 8.0 << 221 << 16 << true;
    QTest::newRow("8 m: one metre is no tick") << 8.0 << 139 << 0 << false;
}

void TestSceneFeet::ruler()
{
    QFETCH(double, distance);
    QFETCH(int, column);
    QFETCH(int, tick);
    QFETCH(bool, label);

    SceneFields m;
    runPassInFeet(m, distance);
    QVERIFY(m.pass && m.pass->ruler);
    const QImage ruler = m.pass->ruler->convertToFormat(QImage::Format_ARGB32);
    if (tick > 0) {
        QVERIFY(bright(ruler.pixel(column, tick)));
        QVERIFY(!bright(ruler.pixel(column, tick + 1)));
    } else {
        QVERIFY(!bright(ruler.pixel(column, 8)));
    }
    QCOMPARE(countBright(ruler, QRect(column - 3, 22, 7, 12)) > 4, label);
}

void TestSceneFeet::realFrame()
{
    // 2.4 m is 94.5 inches, 3.6 m is 11.81 feet.
    SceneFields m;
    runPassInFeet(m, 5);
    QVERIFY(m.pass);
    QCOMPARE(m.pass->realFrameText, QStringLiteral("Real frame : 7' 10\" x 11.8'"));
    QCOMPARE(Module_engines.BC_1, 2.4);
}

void TestSceneFeet::onlyTheLabelsChange()
{
    // In feet the scene is drawn from the same metres: only the two limit labels at the top
    // change ("5.78m" and "12.99m" become "19.0'" and "42.6'").
    SceneFields m;
    runPass(m, 8);
    QVERIFY(m.pass);
    const QImage metric = m.pass->scene;
    setDistanceUnit(DistanceUnit::Feet);
    calculation(m);
    QVERIFY(m.pass);
    const QRect changed = differences(metric, m.pass->scene);
    QVERIFY(!changed.isEmpty());
    QVERIFY2(changed.top() >= 5 && changed.bottom() <= 45,
             qPrintable(QStringLiteral("%1 to %2").arg(changed.top()).arg(changed.bottom())));
}

void TestSceneFeet::backToMetresGivesTheSamePictures()
{
    for (double distance : {1.0, 8.0, 20.01}) {
        SceneFields m;
        runPass(m, distance);
        QVERIFY(m.pass && m.pass->ruler);
        const QImage scene = m.pass->scene.copy();
        const QImage ruler = m.pass->ruler->copy();
        const QString frame = m.pass->realFrameText;

        setDistanceUnit(DistanceUnit::Feet);
        calculation(m);
        QVERIFY(m.pass && m.pass->ruler);
        QVERIFY(*m.pass->ruler != ruler);
        setDistanceUnit(DistanceUnit::Metres);
        calculation(m);
        QVERIFY(m.pass && m.pass->ruler);
        QCOMPARE(m.pass->scene, scene);
        QCOMPARE(*m.pass->ruler, ruler);
        QCOMPARE(m.pass->realFrameText, frame);
    }
}

QTEST_MAIN(TestSceneFeet)
#include "tst_scenefeet.moc"
