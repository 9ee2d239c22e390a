// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneFixture.h"

#include "Assets.h"
#include "DistanceUnits.h"
#include "Feedback.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"
#include "WideKernels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Registers SceneToggles with the meta-type system so QTest data columns can carry it through
// addColumn and QFETCH; the next line does the same for DistanceUnit.
Q_DECLARE_METATYPE(tavlor::SceneToggles)
Q_DECLARE_METATYPE(tavlor::DistanceUnit)

using namespace tavlor;

namespace {

// Opaque white as pixel() returns it from an ARGB32 picture. It is the bare scene's background and
// the ink of outlines and white text, and the colour that the veil leaves unchanged.
constexpr QRgb kWhite = 0xFFFFFFFFu;
// Held as an opacity rather than a grey, so that it can go straight into over() for every expected
// tint and veiled figure.
constexpr int kVeilOpacity = 255 - 0xB5; // the zone overlay's mask

// All five toggles off. Rows that want them all on use a plain SceneToggles{} instead, which the
// "every toggle on" row relies on.
constexpr SceneToggles kAllOff{false, false, false, false, false};
// Only the first toggle is on. It is the one that toggles() clears as PdCcolor to get an untinted
// picture. The result is a tinted zone and its labels on a white scene, with no backdrop.
constexpr SceneToggles kColourOnly{true, false, false, false, false};

// `top` laid over `below` with an opacity of `opacity` / 255, as a mask of grey 255 - opacity
// lays a picture.
QRgb over(QRgb top, QRgb below, int opacity)
{
    // Each channel is rounded to the nearest value. For a = 255, b = 0 and opacity 128: (32640 + 0
    // + 127) / 255 = 32767 / 255, which is 128. The result is always opaque, because qRgb sets
    // alpha 255 whatever the inputs hold.
    auto mix = [&](int a, int b) { return (a * opacity + b * (255 - opacity) + 127) / 255; };
    return qRgb(mix(qRed(top), qRed(below)), mix(qGreen(top), qGreen(below)), mix(qBlue(top), qBlue(below)));
}

// Compares all four channels, alpha included, so a half-transparent pixel never passes as its
// opaque colour. The default of one step absorbs rounding in the drawing code.
bool close(QRgb a, QRgb b, int tolerance = 1)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Used inside QCOMPARE so that a failing colour prints as readable hex rather than as a large
// decimal.
QString hex(QRgb c) { return QString::number(c, 16); }

// First and last x of row y whose pixel is exactly `colour`; (-1, -1) when none is.
std::pair<int, int> runOf(const QImage& image, int y, QRgb colour)
{
    // Both ends start at -1. A row without the colour therefore returns (-1, -1), which callers
    // test through .first.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        // Only exact matches count, so anti-aliased edge pixels of a box are not part of its run.
        // Other colours lying between first and last are not detected.
        if (image.pixel(x, y) == colour) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// A pixel counts as bright only when all three channels reach 200. White ink and white ticks pass,
// while coloured boxes, dark gaps and most faded anti-aliased edges do not.
bool bright(QRgb c) { return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) >= 200; }

// The predicate is an abbreviated template parameter, so lambdas and plain functions such as
// bright both fit. The area is clipped to the picture first, which lets callers pass rectangles
// that reach past an edge.
int countPixels(const QImage& image, const QRect& area, auto predicate)
{
    int n = 0;
    // With no overlap the clipped rectangle is empty and the loops do not run, so the count is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += predicate(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Where the subject's picture lands in the scene.
// The smallest rectangle holding every pixel where the two pictures differ; empty when none.
QRect differences(const QImage& a, const QImage& b)
{
    // Starts as a null QRect. Uniting a null rectangle with a pixel's rectangle gives that pixel
    // alone, and further differences then grow it.
    QRect r;
    // Only a's size is walked, so b is assumed to be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The pass drawn once in metres and, for feet, again after the switch, as choosing "Distances in
// feet" does.
void runPassIn(DistanceUnit unit, SceneFields& m, double distance, const CameraProfile& profile = fullFrame())
{
    // Always composes in metres first, the way the program starts.
    runPass(m, distance, {}, profile);
    // The unit stays switched after this returns. cleanup() sets metres back, so that no later
    // test function starts in feet.
    if (unit != DistanceUnit::Metres) {
        setDistanceUnit(unit);
        calculation(m);
    }
}

// Recomputes the subject's rectangle from the pass's geometry. Its height is 1.75 times the scale
// s, the 1.75 that realFrame finds in gRealsize_Perso. Its width follows the figure picture's
// aspect ratio.
QRect subjectRect()
{
    const SceneGeometry g = sceneGeometry(kSceneCanvasSize);
    const double hp = g.s * 1.75;
    const double asp = static_cast<double>(modele()->width()) / modele()->height();
    // The left edge lies a 2.4th of the width to the left of xS. The top is raised from R by the
    // height and lowered by 20, the gDecalTop value that realFrame checks.
    return QRect(wholePart(g.xS - hp * asp / 2.4), wholePart(g.R - hp + 20), wholePart(hp * asp), wholePart(hp));
}

// The ruler drawn tick by tick as the graduation is defined, without any bound on the work: the
// reference for the ruler the pass draws. Ticks closer than 3.9 pixels are thinned to every k-th,
// k the first of 1, 2, 5, 10, 20, 50 ... (1, 5, 10, 20, 50 ... beyond 20 m) that puts them that
// far apart; a label is drawn only 4 pixels or more right of the last label drawn.
QImage rulerTickByTick(QSize size, int sceneHeight)
{
    // Reads the engine state that the last pass left behind, so this must run right after runPass
    // for the same distance.
    const EngineModule& e = Module_engines;
    QImage ruler = newOpaquePicture(size);
    QPainter p(&ruler);
    // The ruler's background picture, stretched to the canvas, goes down before any tick or label.
    p.drawImage(QRect(QPoint(0, 0), size), *regle());
    const QFont font = pictures::helvetica(12);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    const double s = sceneGeometry(kSceneCanvasSize).s;
    // Up to 20 m there is a tick every 0.1 m; beyond that, one every metre. Tick n lies at n * s *
    // step / 10 pixels from the camera.
    const int step = e.gDistance > 20 ? 10 : 1;
    const int longTick = wholePart(size.height() * 0.3);
    const int baseline = wholePart(size.height() * 0.8 - 10);
    // Fills rows 0 to length inclusive. ruler() relies on this: bright at row `length`, dark at
    // `length` + 1.
    auto tick = [&](int x, int length) { p.fillRect(QRect(x, 0, 1, length + 1), QColor(0xFF, 0xFF, 0xFF)); };
    // With s = 318 / distance: at 8 m, perTick = 39.75 / 10 = 3.975, which is at least 3.9, so the
    // stride is 1. At 10 m it is 3.18, so the stride becomes 2 (6.36 pixels), which gives every
    // 0.2 m.
    const double perTick = s / (10.0 / step);
    // Builds 1, 2, 5, 10, 20, 50, 100 and so on up to the 5e12 range. The bound is large enough
    // that some stride exceeds 3.9 pixels even for the tiny scales of very distant focus.
    QList<qint64> strides{1};
    for (qint64 decade = 1; decade < 1'000'000'000'000; decade *= 10)
        strides << 2 * decade << 5 * decade << 10 * decade;
    // Beyond 20 m the list becomes 1, 5, 10, 20, 50 and so on. At 700 m (s ≈ 0.454 per 1 m tick)
    // the first stride reaching 3.9 pixels is 10. At 3000 m (s ≈ 0.106) 20 gives 2.1 pixels, so 50
    // is chosen, which gives 5.3 pixels.
    if (step == 10)
        strides.removeOne(2);
    qint64 stride = 1;
    // If no stride reaches 3.9 pixels, the last and largest one is kept.
    for (qint64 k : strides) {
        stride = k;
        if (k * perTick >= 3.9)
            break;
    }
    int x = 0;
    qint64 n = 0;
    double lastRight = -1e9;
    // The test uses the previous tick's x, so the first tick past the right edge is still
    // computed. The painter clips it.
    while (x < size.width()) {
        x = wholePart(n * (s / (10.0 / step)));
        const int at = e.gMarge + x;
        // Every tenth tick is long and labelled: a whole metre, or 10 m beyond 20 m. A tick
        // thinned away by the stride is skipped entirely, label included.
        if (n % stride == 0) {
            if (n % 10 == 0) {
                tick(at, longTick);
                // n / 10 * step gives the distance in the unit shown, for example n = 10 gives "1"
                // below 20 m and "10" beyond it.
                const QString label = plainText(n / 10.0 * step);
                const int left = wholePart(e.gMarge + x - fm.horizontalAdvance(label) / 2);
                // A label is drawn only when it starts at least 4 pixels right of the last drawn
                // label's end. Crowded labels are dropped, and thinned ticks keep their spacing.
                if (left >= lastRight + 4) {
                    p.drawText(QPointF(left, baseline), label);
                    lastRight = left + fm.horizontalAdvance(label);
                }
            } else {
                // Beyond 20 m the tick halfway between labels (5, 15 and so on) is long but
                // unlabelled. Every other tick is 10 pixels.
                tick(at, step == 10 && n % 10 == 5 ? longTick : 10);
            }
        }
        ++n;
    }
    // The frame picture is drawn shifted up by the scene's height, so only its lower part, the
    // ruler's share, lands on this canvas.
    p.drawImage(0, -sceneHeight, *background_grey_screen());
    p.end();
    // The frame mask's lower part, below the scene's height, is the ruler's.
    QImage mask = newMask(size, false);
    const QImage frameMask = background_grey_screen_mask()->convertToFormat(QImage::Format_Grayscale8);
    // Bounded by both heights and both widths. Rows or columns that the frame mask does not reach
    // keep newMask's initial value.
    for (int y = 0; y < mask.height() && y + sceneHeight < frameMask.height(); ++y) {
        const uchar* from = frameMask.constScanLine(y + sceneHeight);
        std::copy(from, from + std::min(mask.width(), frameMask.width()), mask.scanLine(y));
    }
    // The reference gets its transparency the same way the pass is expected to give it. This lets
    // rulerMatchesTickByTick compare pictures exactly, alpha included.
    return pictures::applyMask(ruler, mask);
}

// Records beeps and messages in the order they arrive, answers no to every question, and ignores
// quitting and links. A failing call shows up in `events` rather than in a dialog.
struct SilentFeedback final : Feedback {
    QStringList events;
    void beep() override { events << QStringLiteral("beep"); }
    void message(const QString& text) override { events << text; }
    bool askYesNo(const QString&) override { return false; }
    void quit() override {}
    void openUrl(const QUrl&) override {}
};

} // namespace

class TestScene : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so each one starts with the build's pictures and English
    // label texts.
    void init() { useSceneData(); }
    // Runs after every test function, even a failed one, so that a switch to feet cannot reach the
    // next test.
    void cleanup() { setDistanceUnit(DistanceUnit::Metres); }

    void zone_data();
    void zone();
    void toggles_data();
    void toggles();
    void blurFollowsTheSharpZone();
    void frameMaskDecidesOpacity();
    void maskBlendIsExact_data();
    void maskBlendIsExact();
    void realFrame_data();
    void realFrame();
    void ruler_data();
    void ruler();
    void feetChangeOnlyTheLimitLabels();
    void backToMetresGivesTheSamePictures();
    void rulerMatchesTickByTick_data();
    void rulerMatchesTickByTick();
    void rulerFarAwayCarriesInformation_data();
    void rulerFarAwayCarriesInformation();
    void outsideTheFiniteWorld_data();
    void outsideTheFiniteWorld();
    void aHairFromTheCamera_data();
    void aHairFromTheCamera();
    void coneAtHalfAWorld_data();
    void coneAtHalfAWorld();
    void viewfinder_data();
    void viewfinder();
    void viewfinderPictureFails();
    void denseScreen_data();
    void denseScreen();
    void rulerKeptWhileItsInputsStay();
    void repeatedPassHandsOutTheSamePictures_data();
    void repeatedPassHandsOutTheSamePictures();
};

void TestScene::zone_data()
{
    // For hyperfocal rows the value is an offset added to the hyperfocal distance that the pass
    // learnt.
    QTest::addColumn<double>("distance"); // metres, or from the hyperfocal distance
    QTest::addColumn<bool>("fromHyperfocal");
    QTest::addColumn<int>("nN");
    QTest::addColumn<int>("nF");
    // nearBox and farBox give the left edge of the box in scene columns. -1 asks for a box centred
    // on its limit instead.
    QTest::addColumn<int>("nearBox"); // the box's left edge; -1: centred on the limit
    QTest::addColumn<int>("farBox");
    QTest::addColumn<bool>("infinity");
    // 50 mm at f/4, CoC 0.03 mm; s = 318 / distance with the layout's sizes.
    QTest::newRow("8 m: both labels on their limits") << 8.0 << false << 88 << 198 << -1 << -1 << false;
    // At 0.5 m the zone spans 7 pixels on each side of the subject, too narrow for centred boxes,
    // so they sit side by side at fixed columns.
    QTest::newRow("shallow zone at 0.5 m: labels side by side at the centre")
        << 0.5 << false << 7 << 7 << 368 << 423 << false;
    // Here s = 318 / 20.83 ≈ 15.27 pixels per metre. The near limit, half the hyperfocal distance
    // (10.42 m), lies about 159 pixels before the subject. The far limit is infinite and its count
    // stops at 418.
    QTest::newRow("at the hyperfocal distance") << 0.0 << true << 159 << 418 << -1 << 761 << true;
    // Two micrometres closer, the far limit still rounds to infinity, while the near count drops
    // by one pixel.
    QTest::newRow("a hair below it, equal to five decimals") << -2e-6 << true << 158 << 418 << -1 << 761 << true;
    QTest::newRow("500 km") << 500000.0 << false << 317 << 418 << -1 << 761 << true;
}

void TestScene::zone()
{
    // Only the hyperfocal rows move the distance after runPass. The others go straight to their
    // distance.
    QFETCH(double, distance);
    QFETCH(bool, fromHyperfocal);
    QFETCH(int, nN);
    QFETCH(int, nF);
    QFETCH(int, nearBox);
    QFETCH(int, farBox);
    QFETCH(bool, infinity);

    SceneFields m;
    runPass(m, fromHyperfocal ? -1 : distance, kColourOnly);
    // The offset is added to the learnt distance and needs one more pass. A zero offset keeps
    // runPass's own pictures.
    if (fromHyperfocal && distance != 0) {
        Module_engines.gDistance += distance;
        calculation(m);
    }
    QVERIFY(m.pass);
    // Converted so that pixel() returns plain ARGB values that compare directly with qRgb colours.
    const QImage scene = m.pass->scene.convertToFormat(QImage::Format_ARGB32);
    // Reads nN and nF as the last pass left them.
    const SceneGeometry g = sceneGeometry(kSceneCanvasSize);
    QCOMPARE(g.nN, nN);
    QCOMPARE(g.nF, nF);

    // Tint spans and subject line, on a row above the figures and below the labels.
    const int y = 10;
    // The expected colours are the tints laid over the white background at the veil's opacity.
    const QRgb nearTint = over(qRgb(0xFF, 0xC5, 0x4C), kWhite, kVeilOpacity);
    const QRgb farTint = over(qRgb(0xFF, 0x4F, 0x9C), kWhite, kVeilOpacity);
    // The column just before the near limit must stay pure white, so the tint starts exactly at
    // 418 - nN.
    QCOMPARE(hex(scene.pixel(418 - nN - 1, y)), hex(kWhite)); // the veil leaves white white
    QVERIFY2(close(scene.pixel(418 - nN, y), nearTint), qPrintable(hex(scene.pixel(418 - nN, y))));
    // Column 417 is the subject line, which shows its own colour under the near tint.
    QVERIFY(close(scene.pixel(417, y), over(qRgb(0xFF, 0xC5, 0x4C), qRgb(0xFF, 0x20, 0x00), kVeilOpacity)));
    QVERIFY(close(scene.pixel(418, y), farTint));
    // Columns past 820 are never compared, so a far zone reaching the edge is checked at 820.
    QVERIFY(close(scene.pixel(std::min(418 + nF - 1, 820), y), farTint));
    // White after the zone can only be seen when the zone ends before that column.
    if (418 + nF < 820)
        QCOMPARE(hex(scene.pixel(418 + nF, y)), hex(kWhite));

    // Label boxes, fully opaque in their colours, on a row through both.
    const int row = 26;
    // Both boxes are looked for on one row that crosses them. A missing colour gives first = -1
    // and fails the next check.
    const auto nearRun = runOf(scene, row, qRgb(0xDF, 0x83, 0x00));
    const auto farRun = runOf(scene, row, qRgb(0xDE, 0x31, 0x78));
    QVERIFY(nearRun.first >= 0 && farRun.first >= 0);
    // A fixed edge may be off by one pixel to the right, to allow for rounding of the box
    // position.
    if (nearBox >= 0) {
        QVERIFY2(nearRun.first == nearBox || nearRun.first == nearBox + 1, qPrintable(QString::number(nearRun.first)));
    } else {
        // A centred box is accepted when its midpoint lies within 1.5 pixels of the limit column.
        QVERIFY(std::abs((nearRun.first + nearRun.second) / 2.0 - (418 - nN)) <= 1.5);
    }
    if (farBox >= 0) {
        QVERIFY2(farRun.first == farBox || farRun.first == farBox + 1, qPrintable(QString::number(farRun.first)));
    } else {
        QVERIFY(std::abs((farRun.first + farRun.second) / 2.0 - (418 + nF)) <= 1.5);
    }
    // The far box fits its text: the 14-point infinity sign or a distance.
    const int infinityBox = wholePart(QFontMetricsF(pictures::helvetica(14)).horizontalAdvance(kInfinitySign)) + 16;
    const int farWidth = farRun.second - farRun.first + 1;
    // An infinite far limit must give exactly that narrow box, within 2 pixels. A finite
    // distance's text is wider by more than 10.
    if (infinity)
        QVERIFY2(std::abs(farWidth - infinityBox) <= 2, qPrintable(QString::number(farWidth)));
    else
        QVERIFY(farWidth > infinityBox + 10);
}

void TestScene::toggles_data()
{
    QTest::addColumn<SceneToggles>("toggles");
    QTest::addColumn<bool>("tint");
    // The near box's colour, or 0 when no label should be drawn at all.
    QTest::addColumn<QRgb>("nearBox"); // 0: no labels
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<bool>("backdrop3D");
    QTest::addColumn<bool>("photograph");
    QTest::addColumn<QRgb>("figure");
    // The dark figure colour on a plain scene. With the 3D backdrop the data rows expect white
    // figures instead.
    const QRgb dark = qRgb(0x21, 0x20, 0x20);
    QTest::newRow("every toggle off") << kAllOff << false << QRgb(0) << QRgb(0) << false << false << dark;
    // On white the near box is 0xDF8300 with black ink. Every row with a backdrop expects 0xF49500
    // with white ink.
    QTest::newRow("DoF coloured") << kColourOnly << true << qRgb(0xDF, 0x83, 0x00) << qRgb(0, 0, 0) << false << false
                                  << dark;
    QTest::newRow("3D effect") << SceneToggles{false, true, false, false, false} << false << QRgb(0) << QRgb(0) << true
                               << false << kWhite;
    QTest::newRow("DoF coloured and 3D effect") << SceneToggles{true, true, false, false, false} << true
                                                << qRgb(0xF4, 0x95, 0x00) << kWhite << true << false << kWhite;
    QTest::newRow("DoF coloured and Background") << SceneToggles{true, false, true, false, false} << true
                                                 << qRgb(0xF4, 0x95, 0x00) << kWhite << false << true << dark;
    QTest::newRow("every toggle on") << SceneToggles{} << true << qRgb(0xF4, 0x95, 0x00) << kWhite << true << true
                                     << kWhite;
}

void TestScene::toggles()
{
    QFETCH(SceneToggles, toggles);
    QFETCH(bool, tint);
    QFETCH(QRgb, nearBox);
    QFETCH(QRgb, ink);
    QFETCH(bool, backdrop3D);
    QFETCH(bool, photograph);
    QFETCH(QRgb, figure);

    SceneFields m;
    // Every row is drawn at 8 m, so the zone spans roughly columns 330 to 615.
    runPass(m, 8, toggles);
    QVERIFY(m.pass);
    const QImage scene = m.pass->scene.convertToFormat(QImage::Format_ARGB32);

    // Sky at the top left: white, the 3D background, or the photograph's top band (which the
    // blur layer, white there, would cover outside the sharp zone).
    const QRgb sky = scene.pixel(250, 10);
    const QRgb decor = background_3D_effect()->pixel(250, 10);
    // The photograph must show through. It differs both from white and from the veiled 3D
    // backdrop.
    if (photograph)
        QVERIFY(!close(sky, kWhite, 3) && !close(sky, over(kWhite, decor, kVeilOpacity), 3));
    else if (backdrop3D)
        QVERIFY(close(sky, over(kWhite, decor, kVeilOpacity)));
    else
        QCOMPARE(hex(sky), hex(kWhite));

    // The far tint, seen against the same pass's picture below it.
    SceneToggles untinted = toggles;
    untinted.PdCcolor = false;
    SceneFields plain;
    runPass(plain, 8, untinted);
    const QImage below = plain.pass->scene.convertToFormat(QImage::Format_ARGB32);
    // Column 500 lies inside the sharp zone and column 200 outside it, so only the first may
    // change with the tint.
    QCOMPARE(scene.pixel(500, 60) != below.pixel(500, 60), tint);
    QCOMPARE(hex(scene.pixel(200, 60)), hex(below.pixel(200, 60))); // outside the zone

    // Labels: box colour and ink.
    const auto box = runOf(scene, 26, nearBox);
    // With no labels, none of the three box colours may appear anywhere on the label row.
    if (nearBox == 0) {
        QCOMPARE(runOf(scene, 26, qRgb(0xDF, 0x83, 0x00)).first, -1);
        QCOMPARE(runOf(scene, 26, qRgb(0xF4, 0x95, 0x00)).first, -1);
        QCOMPARE(runOf(scene, 26, qRgb(0xDE, 0x31, 0x78)).first, -1);
    } else {
        QVERIFY(box.first >= 0);
        // The box's interior: 8 pixels in from each end and rows 18 to 33, where the text sits.
        const QRect inside(box.first + 8, 18, box.second - box.first - 16, 16);
        // The text, in its ink, against the box.
        auto inked = [&](QRgb c) {
            // White ink is judged by blue alone. The orange boxes have no blue, so only white text
            // reaches 200. Black ink needs every channel at 80 or below.
            return ink == kWhite ? qBlue(c) >= 200 : std::max({qRed(c), qGreen(c), qBlue(c)}) <= 80;
        };
        QVERIFY(countPixels(scene, inside, inked) > 5);
    }

    // Both figures in the figure colour, under the veil, and under the tint for the subject.
    const QRgb seen = over(kWhite, figure, kVeilOpacity);
    // The left figure is found by counting pixels that match white veiled over the figure colour
    // in a fixed patch. More than 300 must match.
    QVERIFY(countPixels(scene, QRect(70, 100, 40, 75), [&](QRgb c) { return close(c, seen); }) > 300);
    const QRect subject = subjectRect();
    int inColour = 0;
    for (int y = subject.top(); y <= subject.bottom(); ++y) {
        for (int x = subject.left(); x <= subject.right(); ++x) {
            // The expected veil depends on the column: the near tint left of 418, the far tint
            // from 418 on, and plain white when the tint is off.
            const QRgb veil = !tint ? kWhite : x < 418 ? qRgb(0xFF, 0xC5, 0x4C) : qRgb(0xFF, 0x4F, 0x9C);
            inColour += close(scene.pixel(x, y), over(veil, figure, kVeilOpacity)) ? 1 : 0;
        }
    }
    QVERIFY2(inColour > 300, qPrintable(QString::number(inColour)));
}

void TestScene::blurFollowsTheSharpZone()
{
    // Each call composes a fresh 8 m scene with the given toggles and returns only the picture.
    auto scene = [](SceneToggles t) {
        SceneFields m;
        runPass(m, 8, t);
        return m.pass->scene;
    };
    // The third toggle shows the photograph. The fourth adds blur and the fifth softens the blur's
    // edges with a gradient, as the comparisons below show.
    const QImage sharp = scene({false, false, true, false, false});
    const QImage hard = scene({false, false, true, true, false});
    const QImage soft = scene({false, false, true, true, true});

    // Between the limits (x 330 to 615 at 8 m) the sharp photograph shows in every case.
    for (int x = 330; x <= 615; ++x) {
        // The subject line is drawn over the photograph, so its column is skipped.
        if (x == 417)
            continue; // the subject line
        QCOMPARE(hard.pixel(x, 60), sharp.pixel(x, 60));
        QCOMPARE(soft.pixel(x, 60), sharp.pixel(x, 60));
    }
    // Outside them the blurred photograph covers it.
    const QRect left(150, 40, 150, 40);
    const QRect right(650, 40, 150, 40);
    auto differs = [&](const QImage& a, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += a.pixel(x, y) != sharp.pixel(x, y) ? 1 : 0;
        return n;
    };
    // More than half of each outside patch must differ from the sharp photograph.
    QVERIFY(differs(hard, left) > left.width() * left.height() / 2);
    QVERIFY(differs(hard, right) > right.width() * right.height() / 2);
    // The gradient softens both edges: next to each limit the picture stays nearly sharp.
    auto gap = [&](const QImage& a, int x) {
        int sum = 0;
        for (int y = 40; y < 80; ++y)
            sum += std::abs(qGreen(a.pixel(x, y)) - qGreen(sharp.pixel(x, y)));
        return sum;
    };
    // Columns 328 and 617 lie just outside the limits. The gradient must bring them closer to
    // sharp than the hard blur does.
    QVERIFY(gap(soft, 328) < gap(hard, 328));
    QVERIFY(gap(soft, 617) < gap(hard, 617));

    // Without the photograph, blur and gradient change nothing.
    QCOMPARE(scene({true, true, false, true, true}), scene({true, true, false, false, false}));
}

void TestScene::frameMaskDecidesOpacity()
{
    SceneFields m;
    runPass(m, 8);
    QVERIFY(m.pass && m.pass->ruler);
    // The frame mask spans both canvases stacked: the scene's rows first, then the ruler's.
    const QImage frameMask = background_grey_screen_mask()->convertToFormat(QImage::Format_Grayscale8);
    // Each pixel's alpha must be exactly 255 minus the grey at the same place, offset by the
    // canvas's starting row within the mask.
    auto check = [&](const QImage& picture, int offset) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) != 255 - frameMask.constScanLine(y + offset)[x])
                    return false;
        return true;
    };
    QVERIFY(check(m.pass->scene, 0));
    QVERIFY(check(*m.pass->ruler, kSceneCanvasSize.height()));
}

