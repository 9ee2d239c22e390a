// SPDX-License-Identifier: GPL-3.0-or-later
// Two setups side by side against figures worked by hand, the matches that make the second
// setup's depth, blur or framing the first's, the marks on settings no lens has, and the CoC
// for a print.
#include "Comparison.h"
#include "DistanceUnits.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PrintCoc.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace tavlor;

namespace {

// Checks the side-by-side comparison engine against hand-worked figures: the display strings for
// one setup, the CoC a format's size or pixels give, the solvers that match a second setup's
// depth, blur or framing to setup A, the texts for apertures and distances out of range, and the
// CoC worked out for a print. profile builds listed CameraProfiles from text; fullFrame, apsc and
// setup A are shared by several tests, so changing them moves many expected rows. init puts back
// US English and metres before every test, which strings such as 18.52m and 40.0cm depend on.
CameraProfile profile(const char* height, const char* width, const char* kind = "sensor", const char* pixels = "")
{
    CameraProfile p;
    p.listed = true;
    p.kind = QLatin1String(kind);
    p.sensorHeightMm = QLatin1String(height);
    p.sensorWidthMm = QLatin1String(width);
    // A pixel string like 4000x6000 splits into height then width; an empty string gives no parts.
    const QStringList counts = QString::fromLatin1(pixels).split(QLatin1Char('x'), Qt::SkipEmptyParts);
    // Only exactly two parts are stored, so anything else leaves the profile without pixel counts.
    if (counts.size() == 2) {
        p.pixelsHeight = counts[0];
        p.pixelsWidth = counts[1];
    }
    return p;
}

// Arguments run height first, then width: a 36 x 24 mm frame.
const CameraProfile fullFrame = profile("24", "36");
// apsc carries no pixel counts, which the formats test relies on.
const CameraProfile apsc = profile("15.6", "23.5");
// A = 24x36, 50 mm, f/4.5, 8 m, CoC 0.03 mm.
const CompareSetup a = compareSetup(fullFrame, 50, 4.5, 8, 0.03);

} // namespace

class TestComparison : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Every compared string is written with a full stop and in metres.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setDistanceUnit(DistanceUnit::Metres);
    }

    void figures_data();
    void figures();
    void formats_data();
    void formats();
    void matches_data();
    void matches();
    void sameDepthGivesTheSameLimits_data();
    void sameDepthGivesTheSameLimits();
    void marks_data();
    void marks();
    void printCoc_data();
    void printCoc();
};

