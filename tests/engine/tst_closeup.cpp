// SPDX-License-Identifier: GPL-3.0-or-later
// Close-up figures against rows worked by hand (c = 0.03 mm unless a row says otherwise), the
// checks that tie them together (the working f-number tends to the marked one as m goes to 0,
// the reverse solver gives at least the depth asked for), and the boxes' readings.
#include "CloseUp.h"
#include "DistanceUnits.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace tavlor;

namespace {

// Checks the close-up engine against figures worked by hand: working f-number, depth, wave-optics
// depth, Airy disc, accessory magnification, the focus-stacking rail plan, the report's text lines
// and the readings of its input boxes. Each *_data slot fills a QtTest table whose columns its
// partner slot fetches by name and type, so a renamed column must change in both places. init runs
// before every test and puts back US English and metres, which the compared strings rely on and
// which feetAndCommas changes. settings fixes a 36 x 24 frame with a default CoC of 0.03 mm, and
// near compares with an absolute tolerance.
CloseUpSettings settings(int focal, double aperture, double coc = 0.03) { return {focal, aperture, coc, 36, 24}; }

// The bound is absolute and inclusive, so each tolerance below is in the unit of the figure it
// guards.
bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

} // namespace

class TestCloseUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The expected strings use a full stop as decimal mark; feetAndCommas switches to French,
        // so any test run after it still starts from English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // feetAndCommas also switches to feet, while the report texts expect metric distances such
        // as 50.0cm.
        setDistanceUnit(DistanceUnit::Metres);
    }
    void handWorked_data();
    void handWorked();
    void accessories_data();
    void accessories();
    void consistency();
    void rail_data();
    void rail();
    void reportTexts();
    void boxes_data();
    void boxes();
    void feetAndCommas();
};

void TestCloseUp::handWorked_data()
{
    QTest::addColumn<int>("focal");
    QTest::addColumn<double>("aperture");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("pupil");
    QTest::addColumn<double>("converter");
    QTest::addColumn<double>("working");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("wave");
    QTest::addColumn<double>("airyMicrometres");
    // f/8 at 1:1 with pupil 1 works at 8·(1 + 1/1) = f/16, and the depth is 2·16·0.03/1² = 0.96
    // mm. In every row the Airy column is 1.342 µm per unit of working f-number: 16 gives 21.472.
    QTest::newRow("100 mm f/8 at 1:1") << 100 << 8.0 << 1.0 << 1.0 << 1.0 << 16.0 << 0.96 << 0.5632 << 21.472;
    // At 1:2: 8·(1 + 0.5) = f/12, depth 2·12·0.03/0.5² = 2.88 mm, wave 0.5632·(12/16)²·4 = 1.2672
    // mm.
    QTest::newRow("at 1:2") << 100 << 8.0 << 0.5 << 1.0 << 1.0 << 12.0 << 2.88 << 1.2672 << 16.104;
    // A pupil magnification of 0.5 makes m/P = 2, so 8·(1 + 2) = f/24, the same working f-number
    // as the converter row and hence the same three figures.
    QTest::newRow("pupil 0.5 at 1:1") << 100 << 8.0 << 1.0 << 0.5 << 1.0 << 24.0 << 1.44 << 1.2672 << 32.208;
    // The converter doubles the cone, and the lens works at m/k: N·(k + m/P) = 8·(2 + 1).
    QTest::newRow("2x converter at 1:1") << 100 << 8.0 << 1.0 << 1.0 << 2.0 << 24.0 << 1.44 << 1.2672 << 32.208;
}

void TestCloseUp::handWorked()
{
    QFETCH(int, focal);
    QFETCH(double, aperture);
    QFETCH(double, m);
    QFETCH(double, pupil);
    QFETCH(double, converter);
    QFETCH(double, working);
    QFETCH(double, depth);
    QFETCH(double, wave);
    QFETCH(double, airyMicrometres);
    Q_UNUSED(focal)
    const double nw = workingFNumber(aperture, m, pupil, converter);
    QVERIFY(near(nw, working, 1e-12));
    QVERIFY(near(closeUpDepth(nw, 0.03, m), depth, 1e-12));
    QVERIFY(near(waveOpticsDepth(nw, m), wave, 1e-12));
    // airyDisc gives millimetres while the column is in micrometres, hence the factor and the
    // looser tolerance.
    QVERIFY(near(airyDisc(nw) * 1000, airyMicrometres, 1e-9));
}