void TestScene::maskBlendIsExact_data()
{
    QTest::addColumn<bool>("wide");
    QTest::newRow("four pixels at a time") << false;
    // The eight-pixel row exists only when wideKernels() reports that the wide kernels are
    // available.
    if (pictures::wideKernels())
        QTest::newRow("eight pixels at a time") << true;
}

void TestScene::maskBlendIsExact()
{
    // Every grey level, over runs long and short and ramps that repeat values in twos or hold
    // one value for nine pixels, on colours that stress the rounding. The target is twice as
    // tall as the picture and the mask, whose last row stands for the rows below; and the same
    // blend mixing two pictures.
    QFETCH(bool, wide);
    // Forces one kernel width. The scope guard turns wide kernels back on when the function
    // returns, also through a failing QVERIFY.
    pictures::useWideKernels(wide);
    const auto restore = qScopeGuard([] { pictures::useWideKernels(true); });
    // The colours cover both extremes, values around 128 and odd mixtures, where dividing by 255
    // can round either way.
    const QRgb colours[] = {qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(1, 128, 254),  qRgb(200, 100, 50),
                            qRgb(255, 0, 127), qRgb(17, 239, 96),   qRgb(128, 129, 130)};
    // 61 is not a multiple of 4 or 8, so both kernel widths end with a leftover tail.
    const int n = 61; // runs long enough for both vector widths, and tails
    // Row 0 holds one grey. Row 1 climbs by one up to x = 23, holds 24 for x from 24 to 32 (nine
    // pixels), then climbs again. Row 2 climbs by one every two pixels. Every value wraps at 256:
    // level 250 at x = 10 in row 1 gives 4.
    auto grey = [](int level, int x, int y) {
        if (y == 1) // a ramp with a plateau of nine inside
            return static_cast<uchar>((level + (x < 24 ? x : x < 33 ? 24 : x - 8)) % 256);
        return static_cast<uchar>(y == 0 ? level : (level + x / 2) % 256);
    };
    for (int level = 0; level < 256; ++level) {
        // The target is twice as tall as the picture and mask. Rows 3 to 5 must be blended with
        // their last row.
        QImage target(n, 6, QImage::Format_ARGB32_Premultiplied);
        QImage picture(n, 3, QImage::Format_ARGB32_Premultiplied);
        QImage mask(n, 3, QImage::Format_Grayscale8);
        // These are four rows tall because mixThroughMask is called with 1, and each mask row y is
        // checked against their row y + 1.
        QImage under(n, 4, QImage::Format_RGB32);
        QImage overPicture(n, 4, QImage::Format_RGB32);
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < 6; ++y)
                target.setPixel(x, y, colours[(x + y) % 7]);
            for (int y = 0; y < 3; ++y) {
                picture.setPixel(x, y, colours[(x + 3 * y + 1) % 7]);
                mask.scanLine(y)[x] = grey(level, x, y);
            }
            for (int y = 0; y < 4; ++y) {
                under.setPixel(x, y, colours[(x + 2 * y + 2) % 7]);
                overPicture.setPixel(x, y, colours[(3 * x + y + 5) % 7]);
            }
        }
        // The untouched target, kept so that the expected values are built from the pixels
        // beneath.
        const QImage before = target;
        pictures::drawThroughMask(target, picture, mask);
        for (int y = 0; y < target.height(); ++y) {
            // Target rows beyond the mask repeat its last row.
            const int row = std::min(y, 2);
            for (int x = 0; x < n; ++x) {
                // Exact equality is required, so the blend must round exactly as over() does. Grey
                // 0 gives opacity 255 and the picture wins outright: (a * 255 + 127) / 255 = a.
                const QRgb expected = over(picture.pixel(x, row), before.pixel(x, y), 255 - mask.scanLine(row)[x]);
                QVERIFY2(target.pixel(x, y) == expected,
                         qPrintable(QStringLiteral("through, grey %1 x %2 y %3").arg(level).arg(x).arg(y)));
            }
        }

        QImage mixed(n, 3, QImage::Format_ARGB32_Premultiplied);
        // Cleared to transparent first. Since over() always returns alpha 255, every pixel must be
        // written with an opaque result.
        mixed.fill(Qt::transparent);
        pictures::mixThroughMask(mixed, under, overPicture, 1, mask);
        for (int y = 0; y < mixed.height(); ++y) {
            for (int x = 0; x < n; ++x) {
                const QRgb expected =
                    over(overPicture.pixel(x, y + 1), under.pixel(x, y + 1), 255 - mask.scanLine(y)[x]);
                QVERIFY2(mixed.pixel(x, y) == expected,
                         qPrintable(QStringLiteral("mixed, grey %1 x %2 y %3").arg(level).arg(x).arg(y)));
            }
        }
    }
}