void TestComparison::figures_data()
{
    QTest::addColumn<CompareSetup>("setup");
    // Distance of the background whose blur is shown; qInf() puts it at infinity, where the blur
    // reaches its full value.
    QTest::addColumn<double>("background");
    // Eleven strings, in the order figures gathers CompareFigures' fields.
    QTest::addColumn<QStringList>("expected");

    // H = 50²/(4.5·0.03) = 18.52 m; near 148.1/26.52 = 5.59 m, far 148.1/10.52 = 14.08 m; blur at
    // 16 m: 2500/(4.5·7950)·(8/16) = 0.0349 mm, 0.097 % of 36 mm, 1.16 CoC; field 8·36/50 x 8·24/50.
    QTest::newRow("A") << a << 16.0
                       << QStringList{"18.52m",
                                      "5.59m",
                                      "14.08m",
                                      "8.5m",
                                      "2.41m (28%)",
                                      "6.08m (72%)",
                                      "34.9 \u00B5m, 0.10 % of the frame, 1.2 \u00D7 CoC",
                                      "5.76m x 3.84m",
                                      "39.6\u00B0",
                                      "\u00B150mm",
                                      "f/4.5"};
    // Background at infinity: the whole 2500/(4.5·7950) = 69.9 µm.
    QTest::newRow("A, background at infinity") << a << qInf()
                                               << QStringList{"18.52m",
                                                              "5.59m",
                                                              "14.08m",
                                                              "8.5m",
                                                              "2.41m (28%)",
                                                              "6.08m (72%)",
                                                              "69.9 \u00B5m, 0.19 % of the frame, 2.3 \u00D7 CoC",
                                                              "5.76m x 3.84m",
                                                              "39.6\u00B0",
                                                              "\u00B150mm",
                                                              "f/4.5"};
    // APS-C 23.5 x 15.6 (23 x 15 whole mm, crop 1.53), 33 mm, f/3.1, 8 m, CoC 0.019:
    // H = 1089/(3.1·0.019) = 18.49 m; field 8·23/33 = 5.58 m x 8·15/33 = 3.64 m; angle
    // 2·atan(23.5/66) = 39.2°; 1.53·33 = 50.5 mm; 1.53·3.1 = f/4.7; blur at 4 m (in front):
    // 1089/(3.1·7967)·(4/4) = 44.1 µm, 0.19 % of 23 mm, 2.3 CoC.
    QTest::newRow("B, APS-C") << compareSetup(apsc, 33, 3.1, 8, 0.019) << 4.0
                              << QStringList{"18.49m",
                                             "5.58m",
                                             "14.1m",
                                             "8.52m",
                                             "2.42m (28%)",
                                             "6.1m (72%)",
                                             "44.1 \u00B5m, 0.19 % of the frame, 2.3 \u00D7 CoC",
                                             "5.58m x 3.64m",
                                             "39.2\u00B0",
                                             "\u00B150mm",
                                             "f/4.7"};
    // Focused on the hyperfocal distance, 18.52 m: everything behind is sharp, the near limit is
    // half of it; blur at 40 m: 2500/(4.5·18468.5)·(21.48/40) = 16.2 µm; field 18.52·0.72 x 18.52·0.48.
    QTest::newRow("at the hyperfocal distance")
        << compareSetup(fullFrame, 50, 4.5, hyperfocale(50, 4.5, 0.03), 0.03) << 40.0
        << QStringList{"18.52m",
                       "9.26m",
                       QStringLiteral("\u221E"),
                       QStringLiteral("\u221E"),
                       "9.26m",
                       QStringLiteral("\u221E"),
                       "16.2 \u00B5m, 0.04 % of the frame, 0.5 \u00D7 CoC",
                       "13.33m x 8.89m",
                       "39.6\u00B0",
                       "\u00B150mm",
                       "f/4.5"};
}

void TestComparison::figures()
{
    QFETCH(CompareSetup, setup);
    QFETCH(double, background);
    QFETCH(QStringList, expected);
    const CompareFigures f = compareFigures(setup, background);
    // Gathering the fields into one list lets a single QCOMPARE check all eleven in the expected
    // order.
    const QStringList shown{
        f.hyperfocal,        f.near, f.far, f.total, f.before, f.after, f.blur, f.field, f.angle, f.equivalentFocal,
        f.equivalentAperture};
    QCOMPARE(shown, expected);
}

void TestComparison::formats_data()
{
    QTest::addColumn<CameraProfile>("format");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("coc");
    QTest::addColumn<int>("applied");

    // 36 x 24 digital, 6000 x 4000: diagonal/1442, one pixel, 1.5 pixels.
    const CameraProfile digital = profile("24", "36", "num", "4000x6000");
    // applied echoes the mode actually used; mode 0 is the format's own CoC.
    QTest::newRow("format's") << digital << 0 << 0.03 << 0;
    QTest::newRow("one pixel") << digital << 1 << 0.006 << 1;
    QTest::newRow("1.5 pixels") << digital << 2 << 0.009 << 2;
    // Film: diagonal/1730; no pixel data: the pixel modes give the format's.
    QTest::newRow("film") << profile("24", "36", "argent") << 0 << 0.025 << 0;
    // With no pixel counts, asking for 1.5 pixels falls back to mode 0 and the format's 0.019 mm.
    QTest::newRow("no pixels") << apsc << 2 << 0.019 << 0;
}

