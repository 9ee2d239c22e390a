// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApertureDial.h"
#include "Assets.h"
#include "DataFolder.h"
#include "DensePictures.h"
#include "Pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace tavlor;

namespace {

constexpr QSize kDial(142, 138);
const QPoint kCentre(68, 68); // 142 / 2 - 3, 138 / 2 - 1
const QColor kHalo(255, 0, 255);

QColor bladeColour(int n) { return QColor::fromHsv(n * 60, 255, 200); }

// Stand-in pictures that make each layer of the dial tell itself apart: a ring with closed
// blades opaque all over, a blade picture of its own colour per number, nothing on top, and a
// halo either invisible or solid magenta.
void writeFixture(const QDir& dir, bool visibleHalo)
{
    QImage ringFull(kDial, QImage::Format_ARGB32);
    ringFull.fill(Qt::black);
    ringFull.save(dir.filePath(QStringLiteral("aperture_new_icon_bague_full.png")));
    QImage clear(kDial, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.save(dir.filePath(QStringLiteral("aperture_new_icon_bague.png")));
    for (int n = 1; n <= 5; ++n) {
        QImage blades(kDial, QImage::Format_ARGB32);
        blades.fill(bladeColour(n));
        blades.save(dir.filePath(QStringLiteral("aperture_new_icon_lamelles-0%1.png").arg(n)));
    }
    QImage halo(140, 140, QImage::Format_ARGB32);
    halo.fill(visibleHalo ? kHalo : QColor(Qt::transparent));
    halo.save(dir.filePath(QStringLiteral("aperture_new_icon_halo.png")));
    resetAssetCacheForTesting();
}

QRect boundsOf(const QImage& picture, const QColor& colour)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour.rgba())
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestApertureDial : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        setResourcesFolderOverride(m_dir.path());
    }
    void cleanup()
    {
        setResourcesFolderOverride(QString());
        resetAssetCacheForTesting();
    }

    void workedValues_data();
    void workedValues();
    void closedFromItsEnd_data();
    void closedFromItsEnd();
    void realPicturesKeepTheirShape();
    void denseScreen_data();
    void denseScreen();

private:
    QTemporaryDir m_dir;
};

void TestApertureDial::workedValues_data()
{
    QTest::addColumn<int>("ecart");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPoint>("firstVertex");
    QTest::addColumn<QRect>("halo");
    QTest::addColumn<int>("blades");
    // The first vertex sits at the turn: 440, 112 and 28 degrees.
    QTest::newRow("f/22") << 220 << 1.2 << QPoint(69, 68) << QRect(66, 65, 4, 4) << 5;
    QTest::newRow("f/5.6") << 56 << 34.0 << QPoint(99, 55) << QRect(10, 9, 115, 115) << 4;
    // A halo larger than the dial, placed up and left of it, is cut at the dial's edges.
    QTest::newRow("f/1.4") << 14 << 42.4 << QPoint(87, 105) << QRect(0, 0, 140, 138) << 1;
    QTest::newRow("f/8") << 146 << 16.0 << QPoint(53, 73) << QRect(41, 40, 54, 54) << 4;
}