void TestScene::realFrame_data()
{
    QTest::addColumn<DistanceUnit>("unit");
    // Sensor sides are given as strings, the way profiles hold them.
    QTest::addColumn<QString>("shortSide");
    QTest::addColumn<QString>("longSide");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("sensorHeight");
    QTest::addColumn<int>("sensorWidth");
    QTest::addColumn<double>("bc1");
    QTest::addColumn<double>("bc2");
    QTest::addColumn<QString>("label");
    const auto m = DistanceUnit::Metres;
    // 24 mm × 5 m / 50 mm = 2.4 m and 36 × 5 / 50 = 3.6 m. The label shows these values in metres.
    QTest::newRow("full frame, 50 mm, 5 m") << m << "24"
                                            << "36" << 5.0 << 24 << 36 << 2.4 << 3.6 << "Real frame : 2.4m x 3.6m";
    // 15.6 and 23.5 count as 15 and 23 whole millimetres, which gives 15 × 5 / 50 = 1.5 m and 2.3
    // m.
    QTest::newRow("fractional sizes count in whole mm")
        << m << "15.6"
        << "23.5" << 5.0 << 15 << 23 << 1.5 << 2.3 << "Real frame : 1.5m x 2.3m";
    // A focus of 0 is drawn at 0.1 m: 24 × 0.1 / 50 = 0.048 m. The label shows this in
    // centimetres.
    QTest::newRow("zero focus is drawn at 0.1 m")
        << m << "24"
        << "36" << 0.0 << 24 << 36 << 0.048 << 0.072 << "Real frame : 4.8cm x 7.2cm";
    // 2.4 m is 94.5 inches, 3.6 m is 11.81 feet.
    QTest::newRow("in feet: full frame, 50 mm, 5 m")
        << DistanceUnit::Feet << "24"
        << "36" << 5.0 << 24 << 36 << 2.4 << 3.6 << "Real frame : 7' 10\" x 11.8'";
}