void TestComparison::formats()
{
    QFETCH(CameraProfile, format);
    QFETCH(int, mode);
    QFETCH(double, coc);
    QFETCH(int, applied);
    // cocFormat reduces the profile to the format data formatCoC chooses from, and c.mode reports
    // the mode finally applied.
    const CocChoice c = formatCoC(mode, cocFormat(format));
    QCOMPARE(c.coc, coc);
    QCOMPARE(c.mode, applied);
}

void TestComparison::matches_data()
{
    QTest::addColumn<int>("focalB");
    QTest::addColumn<int>("longSideB");
    QTest::addColumn<double>("cocB");
    // The aperture at which B, at A's distance, has A's hyperfocal distance of 2500/(4.5·0.03) =
    // 18518.5 mm: fB²/(cB·18518.5).
    QTest::addColumn<double>("sameDepth");
    // A's f/4.5 scaled by (fB/50)²·(36/long side), so background blur takes the same share of the
    // frame.
    QTest::addColumn<double>("sameBlur");
    // 8 m times (36/50)/(long side/fB), the distance at which B's field is as wide as A's 5.76 m.
    QTest::addColumn<double>("sameFraming");

    // Against A: depth 33²/(0.019·18518.5) = 3.0951; blur 4.5·(33/50)²·(36/23) = 3.0681;
    // framing 8·(36/50)/(23/33) = 8.2643 m.
    QTest::newRow("APS-C at 33 mm") << 33 << 23 << 0.019 << 3.0951 << 3.0681 << 8.2643;
    // The same setup matches itself.
    QTest::newRow("A itself") << 50 << 36 << 0.03 << 4.5 << 4.5 << 8.0;
    // Phone, 6 x 4 mm at 6 mm, CoC 0.005: depth 36/(0.005·18518.5) = 0.3888; blur
    // 4.5·0.0144·6 = 0.3888; framing 8·0.72/1 = 5.76 m.
    QTest::newRow("phone") << 6 << 6 << 0.005 << 0.3888 << 0.3888 << 5.76;
    // Medium format 56 mm wide at 85 mm, CoC 0.05: 7225/(0.05·18518.5) = 7.803; 4.5·2.89·36/56 =
    // 8.3604; 8·0.72/(56/85) = 8.7429 m.
    QTest::newRow("medium format") << 85 << 56 << 0.05 << 7.803 << 8.3604 << 8.7429;
}

void TestComparison::matches()
{
    QFETCH(int, focalB);
    QFETCH(int, longSideB);
    QFETCH(double, cocB);
    QFETCH(double, sameDepth);
    QFETCH(double, sameBlur);
    QFETCH(double, sameFraming);
    // The absolute 5e-5 allows for hand figures given to four decimals.
    QVERIFY(std::abs(apertureForSameDepth(a, focalB, cocB) - sameDepth) < 5e-5);
    QVERIFY(std::abs(apertureForSameBlur(a, focalB, longSideB) - sameBlur) < 5e-5);
    QVERIFY(std::abs(distanceForSameFraming(a, focalB, longSideB) - sameFraming) < 5e-5);
}

void TestComparison::sameDepthGivesTheSameLimits_data()
{
    QTest::addColumn<CameraProfile>("format");
    QTest::addColumn<int>("focal");
    QTest::addColumn<double>("coc");
    QTest::newRow("APS-C") << apsc << 33 << 0.019;
    // Height then width, so a 6 x 4 mm frame.
    QTest::newRow("phone") << profile("4", "6") << 6 << 0.005;
    // A film frame of 127 x 102 mm at 150 mm, CoC 0.1.
    QTest::newRow("large format") << profile("102", "127", "argent") << 150 << 0.1;
}