void TestCloseUp::accessories_data()
{
    QTest::addColumn<int>("focal");
    QTest::addColumn<double>("tube");
    QTest::addColumn<double>("dioptres");
    QTest::addColumn<double>("converter");
    QTest::addColumn<double>("m");
    // The rows fit m = k·((f + tube)·(1/f + D/1000) - 1): here 75·0.02 - 1 = 0.5.
    QTest::newRow("50 mm with a 25 mm tube") << 50 << 25.0 << 0.0 << 1.0 << 0.5;
    // 50·(0.02 + 0.002) - 1 = 0.1; with no tube a close-up lens alone gives f·D/1000.
    QTest::newRow("50 mm with +2 dioptres") << 50 << 0.0 << 2.0 << 1.0 << 0.1;
    QTest::newRow("nothing at all") << 50 << 0.0 << 0.0 << 1.0 << 0.0;
    // (150·(0.01 + 0.004) - 1)·1.4 = 1.1·1.4 = 1.54, left as an expression so the row shows its
    // working.
    QTest::newRow("100 mm, 50 mm tube, +4, 1.4x") << 100 << 50.0 << 4.0 << 1.4 << 1.4 * (150 * 0.014 - 1);
}

void TestCloseUp::accessories()
{
    QFETCH(int, focal);
    QFETCH(double, tube);
    QFETCH(double, dioptres);
    QFETCH(double, converter);
    QFETCH(double, m);
    QVERIFY(near(accessoryMagnification(focal, tube, dioptres, converter), m, 1e-12));
    // A +2 dioptre lens focuses at 1000/2 mm; this check ignores the row and repeats once for
    // each.
    QCOMPARE(closeUpLensWorkingDistance(2), 500.0);
}

void TestCloseUp::consistency()
{
    // Far from the subject the working f-number is the marked one.
    QVERIFY(near(workingFNumber(8, 1e-9, 1, 1), 8, 1e-8));
    QVERIFY(near(workingFNumber(5.6, 1e-9, 0.6, 1), 5.6, 1e-8));
    // The reverse solver's f-number, rounded up, gives at least the depth asked for, and a tenth
    // less would not.
    for (double m : {0.1, 0.5, 1.0, 2.0, 5.0})
        for (double depth : {0.3, 1.0, 5.0, 20.0})
            for (double pupil : {0.5, 1.0, 2.0}) {
                // A 1.4x converter throughout also exercises the converter term; 5·4·3 = 60 cases.
                const double n = apertureForDepth(depth, m, 0.03, pupil, 1.4);
                const double given = closeUpDepth(workingFNumber(n, m, pupil, 1.4), 0.03, m);
                // The tiny relative slack lets a depth equal to the asked one up to rounding pass;
                // the message names the failing f-number.
                QVERIFY2(given >= depth * (1 - 1e-12), qPrintable(QString::number(n)));
                // One tenth narrower must fall short, so the rounding goes to the next tenth and
                // no coarser.
                QVERIFY(closeUpDepth(workingFNumber(n - 0.1, m, pupil, 1.4), 0.03, m) < depth);
            }
    // Depth 5 at 1:2 needs nw = 5·0.25/(2·0.03) = 20.83, a marked 20.83/1.5 = 13.89, rounded up to
    // f/13.9.
    QVERIFY(near(apertureForDepth(5, 0.5, 0.03, 1, 1), 13.9, 1e-12));
    // The sharpest marked aperture's working f-number blurs as much by diffraction as by defocus.
    const double n = sharpestMarkedAperture(0.03, 1, 1, 1);
    // The unrounded value is compared, so the tolerance can be tight; the report prints it as
    // f/7.9.
    QVERIFY(near(airyDisc(workingFNumber(n, 1, 1, 1)), 0.03 / std::sqrt(2.0), 1e-12));
}

void TestCloseUp::rail_data()
{
    QTest::addColumn<double>("zone");
    QTest::addColumn<double>("subject");
    QTest::addColumn<double>("overlap");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("tooMany");
    // Step 0.96·(1 - 0.2) = 0.768 mm; the frames fit ceil(10/0.768) + 1 = 14 + 1 = 15. The zone is
    // the 0.96 mm depth of the 1:1 hand row.
    QTest::newRow("10 mm at 20 %, a 0.96 mm zone") << 0.96 << 10.0 << 20.0 << 0.768 << 15 << false;
    // A step longer than the subject still gives ceil(2/4) + 1 = 2 frames.
    QTest::newRow("a zone deeper than the subject") << 5.0 << 2.0 << 20.0 << 4.0 << 2 << false;
    // With no overlap the step is the zone: 499 + 1 = 500 frames, still allowed.
    QTest::newRow("exactly 500 frames") << 1.0 << 499.0 << 0.0 << 1.0 << 500 << false;
    // ceil(499.5) + 1 = 501 is the first count past 500, so tooMany turns on.
    QTest::newRow("501 frames") << 1.0 << 499.5 << 0.0 << 1.0 << 501 << true;
}