void TestScene::realFrame()
{
    QFETCH(DistanceUnit, unit);
    QFETCH(QString, shortSide);
    QFETCH(QString, longSide);
    QFETCH(double, distance);
    QFETCH(int, sensorHeight);
    QFETCH(int, sensorWidth);
    QFETCH(double, bc1);
    QFETCH(double, bc2);
    QFETCH(QString, label);

    SceneFields m;
    // The unit switch happens after the metric pass, as choosing feet does.
    runPassIn(unit, m, distance, fullFrame(qPrintable(shortSide), qPrintable(longSide)));
    QVERIFY(m.pass);
    QCOMPARE(Module_engines.sensorHeight, sensorHeight);
    QCOMPARE(Module_engines.sensorWidth, sensorWidth);
    // Prints all 17 significant digits on failure, so that a near miss can be told from a wrong
    // formula.
    QVERIFY2(std::fabs(Module_engines.BC_1 - bc1) < 1e-9, qPrintable(QString::number(Module_engines.BC_1, 'g', 17)));
    QVERIFY(std::fabs(Module_engines.BC_2 - bc2) < 1e-9);
    QCOMPARE(m.pass->realFrameText, label);
    // The pass sets these two layout values itself. outsideTheFiniteWorld and
    // repeatedPassHandsOutTheSamePictures rely on them.
    QCOMPARE(Module_engines.gDecalTop, 20);
    QCOMPARE(Module_engines.gRealsize_Perso, 1.75);
    // A zero focus is written back into the engine as 0.1.
    QCOMPARE(Module_engines.gDistance, distance > 0 ? distance : 0.1);
}