void TestComparison::sameDepthGivesTheSameLimits()
{
    QFETCH(CameraProfile, format);
    QFETCH(int, focal);
    QFETCH(double, coc);
    // B is built at A's 8 m with the aperture that should give A's depth.
    const double n = apertureForSameDepth(a, focal, coc);
    const CompareFigures fa = compareFigures(a, 16);
    const CompareFigures fb = compareFigures(compareSetup(format, focal, n, a.distance, coc), 16);
    // The figures are compared as displayed strings, so agreement is to the shown precision.
    QCOMPARE(fb.hyperfocal, fa.hyperfocal);
    QCOMPARE(fb.near, fa.near);
    QCOMPARE(fb.far, fa.far);
    QCOMPARE(fb.total, fa.total);
    QCOMPARE(fb.before, fa.before);
    QCOMPARE(fb.after, fa.after);
    // And the framing match frames A's field width.
    const double s = distanceForSameFraming(a, focal, cocFormat(format).sensorWidth);
    const CompareFigures framed = compareFigures(compareSetup(format, focal, n, s, coc), 16);
    // Only the text before the first space, the field width, is compared, since heights differ
    // when aspect ratios do, as for the 127 x 102 frame.
    QCOMPARE(framed.field.section(QLatin1Char(' '), 0, 0), fa.field.section(QLatin1Char(' '), 0, 0));
}

void TestComparison::marks_data()
{
    QTest::addColumn<double>("aperture");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<QString>("problem");
    QTest::newRow("ordinary") << 4.0 << ""
                              << "";
    // f/0.6 and f/64, the two ends of the range, are both accepted.
    QTest::newRow("widest") << 0.6 << ""
                            << "";
    QTest::newRow("narrowest") << 64.0 << ""
                               << "";
    QTest::newRow("too wide") << 0.39 << ""
                              << "f/0.39 is outside the f-numbers lenses have, f/0.6 to f/64.";
    QTest::newRow("too narrow") << 90.0 << ""
                                << "f/90.0 is outside the f-numbers lenses have, f/0.6 to f/64.";
    // For a zoom given as 2.8-5.6, its widest f-number, 2.8, is the limit.
    QTest::newRow("built-in zoom") << 2.0 << "2.8-5.6"
                                   << "f/2.0 is wider than the built-in lens opens, f/2.8.";
    // f/5.6, the zoom's other number, is not flagged.
    QTest::newRow("built-in, within") << 5.6 << "2.8-5.6"
                                      << "";
    // A prime is given as a single f-number.
    QTest::newRow("built-in prime") << 1.4 << "1.8"
                                    << "f/1.4 is wider than the built-in lens opens, f/1.8.";
}

void TestComparison::marks()
{
    QFETCH(double, aperture);
    QFETCH(QString, lens);
    QFETCH(QString, problem);
    QCOMPARE(apertureProblem(aperture, lens), problem);
    // Distances: the main window's range.
    QVERIFY(distanceProblem(0.4).isEmpty());
    QVERIFY(distanceProblem(50).isEmpty());
    QCOMPARE(distanceProblem(60),
             QStringLiteral("60.0m is outside the focus distances the main window takes, 40.0cm to 50.0m."));
}