void TestCloseUp::rail()
{
    QFETCH(double, zone);
    QFETCH(double, subject);
    QFETCH(double, overlap);
    QFETCH(double, step);
    QFETCH(int, frames);
    QFETCH(bool, tooMany);
    const RailPlan plan = railPlan(zone, subject, overlap);
    QVERIFY(near(plan.step, step, 1e-12));
    QCOMPARE(plan.frames, frames);
    QCOMPARE(plan.tooMany, tooMany);
}

void TestCloseUp::reportTexts()
{
    CloseUpInputs in;
    in.m = 1;
    in.converter = 1.4;
    in.subjectDepth = 10;
    in.depthWanted = 5.0;
    const CloseUpReport r = closeUpReport(settings(100, 8), in);
    // The converter scales focal length and marked f-number: 100·1.4 = 140 mm, 8·1.4 = f/11.2;
    // working 8·(1.4 + 1) = f/19.2.
    QCOMPARE(r.converter, QStringList({"Focal length with the teleconverter: 140 mm",
                                       "Marked f-number with the teleconverter: f/11.2"}));
    QCOMPARE(r.lens.first(), QStringLiteral("Working f-number: f/19.2"));
    QCOMPARE(r.field, QStringLiteral("Field: 36 x 24 mm"));

    in.converter = 1;
    const CloseUpReport plain = closeUpReport(settings(100, 8), in);
    // 21.472 µm is 0.72 of the 30 µm CoC, and f/7.9 is the value consistency checks unrounded.
    QCOMPARE(plain.lens,
             QStringList({"Working f-number: f/16.0", "Depth of field: 0.96 mm", "Wave-optics depth: 0.563 mm",
                          "Airy disc at the working f-number: 21.5 \u00B5m (0.72 \u00D7 CoC)",
                          "Sharpest marked aperture: f/7.9"}));
    QVERIFY(plain.diffraction.isEmpty());
    // 0.96 mm over a 10 mm subject reproduces the first rail row, so the overlap left unset here
    // behaves as 20 %.
    QCOMPARE(plain.rail, QStringList({"Step: 0.768 mm", "Frames: 15"}));
    // 5 mm at 1:1 needs nw = 5/(2·0.03) = 83.3, a marked 83.3/2 = 41.67, rounded up to f/41.7.
    QCOMPARE(plain.apertureForDepth, QStringLiteral("Aperture for that depth: f/41.7"));

    in.tube = 25;
    in.dioptres = 2;
    // 75·0.022 - 1 = 0.65 and 1/0.65 = 1.54; the working distance is the +2 lens's 500 mm.
    const CloseUpReport tubes = closeUpReport(settings(50, 8), in);
    QCOMPARE(tubes.accessories,
             QStringList({"Magnification from the accessories: 0.65x (1:1.54)", "Working distance: 50.0cm"}));
    in.m = 0.1;
    in.subjectDepth = 10000;
    // Stopping down to f/32 at 1:10 brings the diffraction warning that f/8 at 1:1 did not.
    const CloseUpReport deep = closeUpReport(settings(50, 32), in);
    QVERIFY(!deep.diffraction.isEmpty());
    in.m = 2;
    // At 2:1 and f/2 the depth is tiny, so the 10000 mm subject needs more than 500 frames and a
    // rail problem is set.
    const CloseUpReport far = closeUpReport(settings(50, 2), in);
    QCOMPARE(far.rail.last(), QStringLiteral("Frames: more than 500"));
    QVERIFY(!far.railProblem.isEmpty());

    // A focal length of 0 cannot be worked: only the problem text is set and the lens and rail
    // lines stay empty.
    const CloseUpReport none = closeUpReport(settings(0, 8), in);
    QCOMPARE(none.problem, unworkableSettingsText());
    QVERIFY(none.lens.isEmpty() && none.rail.isEmpty());
}