void TestScene::ruler_data()
{
    QTest::addColumn<DistanceUnit>("unit");
    QTest::addColumn<double>("distance");
    // The canvas column to look at. The camera sits at column 100.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("tick"); // its length; 0: none
    QTest::addColumn<bool>("label");
    const auto m = DistanceUnit::Metres;
    // At 8 m, s = 39.75 pixels per metre: 0.3 m falls at 100 + 11.9, column 111, and 1 m at
    // 139.75, column 139.
    QTest::newRow("8 m: first tick, at the camera") << m << 8.0 << 100 << 16 << true;
    QTest::newRow("8 m: 0.3 m") << m << 8.0 << 111 << 10 << false;
    QTest::newRow("8 m: 1 m") << m << 8.0 << 139 << 16 << true;
    // At 1 m, s = 318: 1 m lies at column 418, 2 m at 736, and 0.1 m at 131.8. Column 150 falls
    // between the ticks at 131.8 and 163.6.
    QTest::newRow("1 m: 1 m") << m << 1.0 << 418 << 16 << true;
    QTest::newRow("1 m: 2 m") << m << 1.0 << 736 << 16 << true;
    QTest::newRow("1 m: 0.1 m") << m << 1.0 << 131 << 10 << false;
    QTest::newRow("1 m: between ticks") << m << 1.0 << 150 << 0 << false;
    // At 20 m, s = 15.9: 1 m lies at 115.9 and 0.5 m at 107.95. Just above 20 m the ticks step by
    // a metre, so 1 m loses its long tick. The 5 m tick (column 179) is long and unlabelled, and
    // 10 m (258.9) is labelled.
    QTest::newRow("20 m: 1 m") << m << 20.0 << 115 << 16 << true;
    QTest::newRow("20 m: 0.5 m is short") << m << 20.0 << 107 << 10 << false;
    QTest::newRow("20.01 m: 1 m is short") << m << 20.01 << 115 << 10 << false;
    QTest::newRow("20.01 m: 5 m, long without a label") << m << 20.01 << 179 << 16 << false;
    QTest::newRow("20.01 m: 10 m") << m << 20.01 << 258 << 16 << true;
    // In feet, with the camera at column 100. At 1 m the scale is 318 pixels per metre: an inch
    // is 8.08 pixels, a foot 96.9. At 8 m (26.2 ft) it is 39.75 pixels per metre, 12.12 per foot.
    const auto ft = DistanceUnit::Feet;
    // In feet the ticks count inches and feet from the same camera column.
    QTest::newRow("feet, 1 m: the camera") << ft << 1.0 << 100 << 16 << true;
    QTest::newRow("feet, 1 m: one inch") << ft << 1.0 << 108 << 10 << false;
    QTest::newRow("feet, 1 m: six inches") << ft << 1.0 << 148 << 10 << false;
    QTest::newRow("feet, 1 m: between inches") << ft << 1.0 << 112 << 0 << false;
    QTest::newRow("feet, 1 m: one foot") << ft << 1.0 << 196 << 16 << true;
    // A metre has no meaning on a feet ruler, so column 418 at 1 m stays dark.
    QTest::newRow("feet, 1 m: one metre is no tick") << ft << 1.0 << 418 << 0 << false;
    QTest::newRow("feet, 8 m: one foot") << ft << 8.0 << 112 << 10 << false;
    QTest::newRow("feet, 8 m: 5 ft, long without a label") << ft << 8.0 << 160 << 16 << false;
    QTest::newRow("feet, 8 m: 10 ft") << ft << 8.0 << 221 << 16 << true;
    QTest::newRow("feet, 8 m: one metre is no tick") << ft << 8.0 << 139 << 0 << false;
}