void TestComparison::printCoc_data()
{
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("viewing");
    QTest::addColumn<QString>("eyesight");
    // Frame sides in mm; a typed print size is its long side, and the short side follows the
    // frame's ratio.
    QTest::addColumn<double>("frameLong");
    QTest::addColumn<double>("frameShort");
    // One bit per faulty box, as the rows show: 1 print, 2 viewing distance, 4 eyesight, so two
    // faults give 5.
    QTest::addColumn<int>("faulty");
    QTest::addColumn<QString>("shown"); // the CoC line, or the reason

    // b = 0.2·V/250 mm; E = print/frame; CoC = b/E.
    // A4: 0.2/(297/36) = 0.02424.
    QTest::newRow("A4 at 25 cm") << "A4"
                                 << "250"
                                 << "5" << 36.0 << 24.0 << 0 << "CoC: 0.0242 mm";
    // 13x18: 0.2/(180/36) = 0.04.
    QTest::newRow("13x18 cm") << "13x18 cm"
                              << "250"
                              << "5" << 36.0 << 24.0 << 0 << "CoC: 0.0400 mm";
    // A critical viewer: 0.125/8.25 = 0.01515.
    QTest::newRow("critical viewer") << "A4"
                                     << "250"
                                     << "8" << 36.0 << 24.0 << 0 << "CoC: 0.0152 mm";
    // A3 seen from its diagonal, 514.4 mm: 0.4115/(420/36) = 0.03527.
    QTest::newRow("A3 from its diagonal") << "a3"
                                          << "its diagonal"
                                          << "5" << 36.0 << 24.0 << 0 << "CoC: 0.0353 mm";
    // 8x10 in from its diagonal, 325.3 mm: 0.2602/(254/36) = 0.03688.
    QTest::newRow("8x10 in from its diagonal") << "8x10 in"
                                               << "its diagonal"
                                               << "5" << 36.0 << 24.0 << 0 << "CoC: 0.0369 mm";
    // 300 mm typed, a 23.6 x 15.7 frame: the print is 300 x 199.6, diagonal 360.3 mm;
    // 0.2883/(300/23.6) = 0.02268.
    QTest::newRow("typed long side") << "300"
                                     << "its diagonal"
                                     << "5" << 23.6 << 15.7 << 0 << "CoC: 0.0227 mm";
    // Under the US English locale set by init a decimal comma is not read as a number.
    QTest::newRow("comma decimal") << "297,0"
                                   << "250"
                                   << "5" << 36.0 << 24.0 << 1 << "The print's long side must be a number.";
    QTest::newRow("no print") << "poster"
                              << "250"
                              << "5" << 36.0 << 24.0 << 1 << "The print's long side must be a number.";
    // 5 mm is below the 10 mm floor.
    QTest::newRow("tiny print") << "5"
                                << "250"
                                << "5" << 36.0 << 24.0 << 1
                                << "The print's long side must lie between 10 and 10000 mm, or a size from the list.";
    // 0 mm is below the 50 mm floor for the viewing distance.
    QTest::newRow("no viewing distance") << "A4"
                                         << "0"
                                         << "5" << 36.0 << 24.0 << 2
                                         << "The viewing distance must lie between 50 and 100000 mm.";
    // The print and the empty eyesight both fail, 1 + 4 = 5, and the message shown is the print's.
    QTest::newRow("two faults") << "x"
                                << "250"
                                << "" << 36.0 << 24.0 << 5 << "The print's long side must be a number.";
    // 40 line pairs per mm is above the ceiling of 30.
    QTest::newRow("bad eyesight") << "A4"
                                  << "250"
                                  << "40" << 36.0 << 24.0 << 4
                                  << "The eyesight must lie between 0.5 and 30 line pairs per mm.";
    // With no frame sides every box is valid, so errorField stays 0, yet an error is set and no
    // CoC.
    QTest::newRow("no format") << "A4"
                               << "250"
                               << "5" << 0.0 << 0.0 << 0 << "The CoC for a print needs a format whose sides are known.";
}

void TestComparison::printCoc()
{
    QFETCH(QString, print);
    QFETCH(QString, viewing);
    QFETCH(QString, eyesight);
    QFETCH(double, frameLong);
    QFETCH(double, frameShort);
    QFETCH(int, faulty);
    QFETCH(QString, shown);
    // The brace list fills the inputs in the order print, viewing distance, eyesight.
    const PrintCocReport r = printCocReport({print, viewing, eyesight}, frameLong, frameShort);
    QCOMPARE(r.errorField, faulty);
    // The third report line is the CoC line; value() gives an empty string rather than failing
    // when there are fewer lines.
    QCOMPARE(r.error.isEmpty() ? r.lines.value(2) : r.error, shown);
    // A positive CoC goes with an empty error, and a set error with none.
    QCOMPARE(r.coc > 0, r.error.isEmpty());
    if (r.coc > 0) // the value put in force is the one shown
        QCOMPARE(QStringLiteral("CoC: ") + printCocText(r.coc), shown);
}

// Runs under a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestComparison)
#include "tst_comparison.moc"