void TestApertureDial::workedValues()
{
    QFETCH(int, ecart);
    QFETCH(double, radius);
    QFETCH(QPoint, firstVertex);
    QFETCH(QRect, halo);
    QFETCH(int, blades);

    const QPolygon opening = apertureOpening(ecart, kDial);
    QCOMPARE(opening.size(), 10);
    QCOMPARE(opening.first(), firstVertex);
    QCOMPARE(opening.last(), opening.first()); // a closed nonagon

    // The opening: white light inside, blades outside, the edge where the radius says.
    writeFixture(QDir(m_dir.path()), false);
    QImage dial = composeApertureDial(ecart, kDial);
    QCOMPARE(dial.size(), kDial);
    const QColor blade = bladeColour(blades);
    const double inscribed = radius * std::cos(M_PI / 9); // a nonagon's narrowest point
    for (int y = 0; y < kDial.height(); ++y)
        for (int x = 0; x < kDial.width(); ++x) {
            // From the pixel's centre; the margin allows for whole-number vertices and smoothing.
            const double d = std::hypot(x + 0.5 - kCentre.x(), y + 0.5 - kCentre.y());
            if (d <= inscribed - 2.5)
                QVERIFY2(dial.pixel(x, y) == QColor(Qt::white).rgba(),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            else if (d >= radius + 2.5)
                QVERIFY2(dial.pixel(x, y) == blade.rgba(), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }

    // The halo, scaled and placed, over everything.
    writeFixture(QDir(m_dir.path()), true);
    dial = composeApertureDial(ecart, kDial);
    QCOMPARE(boundsOf(dial, kHalo), halo);
}

void TestApertureDial::closedFromItsEnd_data()
{
    QTest::addColumn<int>("ecart");
    QTest::newRow("f/22.6") << 226;
    QTest::newRow("f/32") << 320;
    QTest::newRow("f/100") << 1000;
    QTest::newRow("a huge typed number") << std::numeric_limits<int>::max();
}

void TestApertureDial::closedFromItsEnd()
{
    QFETCH(int, ecart);
    // Every vertex at the centre: no opening, and no halo behind it.
    const QPolygon opening = apertureOpening(ecart, kDial);
    QCOMPARE(opening.size(), 10);
    for (const QPoint& p : opening)
        QCOMPARE(p, kCentre);
    QVERIFY(apertureHaloRect(ecart, kDial).isEmpty());

    writeFixture(QDir(m_dir.path()), true);
    const QImage dial = composeApertureDial(ecart, kDial);
    const QColor blade = bladeColour(apertureBladePicture(ecart));
    QVERIFY(boundsOf(dial, QColor(Qt::white)).isEmpty());
    QVERIFY(boundsOf(dial, kHalo).isEmpty());
    QCOMPARE(dial.pixel(kCentre + QPoint(3, 3)), blade.rgba());
}

void TestApertureDial::realPicturesKeepTheirShape()
{
    setResourcesFolderOverride(test::kAssets);
    resetAssetCacheForTesting();
    const QImage* ring = aperture_new_icon_bague();
    QVERIFY(ring);
    QImage dial = composeApertureDial(56, kDial);
    // Corners stay see-through so the panel shows around the dial; the centre is lit.
    QCOMPARE(dial.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(dial.pixelColor(141, 137).alpha(), 0);
    QCOMPARE(dial.pixelColor(kCentre).alpha(), 255);
    QVERIFY(dial.pixelColor(kCentre).lightness() > 200);
    // The ring lies on top of all but the halo, which is a mere 4 points at f/22.
    dial = composeApertureDial(220, kDial);
    QVERIFY(test::drawnAt(dial, *ring, QPoint(0, 0)));
}

namespace {

} // namespace

void TestApertureDial::denseScreen_data()
{
    QTest::addColumn<int>("ecart");
    QTest::newRow("f/22") << 220;
    QTest::newRow("f/5.6") << 56;
    QTest::newRow("f/1.4") << 14;
}

void TestApertureDial::denseScreen()
{
    QFETCH(int, ecart);

    // The layers told apart: the opening keeps its place and its radius in window pixels.
    writeFixture(QDir(m_dir.path()), false);
    const QImage fixture = composeApertureDial(ecart, kDial, 2.0);
    QCOMPARE(fixture.size(), kDial * 2);
    QCOMPARE(fixture.devicePixelRatio(), 2.0);
    const QPolygon opening = apertureOpening(ecart, kDial);
    const double radius = std::hypot(opening.first().x() - kCentre.x(), opening.first().y() - kCentre.y());
    const QColor blade = bladeColour(apertureBladePicture(ecart));
    // Device pixels just inside and just outside the opening, along the first vertex's direction.
    const double dx = (opening.first().x() - kCentre.x()) / radius;
    const double dy = (opening.first().y() - kCentre.y()) / radius;
    auto at = [&](double r) { return fixture.pixel(int(2 * (kCentre.x() + r * dx)), int(2 * (kCentre.y() + r * dy))); };
    if (radius > 4)
        QCOMPARE(at(radius - 2.5), QColor(Qt::white).rgba());
    QCOMPARE(at(radius + 2.5), blade.rgba());

    // The real pictures: the same dial, drawn at the screen's density.
    setResourcesFolderOverride(test::kAssets);
    resetAssetCacheForTesting();
    const QImage plain = composeApertureDial(ecart, kDial);
    const QImage dense = composeApertureDial(ecart, kDial, 2.0);
    QCOMPARE(dense.size(), kDial * 2);
    QCOMPARE(dense.devicePixelRatio(), 2.0);
    const double difference = meanDifference(dense, plain);
    QVERIFY2(difference < 4, qPrintable(QString::number(difference)));
    const int own = sharpSteps(dense, 100, true);
    const int scaled = sharpSteps(plain.scaled(kDial * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 100, true);
    QVERIFY2(own > 2 * scaled + 20, qPrintable(QStringLiteral("%1 against %2").arg(own).arg(scaled)));
    // Corners still see through.
    QCOMPARE(dense.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(dense.pixelColor(283, 275).alpha(), 0);
}

QTEST_MAIN(TestApertureDial)
#include "tst_aperturedial.moc"