void TestScene::ruler()
{
    QFETCH(DistanceUnit, unit);
    QFETCH(double, distance);
    QFETCH(int, column);
    QFETCH(int, tick);
    QFETCH(bool, label);

    SceneFields m;
    runPassIn(unit, m, distance);
    QVERIFY(m.pass && m.pass->ruler);
    const QImage ruler = m.pass->ruler->convertToFormat(QImage::Format_ARGB32);
    if (tick > 0) {
        // A tick covers rows 0 to its length, so its last row and its middle row are bright and
        // the row below is dark.
        QVERIFY2(bright(ruler.pixel(column, tick)), qPrintable(hex(ruler.pixel(column, tick))));
        QVERIFY(bright(ruler.pixel(column, tick / 2)));
        QVERIFY(!bright(ruler.pixel(column, tick + 1)));
    } else {
        // Where no tick belongs, row 8 (inside even a short tick) must be dark.
        QVERIFY(!bright(ruler.pixel(column, 8)));
    }
    // Labels: white text centred under the tick, baseline at 33.
    const int lit = countPixels(ruler, QRect(column - 3, 22, 7, 12), bright);
    QCOMPARE(lit > 4, label);
}

void TestScene::feetChangeOnlyTheLimitLabels()
{
    // In feet the scene is drawn from the same metres: only the two limit labels at the top
    // change ("5.78m" and "12.99m" become "19.0'" and "42.6'").
    SceneFields m;
    runPass(m, 8);
    QVERIFY(m.pass);
    // The metric scene, to compare with the feet scene drawn from the same state.
    const QImage metric = m.pass->scene;
    setDistanceUnit(DistanceUnit::Feet);
    calculation(m);
    QVERIFY(m.pass);
    const QRect changed = differences(metric, m.pass->scene);
    QVERIFY(!changed.isEmpty());
    // Every difference must lie in rows 5 to 45, the band where the limit labels sit.
    QVERIFY2(changed.top() >= 5 && changed.bottom() <= 45,
             qPrintable(QStringLiteral("%1 to %2").arg(changed.top()).arg(changed.bottom())));
}

void TestScene::backToMetresGivesTheSamePictures()
{
    // The three distances cover a fine ruler, a medium one, and one ruler beyond 20 m.
    for (double distance : {1.0, 8.0, 20.01}) {
        SceneFields m;
        runPass(m, distance);
        QVERIFY(m.pass && m.pass->ruler);
        // Deep copies, so the expected pictures cannot share pixels with those the later passes
        // hand out.
        const QImage scene = m.pass->scene.copy();
        const QImage ruler = m.pass->ruler->copy();
        const QString frame = m.pass->realFrameText;

        setDistanceUnit(DistanceUnit::Feet);
        calculation(m);
        QVERIFY(m.pass && m.pass->ruler);
        // The feet pass must actually draw another ruler, otherwise coming back to metres proves
        // nothing.
        QVERIFY(*m.pass->ruler != ruler);
        setDistanceUnit(DistanceUnit::Metres);
        calculation(m);
        QVERIFY(m.pass && m.pass->ruler);
        QCOMPARE(m.pass->scene, scene);
        QCOMPARE(*m.pass->ruler, ruler);
        QCOMPARE(m.pass->realFrameText, frame);
    }
}

void TestScene::rulerMatchesTickByTick_data()
{
    QTest::addColumn<double>("distance");
    QTest::newRow("8 m") << 8.0;
    QTest::newRow("20 m") << 20.0;
    QTest::newRow("20.01 m") << 20.01;
    QTest::newRow("10 m: ticks thinned to every 0.2 m") << 10.0;
    QTest::newRow("700 m: to every 10 m") << 700.0;
    QTest::newRow("3000 m: to every 50 m") << 3000.0;
}

void TestScene::rulerMatchesTickByTick()
{
    QFETCH(double, distance);
    SceneFields m;
    runPass(m, distance);
    QVERIFY(m.pass && m.pass->ruler);
    const QImage expected = rulerTickByTick(kRulerCanvasSize, kSceneCanvasSize.height());
    // Exact comparison, alpha included: every tick, stride and label choice must match the
    // reference.
    QCOMPARE(*m.pass->ruler, expected);
}

void TestScene::rulerFarAwayCarriesInformation_data()
{
    QTest::addColumn<double>("distance");
    QTest::newRow("20 m: two-digit labels") << 20.0;
    // The scale at these distances is below a pixel per metre, so thinning decides what shows.
    QTest::newRow("952 m: 400 mm at f/5.6 on its hyperfocal distance") << 952.0;
    QTest::newRow("500 km") << 500000.0;
}

void TestScene::rulerFarAwayCarriesInformation()
{
    // Far away the ruler stays a graduation: ticks with dark gaps between them, a few labels
    // with air around them, never a white band.
    QFETCH(double, distance);
    SceneFields m;
    runPass(m, distance);
    QVERIFY(m.pass && m.pass->ruler);
    const QImage ruler = m.pass->ruler->convertToFormat(QImage::Format_ARGB32);
    const int from = Module_engines.gMarge;
    // The tick band is rows 2 to 7, from the camera column to 40 pixels short of the right edge.
    // The label band is rows 22 to 33, starting 10 pixels further in.
    const QRect ticks(from, 2, ruler.width() - 40 - from, 6);
    const QRect labels(from + 10, 22, ruler.width() - 50 - from, 12);
    const int tickPixels = countPixels(ruler, ticks, bright);
    const int labelPixels = countPixels(ruler, labels, bright);
    // Less than a third of the tick band and a fifth of the label band may be lit. Both must still
    // hold something.
    QVERIFY2(tickPixels < ticks.width() * ticks.height() / 3, qPrintable(QString::number(tickPixels)));
    QVERIFY(tickPixels > 0);
    QVERIFY2(labelPixels < labels.width() * labels.height() / 5, qPrintable(QString::number(labelPixels)));
    QVERIFY(labelPixels > 20);
    // Between two drawn ticks there are at least three dark columns.
    int lastLit = -100;
    for (int x = ticks.left(); x <= ticks.right(); ++x) {
        if (!bright(ruler.pixel(x, 4)))
            continue;
        // Adjacent lit columns count as one thick tick. Otherwise a gap of 4 or more, at least
        // three dark columns, must separate lit columns.
        QVERIFY2(x - lastLit == 1 || x - lastLit >= 4, qPrintable(QStringLiteral("%1 after %2").arg(x).arg(lastLit)));
        lastLit = x;
    }
}

void TestScene::outsideTheFiniteWorld_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("coc");
    QTest::newRow("infinite focus distance") << std::numeric_limits<double>::infinity() << 0.03;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.03;
    // CoC 0 makes the hyperfocal distance infinite even at a plain 8 m focus.
    QTest::newRow("CoC 0: infinite hyperfocal distance") << 8.0 << 0.0;
    QTest::newRow("beyond a billion km") << 1e13 << 0.03;
}

void TestScene::outsideTheFiniteWorld()
{
    QFETCH(double, distance);
    QFETCH(double, coc);
    SceneFields m;
    // A valid pass first, so that there are pictures and state for the bad pass to leave alone.
    runPass(m, 8);
    QVERIFY(m.pass);
    const double bc1 = Module_engines.BC_1;
    // 50 is not a value the pass writes (it sets 20), so finding 50 afterwards shows that nothing
    // was written.
    Module_engines.gDecalTop = 50;
    Module_engines.gCoC = coc;
    Module_engines.gDistance = distance;
    calculation(m);
    // The pass hands out neither a scene nor a viewfinder for such inputs.
    QVERIFY(!m.pass);
    QVERIFY(!m.viewfinder);
    QCOMPARE(Module_engines.gDecalTop, 50); // nothing written
    QCOMPARE(Module_engines.BC_1, bc1);
}

void TestScene::aHairFromTheCamera_data()
{
    QTest::addColumn<double>("distance");
    // "Go to hyperfocal" with a huge circle of confusion (a profile with saturated sides).
    QTest::newRow("a nanometre") << 1e-9;
    QTest::newRow("1e-300 m") << 1e-300;
}