void TestCloseUp::boxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // -1: none
    QTest::addColumn<QString>("error");
    // Boxes travel through the table as int, since the column is declared int; boxes casts them
    // back.
    const int mag = static_cast<int>(CloseUpBox::Magnification);
    QTest::newRow("1:2") << mag << "1:2" << 0.5 << "";
    QTest::newRow("1/2") << mag << "1/2" << 0.5 << "";
    QTest::newRow("0.5") << mag << "0.5" << 0.5 << "";
    QTest::newRow("0.5x") << mag << "0.5x" << 0.5 << "";
    // Spaces around the text are ignored.
    QTest::newRow("2:1") << mag << " 2:1 " << 2.0 << "";
    QTest::newRow("20:1") << mag << "20:1" << 20.0 << "";
    const QString magRange = QStringLiteral("The magnification must be above 0 and at most 20:1.");
    // A zero denominator is reported as out of range, not as unreadable text.
    QTest::newRow("1:0") << mag << "1:0" << -1.0 << magRange;
    QTest::newRow("0") << mag << "0" << -1.0 << magRange;
    QTest::newRow("negative") << mag << "-1:2" << -1.0 << magRange;
    QTest::newRow("21:1") << mag << "21:1" << -1.0 << magRange;
    QTest::newRow("text") << mag << "macro" << -1.0
                          << "The magnification is not a number: write it as 1:2, 1/2, 0.5 or 0.5x.";
    // A ratio is read only when both sides are numbers.
    QTest::newRow("a ratio with text") << mag << "1:two" << -1.0
                                       << "The magnification is not a number: write it as 1:2, 1/2, 0.5 or 0.5x.";
    QTest::newRow("empty") << mag << "" << -1.0 << "Enter the magnification.";
    const int pupil = static_cast<int>(CloseUpBox::PupilMagnification);
    QTest::newRow("pupil 0.5") << pupil << "0.5" << 0.5 << "";
    QTest::newRow("pupil 11") << pupil << "11" << -1.0 << "The pupil magnification must be between 0.1 and 10.";
    const int tc = static_cast<int>(CloseUpBox::Teleconverter);
    // The word none reads as a 1x converter.
    QTest::newRow("no converter") << tc << "none" << 1.0 << "";
    QTest::newRow("1.4x") << tc << "1.4x" << 1.4 << "";
    QTest::newRow("converter 0.7") << tc << "0.7" << -1.0 << "The teleconverter must be between 1 and 4.";
    QTest::newRow("negative tube") << static_cast<int>(CloseUpBox::ExtensionTube) << "-10" << -1.0
                                   << "The extension tube must be between 0 and 500.";
    QTest::newRow("+25 dioptres") << static_cast<int>(CloseUpBox::CloseUpLens) << "25" << -1.0
                                  << "The close-up lens must be between 0 and 20.";
    QTest::newRow("overlap 100 %") << static_cast<int>(CloseUpBox::Overlap) << "100" << -1.0
                                   << "The overlap must be between 0 and 95.";
    // Blank text here gives neither a value nor an error, unlike the empty magnification box.
    QTest::newRow("no depth wanted") << static_cast<int>(CloseUpBox::DepthWanted) << "  " << -1.0 << "";
    QTest::newRow("subject depth 0") << static_cast<int>(CloseUpBox::SubjectDepth) << "0" << -1.0
                                     << "The subject depth must be above 0 and at most 10000.";
}

void TestCloseUp::boxes()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, error);
    const CloseUpEntry e = readCloseUpBox(static_cast<CloseUpBox>(box), text);
    QCOMPARE(e.error, error);
    // Rows without a value expect -1, so value_or(-1) lets one QCOMPARE cover both cases.
    QCOMPARE(e.value.value_or(-1), value);
}

void TestCloseUp::feetAndCommas()
{
    QCOMPARE(magnificationText(0.5), QStringLiteral("1:2"));
    QCOMPARE(magnificationText(2), QStringLiteral("2:1"));
    // 1/0.37 = 2.70, shown to one decimal as 1:2.7.
    QCOMPARE(magnificationText(0.37), QStringLiteral("1:2.7"));
    setDistanceUnit(DistanceUnit::Feet);
    // Sizes stay in millimetres with inches added: 0.768/25.4 = 0.0302 in.
    QCOMPARE(subjectSizeText(0.768), QStringLiteral("0.768 mm (0.0302 in)"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Under the French locale the comma is the decimal mark: 1:2,5 gives 1/2.5 = 0.4.
    QCOMPARE(readCloseUpBox(CloseUpBox::Magnification, QStringLiteral("1:2,5")).value, 0.4);
    // 2.88/25.4 = 0.113 in, and both numbers take the locale's comma.
    QCOMPARE(subjectSizeText(2.88), QStringLiteral("2,88 mm (0,113 in)"));
}

QTEST_MAIN(TestCloseUp)
#include "tst_closeup.moc"