void TestScene::aHairFromTheCamera()
{
    // Millions of pixels per metre: the eye, the cone and the ticks lie far off the picture, and
    // no position on the way leaves the integer range (the sanitizer build checks that).
    QFETCH(double, distance);
    SceneFields m;
    runPass(m, distance);
    // All three pictures must still be produced.
    QVERIFY(m.pass && m.pass->ruler && m.viewfinder);
    // The ruler: the "0" tick at the camera, nothing else.
    const QImage ruler = m.pass->ruler->convertToFormat(QImage::Format_ARGB32);
    // The camera tick at gMarge is lit. In the 600 columns beyond, starting 10 pixels to its
    // right, no tick row may hold a bright pixel.
    QVERIFY(bright(ruler.pixel(Module_engines.gMarge, 5)));
    QCOMPARE(countPixels(ruler, QRect(Module_engines.gMarge + 10, 2, 600, 6), bright), 0);
}

void TestScene::coneAtHalfAWorld_data()
{
    QTest::addColumn<QString>("shortSide");
    QTest::addColumn<QString>("longSide");
    QTest::addColumn<QString>("focal");
    // The apex's vertical lines are expected only when the angle of view computes to 180 degrees.
    QTest::addColumn<bool>("straightUpAndDown"); // an angle of view of 180 degrees
    QTest::newRow("focal 0") << "24"
                             << "36"
                             << "0" << true;
    QTest::newRow("focal that is no number") << "24"
                                             << "36"
                                             << "abc" << true;
    QTest::newRow("saturated sensor sides") << "184467440737095516.15"
                                            << "184467440737095516.15"
                                            << "50" << true;
    // With both sides and the focal length at zero there is no angle, and no vertical lines are
    // drawn.
    QTest::newRow("no sensor and no focal: no angle at all") << "0"
                                                             << "0"
                                                             << "0" << false;
}

void TestScene::coneAtHalfAWorld()
{
    QFETCH(QString, shortSide);
    QFETCH(QString, longSide);
    QFETCH(QString, focal);
    QFETCH(bool, straightUpAndDown);

    SceneFields m;
    // Drawn with every toggle off, so the cone stands on plain white.
    runPass(m, 8, kAllOff, fullFrame(qPrintable(shortSide), qPrintable(longSide)), qPrintable(focal));
    QVERIFY(m.pass);
    // The frame label is still written, whatever these sides and focal lengths give.
    QVERIFY(m.pass->realFrameText.startsWith(QStringLiteral("Real frame : ")));

    // Where the apex lies: the photographer's eye, at the camera position.
    const SceneGeometry g = sceneGeometry(kSceneCanvasSize);
    // The apex position is derived from the photographer figure's size, 1.53 s tall and as wide as
    // its picture's aspect ratio allows, plus 0.7 s, measured from the camera column.
    const double cam = g.s * 1.53;
    const double aspP = static_cast<double>(photographe()->width()) / photographe()->height();
    const int apexX = wholePart(Module_engines.gMarge - cam * aspP + g.s * 0.7);
    const int eye = wholePart(g.R - cam - 200 + Module_engines.gDecalTop) + 200;
    const QImage scene = m.pass->scene.convertToFormat(QImage::Format_ARGB32);
    // #FFC119, half covering its pixels: yellow, far less blue than green.
    auto coneColour = [](QRgb c) { return qRed(c) > 200 && qBlue(c) < qGreen(c) - 60; };
    // Half an angle of 90 degrees: both outer lines run straight up and straight down.
    const int above = countPixels(scene, QRect(apexX - 1, 0, 3, eye - 4), coneColour);
    const int below = countPixels(scene, QRect(apexX - 1, eye + 4, 3, scene.height() - eye - 4), coneColour);
    QCOMPARE(above > (eye - 4) / 2, straightUpAndDown);
    QCOMPARE(below > (scene.height() - eye - 4) / 2, straightUpAndDown);
}

void TestScene::viewfinder_data()
{
    QTest::addColumn<QString>("shortSide");
    QTest::addColumn<QString>("longSide");
    QTest::addColumn<QString>("focal");
    QTest::addColumn<double>("distance");
    // The frame in viewfinder canvas pixels. 3:2 at 125 rows gives 187.5, so 187 wide, set 14
    // columns in. At 16:9 the full width of 216 gives 121.5, so 121 tall.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("subjectTop");
    QTest::addColumn<int>("subjectHeight");
    // The real frame at 5 m is 2.4 m tall, so the 1.75 m subject takes 1.75 / 2.4 × 125 ≈ 91 rows.
    QTest::newRow("full frame, 50 mm, 5 m") << "24"
                                            << "36"
                                            << "50" << 5.0 << QRect(14, 0, 187, 125) << 33 << 91;
    // At 100 mm the frame is 1.2 m tall, which gives 182 rows for the subject. It starts at the
    // top and runs past the frame's bottom.
    QTest::newRow("100 mm: taller than the frame, cut at the bottom")
        << "24"
        << "36"
        << "100" << 5.0 << QRect(14, 0, 187, 125) << 0 << 182;
    QTest::newRow("16:9: limited by the canvas width") << "9"
                                                       << "16"
                                                       << "50" << 5.0 << QRect(0, 0, 216, 121) << 0 << 243;
}

void TestScene::viewfinder()
{
    QFETCH(QString, shortSide);
    QFETCH(QString, longSide);
    QFETCH(QString, focal);
    QFETCH(double, distance);
    QFETCH(QRect, frame);
    QFETCH(int, subjectTop);
    QFETCH(int, subjectHeight);

    SceneFields m;
    runPass(m, distance, {}, fullFrame(qPrintable(shortSide), qPrintable(longSide)), qPrintable(focal));
    QVERIFY(m.viewfinder);
    // The engine's viewfinder size must match the frame that the layout reports.
    QCOMPARE(Module_engines.RealViseurWidth, frame.width());
    QCOMPARE(Module_engines.RealViseurHeight, frame.height());
    const ViseurLayout layout = viseurLayout();
    QCOMPARE(layout.frame, frame);
    QCOMPARE(static_cast<int>(layout.subject.top()), subjectTop);
    QCOMPARE(static_cast<int>(layout.subject.height()), subjectHeight);

    const QImage view = m.viewfinder->convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(view.size(), kViseurCanvasSize);
    // The middle row of the frame, where both side edges are checked.
    const int middle = frame.height() / 2;
    // A white outline on the frame's border, nothing outside it.
    QCOMPARE(hex(view.pixel(frame.left(), middle)), hex(kWhite));
    QCOMPARE(hex(view.pixel(frame.right(), middle)), hex(kWhite));
    QCOMPARE(hex(view.pixel(frame.left() + 40, 0)), hex(kWhite));
    QCOMPARE(qAlpha(view.pixel(frame.left() + 40, middle)), 255);
    if (frame.left() > 0)
        QCOMPARE(qAlpha(view.pixel(frame.left() - 1, middle)), 0);
    if (frame.bottom() < 124)
        QCOMPARE(qAlpha(view.pixel(frame.left() + 40, frame.bottom() + 1)), 0);
    // The subject, white, standing in the frame.
    const QRectF s = layout.subject;
    // The subject is clipped to the frame's interior, one pixel in from the outline, and must
    // contain more white pixels than twice its visible height.
    const QRect visible = s.toRect().intersected(frame.adjusted(1, 1, -1, -1));
    QVERIFY(countPixels(view, visible, [](QRgb c) { return c == kWhite; }) > visible.height() * 2);
}

void TestScene::viewfinderPictureFails()
{
    SilentFeedback feedback;
    // The recorder is installed only around the failing call. The previous feedback is back in
    // place before any check can return early.
    Feedback* previous = setFeedback(&feedback);
    const std::optional<QImage> view = refreshViseur(QSize(0, 0));
    setFeedback(previous);
    QVERIFY(!view);
    // The failure beeps and then reports "Error Camera Eyes", in that order and nothing more.
    QCOMPARE(feedback.events, QStringList({QStringLiteral("beep"), QStringLiteral("Error Camera Eyes")}));
}

void TestScene::denseScreen_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<SceneToggles>("toggles");
    // Only rows with text and outlines in every picture have enough edges for the sharpness
    // comparison.
    QTest::addColumn<bool>("detailed"); // texts and outlines in every picture
    QTest::newRow("8 m, every toggle on") << 8.0 << SceneToggles{} << true;
    QTest::newRow("8 m, labels on white") << 8.0 << kColourOnly << true;
    QTest::newRow("0.5 m, figures larger than the scene") << 0.5 << SceneToggles{} << false;
    QTest::newRow("500 km, thinned ticks and labels") << 500000.0 << SceneToggles{} << false;
}

void TestScene::denseScreen()
{
    QFETCH(double, distance);
    QFETCH(SceneToggles, toggles);
    QFETCH(bool, detailed);

    SceneFields plain;
    runPass(plain, distance, toggles);
    SceneFields dense;
    runPass(dense, distance, toggles, fullFrame(), "50", 2.0);
    QVERIFY(plain.pass && plain.pass->ruler && plain.viewfinder);
    QVERIFY(dense.pass && dense.pass->ruler && dense.viewfinder);

    struct Picture {
        const char* name;
        QImage plain;
        QImage dense;
    };
    const Picture pictures[] = {{"scene", plain.pass->scene, dense.pass->scene},
                                {"ruler", *plain.pass->ruler, *dense.pass->ruler},
                                {"viewfinder", *plain.viewfinder, *dense.viewfinder}};
    for (const Picture& p : pictures) {
        // Twice the device pixels, the same size in window pixels.
        QCOMPARE(p.dense.size(), p.plain.size() * 2);
        QCOMPARE(p.dense.devicePixelRatio(), 2.0);
        QCOMPARE(p.plain.devicePixelRatio(), 1.0);
        // The same picture: everything in its place.
        const double difference = meanDifference(p.dense, p.plain);
        QVERIFY2(difference < 4, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(p.name)).arg(difference)));
        // Drawn at the screen's density, not scaled up from the plain picture.
        if (detailed) {
            // Counted with sharpSteps. The dense picture must have well over twice as many sharp
            // steps as the plain one smoothly scaled up.
            const int own = sharpSteps(p.dense);
            const int scaled = sharpSteps(scaledUp(p.plain, 2));
            QVERIFY2(own > 2 * scaled + 50,
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(p.name)).arg(own).arg(scaled)));
        }
    }

    // The subject line stays one window pixel wide: two device pixels, edges between them.
    const QImage scene = dense.pass->scene.convertToFormat(QImage::Format_ARGB32);
    // The subject line's colour at column 417 in the plain scene. In the dense scene it covers
    // columns 834 and 835.
    const QRgb line = plain.pass->scene.convertToFormat(QImage::Format_ARGB32).pixel(417, 10);
    QCOMPARE(hex(scene.pixel(834, 20)), hex(line));
    QCOMPARE(hex(scene.pixel(835, 21)), hex(line));
    // The columns on each side of the doubled line must not carry its colour.
    QVERIFY(scene.pixel(833, 20) != line && scene.pixel(836, 20) != line);

    // The masks follow the frame's outline at the finer grain too: the corners see through.
    QCOMPARE(qAlpha(dense.pass->scene.pixel(0, 0)), qAlpha(plain.pass->scene.pixel(0, 0)));
    const QImage ruler = dense.pass->ruler->convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(ruler.pixel(0, ruler.height() - 1)), 0);
    QCOMPARE(qAlpha(ruler.pixel(ruler.width() / 2, ruler.height() / 2)), 255);
}

void TestScene::rulerKeptWhileItsInputsStay()
{
    // An aperture change leaves the ruler as it was; a focus change or another screen density
    // draws it anew.
    SceneFields m;
    runPass(m, 8);
    const QImage first = *m.pass->ruler;
    // The aperture is not an input of the ruler, so the same picture data must come back: an equal
    // cacheKey.
    m.apertureBox = QStringLiteral("11");
    calculation(m);
    QCOMPARE(m.pass->ruler->cacheKey(), first.cacheKey());
    // A new focus distance gives a new picture with different pixels.
    Module_engines.gDistance = 9;
    calculation(m);
    QVERIFY(m.pass->ruler->cacheKey() != first.cacheKey());
    QVERIFY(*m.pass->ruler != first);
    const QImage nine = *m.pass->ruler;
    m.devicePixelRatio = 2;
    calculation(m);
    // A dense screen redraws the ruler at twice the size. Returning to ratio 1 gives the 9 m
    // ruler's pixels again, though not necessarily the same picture object.
    QCOMPARE(m.pass->ruler->size(), nine.size() * 2);
    m.devicePixelRatio = 1;
    calculation(m);
    QCOMPARE(*m.pass->ruler, nine);
}

void TestScene::repeatedPassHandsOutTheSamePictures_data()
{
    // Selects which input the apply lambda changes and then restores.
    QTest::addColumn<int>("change");
    QTest::newRow("focus") << 0;
    QTest::newRow("aperture") << 1;
    QTest::newRow("toggle") << 2;
    QTest::newRow("sensor") << 3;
    QTest::newRow("screen density") << 4;
    QTest::newRow("backdrop picture drawn into") << 5;
}

// A drag runs two passes on the same inputs: the second hands out the first one's pictures and
// writes the same engine state. Any input that changes composes anew, and going back gives the
// first pictures' pixels again.
void TestScene::repeatedPassHandsOutTheSamePictures()
{
    QFETCH(int, change);
    SceneFields m;
    runPass(m, 8);
    const QImage scene = m.pass->scene;
    const QImage view = *m.viewfinder;
    const double bc1 = Module_engines.BC_1;

    // Cleared before the repeat. The second pass must write them back even though it reuses the
    // first pass's pictures.
    Module_engines.BC_1 = 0;
    Module_engines.gRealsize_Perso = 0;
    calculation(m);
    // Equal cacheKeys mean the very same picture data is handed out, not a copy drawn again.
    QCOMPARE(m.pass->scene.cacheKey(), scene.cacheKey());
    QCOMPARE(m.viewfinder->cacheKey(), view.cacheKey());
    QCOMPARE(Module_engines.BC_1, bc1);
    QCOMPARE(Module_engines.gRealsize_Perso, 1.75);

    // The backdrop picture, changed in place by case 5. Drawing into it must count as a new input.
    QImage* backdrop = fonddecor();
    QVERIFY(backdrop);
    const QImage photograph = *backdrop;
    // A copy of the profile, kept so that case 3 can put it back.
    const CameraProfile profile = Module_engines.CameraProfilesList[0];
    auto apply = [&](bool changed) {
        switch (change) {
        case 0:
            Module_engines.gDistance = changed ? 8.01 : 8;
            break;
        case 1:
            m.apertureBox = changed ? QStringLiteral("5.6") : QStringLiteral("4");
            break;
        case 2:
            m.toggles.PdCcolor = !changed;
            break;
        case 3:
            // 15.6 × 23.5 mm instead of 24 × 36.
            Module_engines.CameraProfilesList[0] = changed ? fullFrame("15.6", "23.5") : profile;
            break;
        case 4:
            // A screen density of 2 against the usual 1.
            m.devicePixelRatio = changed ? 2 : 1;
            break;
        case 5:
            if (changed)
                backdrop->fill(Qt::red);
            else
                *backdrop = photograph;
            break;
        }
        calculation(m);
    };
    apply(true);
    // Any change must compose a new picture with different pixels.
    QVERIFY(m.pass->scene.cacheKey() != scene.cacheKey());
    QVERIFY(m.pass->scene != scene);
    // Restoring the input must reproduce the first picture's pixels and engine state, compared by
    // content rather than cacheKey.
    apply(false);
    QCOMPARE(m.pass->scene, scene);
    QCOMPARE(*m.viewfinder, view);
    QCOMPARE(Module_engines.BC_1, bc1);
}

// Starts a GUI application, which fonts and text drawing need.
QTEST_MAIN(TestScene)
#include "tst_scene.moc"
