// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's figures against values worked by hand from the window's own model, and the
// checks that tie them to the window: blur equal to the CoC at its limits, stacking zones that
// touch, a solved f-number that covers its range, and no diffraction giving the window's limits.
#include "Calculation.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Formatting.h"
#include "Planning.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace tavlor;

// Registers PlannerSettings with Qt's meta-type system so it can be a QTest data column, as in
// diffraction_data, blur_data and settingsWithoutFigures_data.
Q_DECLARE_METATYPE(tavlor::PlannerSettings)

namespace {

// Settings come in the order focal length (mm), f-number, CoC (mm), focus distance (m) and frame
// width (mm), with the frame defaulting to 36 mm. blur_data passes 0 for an unknown frame, which
// drops the percentage from its lines.
PlannerSettings settings(int focal, double aperture, double coc, double distance, double frame = 36)
{
    return {focal, aperture, coc, distance, frame};
}

// The infinity sign serves both as text typed into a box and as the text expected wherever a limit
// or distance is infinite.
const QString inf = kInfinitySign;

// Reads a box's text as the planner would, giving metres or an error. The box kind picks the name
// used in error texts, such as "nearest sharp distance" or "background distance".
DistanceEntry box(PlannerBox b, const QString& text) { return readPlannerBox(b, text); }

} // namespace

class TestPlanning : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function. feet switches to feet and commaLocale to a French locale,
    // while later tests expect dot decimals and metres, so both are set back here instead of
    // relying on each test to restore them.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setDistanceUnit(DistanceUnit::Metres);
    }

    void diffraction_data();
    void diffraction();
    void noDiffractionGivesTheWindowsLimits_data();
    void noDiffractionGivesTheWindowsLimits();
    void solver_data();
    void solver();
    void solverInvertsTheWindowsLimits_data();
    void solverInvertsTheWindowsLimits();
    void solverCoversTheRangeAskedFor_data();
    void solverCoversTheRangeAskedFor();
    void badEntries_data();
    void badEntries();
    void blur_data();
    void blur();
    void blurIsTheCocAtTheWindowsLimits_data();
    void blurIsTheCocAtTheWindowsLimits();
    void stacking_data();
    void stacking();
    void stackZonesTouch_data();
    void stackZonesTouch();
    void feet();
    void commaLocale();
    void entryTextOfAnyFigure_data();
    void entryTextOfAnyFigure();
    void settingsWithoutFigures_data();
    void settingsWithoutFigures();
};

// The sharpest zone is where N·c_d is largest, at N = c/(2.44·0.00055·√2). With c 0.03 that is
// 22.36/√2 = f/15.8. Both it and the f/22.4 threshold depend on the CoC alone, not on the aperture
// chosen, so they repeat across the 0.03 rows.
void TestPlanning::diffraction_data()
{
    QTest::addColumn<PlannerSettings>("in");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QString>("note");
    // d = 2.44 · 0.00055 · N mm; c_d = √(c² − d²); H = f²/(N·c_d).
    QTest::newRow("50 mm f/8, c 0.03, at 8 m")
        << settings(50, 8, 0.03, 8)
        << QStringList{"Airy disc: 10.7 \u00B5m (0.36 \u00D7 CoC)", "Diffraction reaches the CoC at: f/22.4",
                       "Sharpest zone at: f/15.8"}
        << QStringList{"Near limit with diffraction: 4.66m", "Far limit with diffraction: 28.28m",
                       "Depth of field with diffraction: 23.62m"}
        << QString();
    // At f/4.5 the disc is 2.44·0.00055·4.5 = 0.0060 mm, 0.20 of the CoC, so c_d stays close to c
    // and the limits stay near those without diffraction.
    QTest::newRow("the start state, f/4.5")
        << settings(50, 4.5, 0.03, 8)
        << QStringList{"Airy disc: 6.0 \u00B5m (0.20 \u00D7 CoC)", "Diffraction reaches the CoC at: f/22.4",
                       "Sharpest zone at: f/15.8"}
        << QStringList{"Near limit with diffraction: 5.62m", "Far limit with diffraction: 13.87m",
                       "Depth of field with diffraction: 8.25m"}
        << QString();
    // Without diffraction this focus is past the hyperfocal distance (2.76 m): the far limit is
    // infinite; with it, the hyperfocal distance grows to 4.38 m.
    QTest::newRow("APS-C 24 mm f/11, c 0.019, at 3 m")
        << settings(24, 11, 0.019, 3, 23.6)
        << QStringList{"Airy disc: 14.8 \u00B5m (0.78 \u00D7 CoC)", "Diffraction reaches the CoC at: f/14.2",
                       "Sharpest zone at: f/10.0"}
        << QStringList{"Near limit with diffraction: 1.78m", "Far limit with diffraction: 9.53m",
                       "Depth of field with diffraction: 7.75m"}
        << QString();
    // The focus is the hyperfocal distance with diffraction. With d = 2.44·0.00055·8 = 0.010736
    // mm, c_d = 0.02801 mm and H = 2500/(8·0.02801) = 11.16 m. The near limit is half of that,
    // 5.58 m, and the far limit and depth are infinite.
    QTest::newRow("at the hyperfocal distance with diffraction")
        << settings(50, 8, 0.03, 2500 / (8 * std::sqrt(0.03 * 0.03 - 0.010736 * 0.010736)) / 1000)
        << QStringList{"Airy disc: 10.7 \u00B5m (0.36 \u00D7 CoC)", "Diffraction reaches the CoC at: f/22.4",
                       "Sharpest zone at: f/15.8"}
        << QStringList{"Near limit with diffraction: 5.58m", "Far limit with diffraction: " + inf,
                       "Depth of field with diffraction: " + inf}
        << QString();
    // At f/32 the disc is 0.0429 mm, 1.43 times the CoC, so c² − d² is negative and no c_d exists.
    // The disc lines still appear, but the limits list is empty and the note gives the reason.
    QTest::newRow("f/32: the disc alone is larger than the CoC")
        << settings(50, 32, 0.03, 8)
        << QStringList{"Airy disc: 42.9 \u00B5m (1.43 \u00D7 CoC)", "Diffraction reaches the CoC at: f/22.4",
                       "Sharpest zone at: f/15.8"}
        << QStringList{} << QStringLiteral("Nothing is sharp: diffraction alone exceeds the CoC");
}

// The report's three parts are compared exactly as text, so any change in the wording, rounding or
// unit suffix of diffractionReport fails here.
void TestPlanning::diffraction()
{
    QFETCH(PlannerSettings, in);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, limits);
    QFETCH(QString, note);
    const DiffractionReport r = diffractionReport(in);
    QCOMPARE(r.lines, lines);
    QCOMPARE(r.limits, limits);
    QCOMPARE(r.note, note);
}

// Each row gives the aperture as typed into the window's box and a focus in metres. A focus of 0
// asks the test to use the hyperfocal distance the window itself calculates.
void TestPlanning::noDiffractionGivesTheWindowsLimits_data()
{
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<double>("distance"); // 0: the hyperfocal distance
    QTest::newRow("f/4 at 8 m") << "4" << 8.0;
    QTest::newRow("f/11 at 1.2 m") << "11" << 1.2;
    QTest::newRow("f/2.8 at 40 m, past the hyperfocal distance") << "2.8" << 40.0;
    QTest::newRow("f/4.5 at the hyperfocal distance") << "4.5" << 0.0;
}

// A disc of zero must reproduce the window: limitsWithDiffraction with d = 0 has to give the same
// near, far and depth labels as the window's own calculation, and the same near limit in metres.
void TestPlanning::noDiffractionGivesTheWindowsLimits()
{
    QFETCH(QString, aperture);
    QFETCH(double, distance);
    // Resetting the engine keeps values from an earlier row, such as the previous focus, out of
    // this window's calculation.
    resetEngineState();
    Module_engines.gCoC = 0.03;
    FieldsModel window;
    window.apertureBox = aperture;
    // The first calculation reads the aperture box and fills the hyperfocal distance. Only after
    // that can the 0 row take gHyperfocale as its focus; the second calculation then gives the
    // limits at that focus.
    calculation(window);
    if (distance == 0)
        distance = Module_engines.gHyperfocale;
    Module_engines.gDistance = distance;
    calculation(window);

    // The 50 mm here must match the focal length the window calculates with, or the labels would
    // differ. gOuverture is the f-number the window read from its box, so both sides use the same
    // aperture.
    const std::optional<DofLimits> none = limitsWithDiffraction(50, Module_engines.gOuverture, 0.03, distance, 0);
    QVERIFY(none);
    QCOMPARE(distanceText(none->near), window.text(ResultLabel::Label17));
    QCOMPARE(none->near, Module_engines.gDppn);
    // The limits mark infinity as -1 and the window shows the infinity sign for it, so -1 is
    // mapped to inf before the far and depth labels are matched.
    QCOMPARE(none->far == -1 ? inf : distanceText(none->far), window.text(ResultLabel::Label18));
    QCOMPARE(none->total == -1 ? inf : distanceText(none->total), window.text(ResultLabel::Label19));
    // A vanishing disc comes to the same limits.
    const std::optional<DofLimits> tiny = limitsWithDiffraction(50, Module_engines.gOuverture, 0.03, distance, 1e-7);
    // With d = 1e-7 mm, c_d = √(c² − d²) differs from c by about d²/(2c²) ≈ 5.6e-12 of c. That is
    // far inside the 1e-9 relative tolerance allowed for the near limit.
    QVERIFY(tiny);
    QVERIFY(std::abs(tiny->near - none->near) < 1e-9 * none->near);
}

void TestPlanning::solver_data()
{
    QTest::addColumn<QString>("nearText");
    QTest::addColumn<QString>("farText");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("notes");
    // 50 mm, c 0.03. s = 2·Dn·Df/(Dn+Df), H = 2·Dn·Df/(Df−Dn) (s = H = 2·Dn for Df = ∞),
    // N = f²/(c·H) rounded up to the tenth; the limits are those of that f-number at s.
    const QString past = QStringLiteral("Past f/15.8 diffraction costs more than stopping down gains.");
    // Notes are compared as an ordered list, so a row past both f/15.8 and f/22 expects the
    // diffraction note before this one.
    const QString beyond22 = QStringLiteral("Beyond f/22, the smallest aperture of most lenses.");
    // For 1.5 m to infinity, s = H = 3.0 m and N = 2500/(0.03·3000) = 27.78, rounded up to f/27.8.
    // That passes both f/15.8 and f/22, so both notes appear.
    QTest::newRow("1.5 m to infinity: f/27.8")
        << "1.5" << inf
        << QStringList{"Focus at: 3.0m", "Aperture needed: f/27.8", "Near limit at f/27.8: 1.5m",
                       "Far limit at f/27.8: " + inf}
        << QStringList{past, beyond22};
    // Typed "inf" reads as infinity, like the sign. H = 2·2 = 4 m and N = 2500/120 = 20.83,
    // rounded up to f/20.9, which passes f/15.8 but not f/22.
    QTest::newRow("2 m to inf: f/20.9") << "2"
                                        << "inf"
                                        << QStringList{"Focus at: 4.0m", "Aperture needed: f/20.9",
                                                       "Near limit at f/20.9: 2.0m", "Far limit at f/20.9: " + inf}
                                        << QStringList{past};
    // s = 2·3·10/13 = 4.62 m, H = 60/7 = 8.57 m and N = 9.72, rounded up to f/9.8. The rounded-up
    // aperture widens the limits slightly, to 2.99 m and 10.09 m.
    QTest::newRow("3 m to 10 m: f/9.8") << "3"
                                        << "10"
                                        << QStringList{"Focus at: 4.62m", "Aperture needed: f/9.8",
                                                       "Near limit at f/9.8: 2.99m", "Far limit at f/9.8: 10.09m"}
                                        << QStringList{};
    // An empty far box means infinity. H = 80 m and N = 1.04, rounded up to f/1.1. The 80 m focus
    // lies outside the 0.4 m to 50 m slider range passed to solverReport, hence the note.
    QTest::newRow("an empty far box is infinity")
        << "40"
        << ""
        << QStringList{"Focus at: 80.0m", "Aperture needed: f/1.1", "Near limit at f/1.1: 38.91m",
                       "Far limit at f/1.1: " + inf}
        << QStringList{"The focus lies outside the distance slider's range, "
                       "40.0cm to 50.0m: Apply cannot set it."};
    // s = 20.05 m, H = 2·20·20.1/0.1 = 8040 m and N = 0.0104, rounded up to f/0.1. The line shows
    // that figure, while the note says Apply sets f/0.6 instead.
    QTest::newRow("a thin slice far away: wider than f/0.6")
        << "20"
        << "20.1"
        << QStringList{"Focus at: 20.05m", "Aperture needed: f/0.1", "Near limit at f/0.1: 19.58m",
                       "Far limit at f/0.1: 20.54m"}
        << QStringList{"Wider than f/0.6, the widest aperture Tavlor takes: Apply sets f/0.6."};
}

// Every row starts from 50 mm f/4.5, c 0.03, at 8 m, with a slider range of 0.4 m to 50 m. The
// rows' expected figures use only its 50 mm and 0.03 mm.
void TestPlanning::solver()
{
    QFETCH(QString, nearText);
    QFETCH(QString, farText);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, notes);
    const SolverReport r = solverReport(settings(50, 4.5, 0.03, 8), box(PlannerBox::Nearest, nearText),
                                        box(PlannerBox::Farthest, farText), 0.4, 50);
    QCOMPARE(r.error, QString());
    QCOMPARE(r.lines, lines);
    QCOMPARE(r.notes, notes);
}

// These rows are shared with blurIsTheCocAtTheWindowsLimits. Every aperture is a whole tenth, so
// rounding up to the tenth can return it exactly.
void TestPlanning::solverInvertsTheWindowsLimits_data()
{
    QTest::addColumn<int>("focal");
    QTest::addColumn<double>("aperture");
    QTest::addColumn<double>("coc");
    QTest::addColumn<double>("distance");
    QTest::newRow("50 mm f/4.5 at 8 m") << 50 << 4.5 << 0.03 << 8.0;
    QTest::newRow("50 mm f/4 at 8 m") << 50 << 4.0 << 0.03 << 8.0;
    QTest::newRow("200 mm f/2.8 at 0.4 m") << 200 << 2.8 << 0.03 << 0.4;
    QTest::newRow("18 mm f/11 at 1.3 m") << 18 << 11.0 << 0.019 << 1.3;
    QTest::newRow("35 mm f/1.4 at 50 m, pixel CoC") << 35 << 1.4 << 0.006 << 50.0;
}

void TestPlanning::solverInvertsTheWindowsLimits()
{
    QFETCH(int, focal);
    QFETCH(double, aperture);
    QFETCH(double, coc);
    QFETCH(double, distance);
    // The window's own limits as the two distances: the settings in use come back.
    const DofLimits window = dofLimits(hyperfocale(focal, aperture, coc), distance);
    QVERIFY(window.far > 0);
    // The focus comes back from s = 2·Dn·Df/(Dn+Df) within 1e-12 of itself. The f-number comes
    // from H = 2·Dn·Df/(Df−Dn); after rounding up to the tenth, shownAperture must equal the
    // aperture used.
    const SettingsForLimits s = settingsForLimits(focal, coc, window.near, window.far);
    QVERIFY(std::abs(s.focus - distance) < 1e-12 * distance);
    QCOMPARE(s.shownAperture, aperture);
}

void TestPlanning::solverCoversTheRangeAskedFor_data()
{
    QTest::addColumn<double>("near");
    QTest::addColumn<double>("far");
    QTest::newRow("1.5 m to infinity") << 1.5 << kInfiniteDistance;
    QTest::newRow("0.45 m to 0.46 m") << 0.45 << 0.46;
    QTest::newRow("3 m to 10 m") << 3.0 << 10.0;
    QTest::newRow("7 m to 1 km") << 7.0 << 1000.0;
    QTest::newRow("0.3 m to 50 km") << 0.3 << 50000.0;
}

// For three focal lengths, the solved settings must keep the whole range sharp. shownAperture is
// aperture rounded up to the tenth, so it is at least aperture (allowing 1e-9 of rounding) and
// less than 0.1 above it.
void TestPlanning::solverCoversTheRangeAskedFor()
{
    QFETCH(double, near);
    QFETCH(double, far);
    for (const int focal : {14, 50, 300}) {
        const SettingsForLimits s = settingsForLimits(focal, 0.03, near, far);
        // Covered up to the rounding error of the inverse itself.
        QVERIFY(s.shownAperture >= s.aperture * (1 - 1e-9));
        QVERIFY(s.shownAperture - s.aperture < 0.1);
        // Stopping down to the shown aperture can only widen the zone. The near limit may be
        // nearer than asked, but never farther beyond the 1e-9 allowance.
        QVERIFY(s.limits.near <= near * (1 + 1e-9));
        // An infinite far end must come out as exactly -1. A finite one may be reached or passed,
        // even to infinity.
        if (std::isinf(far))
            QCOMPARE(s.limits.far, -1.0);
        else
            QVERIFY(s.limits.far == -1 || s.limits.far >= far * (1 - 1e-9));
    }
}

// The field value 1 marks the nearest box, 2 the farthest, and 3 both, as when each is valid alone
// but the two are out of order.
void TestPlanning::badEntries_data()
{
    QTest::addColumn<QString>("nearText");
    QTest::addColumn<QString>("farText");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("field");
    QTest::newRow("empty near") << "" << inf << "Enter the nearest sharp distance." << 1;
    QTest::newRow("text") << "abc" << inf << "The nearest sharp distance is not a number." << 1;
    // A unit suffix such as "2m" is refused as a whole, not read as its leading number.
    QTest::newRow("a number and text") << "2m" << inf << "The nearest sharp distance is not a number." << 1;
    QTest::newRow("zero") << "0" << inf << "The nearest sharp distance must be above 0." << 1;
    QTest::newRow("negative") << "-2" << inf << "The nearest sharp distance must be above 0." << 1;
    QTest::newRow("infinite near") << "inf" << inf << "The nearest sharp distance cannot be infinite." << 1;
    QTest::newRow("far negative") << "2"
                                  << "-5"
                                  << "The farthest sharp distance must be above 0." << 2;
    QTest::newRow("far text") << "2"
                              << "far"
                              << "The farthest sharp distance is not a number." << 2;
    // 0.4 mm lies below the 1.0mm floor that the message states.
    QTest::newRow("under a millimetre") << "0.0004" << inf
                                        << "The nearest sharp distance is too small to be a distance: it must be "
                                           "1.0mm or more."
                                        << 1;
    // So small that it reads as 0 (and once read as infinity): still a figure typed, not a 0.
    QTest::newRow("an underflow") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << inf
                                  << "The nearest sharp distance is too small to be a distance: it must be 1.0mm or "
                                     "more."
                                  << 1;
    // 50001 m is past the 50 km ceiling. Only the far box exceeds it, so the error belongs to
    // field 2.
    QTest::newRow("beyond 50 km") << "2"
                                  << "50001"
                                  << "The farthest sharp distance lies beyond 50.0km." << 2;
    QTest::newRow("near beyond far") << "5"
                                     << "3"
                                     << "The nearest sharp distance must be nearer than the farthest." << 3;
    // The texts 5 and 5.0 are compared as numbers, and equal values are refused as not nearer.
    QTest::newRow("near at far") << "5"
                                 << "5.0"
                                 << "The nearest sharp distance must be nearer than the farthest." << 3;
}

// Each bad pair goes through both the solver and the stack section. The stack's error text may
// differ, so only its presence and its field are checked.
void TestPlanning::badEntries()
{
    QFETCH(QString, nearText);
    QFETCH(QString, farText);
    QFETCH(QString, error);
    QFETCH(int, field);
    const SolverReport r = solverReport(settings(50, 4.5, 0.03, 8), box(PlannerBox::Nearest, nearText),
                                        box(PlannerBox::Farthest, farText), 0.4, 50);
    QCOMPARE(r.error, error);
    QCOMPARE(r.errorField, field);
    QVERIFY(r.lines.isEmpty());
    // The same boxes in the stack section are refused alike.
    const StackReport s = stackReport(settings(50, 4.5, 0.03, 8), box(PlannerBox::StackFrom, nearText),
                                      box(PlannerBox::StackTo, farText));
    QVERIFY(!s.error.isEmpty());
    QCOMPARE(s.errorField, field);
    QVERIFY(s.rows.empty());
}

void TestPlanning::blur_data()
{
    QTest::addColumn<PlannerSettings>("in");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("field");
    // b = f²·|D − s|/(N·s·D): 2500·8000/(4.5·8000·16000) = 0.0347 mm; 0.0347/36 = 0.10 %.
    QTest::newRow("the start state")
        << settings(50, 4.5, 0.03, 8) << "16"
        << "4"
        << QStringList{"Background blur: 34.7 \u00B5m, 0.10 % of the frame, 1.2 \u00D7 CoC",
                       "Foreground blur: 69.4 \u00B5m, 0.19 % of the frame, 2.3 \u00D7 CoC"}
        << 0;
    // At infinity, f²/(N·s) = 2500/(4.5·8000).
    QTest::newRow("background at infinity")
        << settings(50, 4.5, 0.03, 8) << inf << "8"
        << QStringList{"Background blur: 69.4 \u00B5m, 0.19 % of the frame, 2.3 \u00D7 CoC",
                       "Foreground blur: 0.0 \u00B5m, 0.00 % of the frame, 0.0 \u00D7 CoC"}
        << 0;
    // With frame 0 the percentage is left out. The background at 12 m is
    // 7225·10000/(1.8·2000·12000) = 1.6725 mm; the foreground at 1.5 m is 7225·500/(1.8·2000·1500)
    // = 0.669 mm.
    QTest::newRow("no frame size known") << settings(85, 1.8, 0.03, 2, 0) << "12"
                                         << "1.5"
                                         << QStringList{"Background blur: 1672.5 \u00B5m, 55.7 \u00D7 CoC",
                                                        "Foreground blur: 669.0 \u00B5m, 22.3 \u00D7 CoC"}
                                         << 0;
    // A foreground of 0 is refused, giving "--" and field 2, while the background line is still
    // worked out.
    QTest::newRow("a bad foreground leaves the background")
        << settings(50, 4.5, 0.03, 8) << "16"
        << "0"
        << QStringList{"Background blur: 34.7 \u00B5m, 0.10 % of the frame, 1.2 \u00D7 CoC", "Foreground blur: --"}
        << 2;
    // "x" is not a number and the infinite foreground is refused, so both lines show "--" and the
    // field is 3.
    QTest::newRow("both bad") << settings(50, 4.5, 0.03, 8) << "x"
                              << "inf" << QStringList{"Background blur: --", "Foreground blur: --"} << 3;
}

// The error text is checked only for being present exactly when the field is nonzero.
void TestPlanning::blur()
{
    QFETCH(PlannerSettings, in);
    QFETCH(QString, background);
    QFETCH(QString, foreground);
    QFETCH(QStringList, lines);
    QFETCH(int, field);
    const BlurReport r =
        blurReport(in, box(PlannerBox::Background, background), box(PlannerBox::Foreground, foreground));
    QCOMPARE(r.lines, lines);
    QCOMPARE(r.errorField, field);
    QCOMPARE(r.error.isEmpty(), field == 0);
}

// The rows are the solver-inversion rows, whose focus distances the other test shows lie short of
// the hyperfocal distance, so both limits are finite.
void TestPlanning::blurIsTheCocAtTheWindowsLimits_data() { solverInvertsTheWindowsLimits_data(); }

void TestPlanning::blurIsTheCocAtTheWindowsLimits()
{
    QFETCH(int, focal);
    QFETCH(double, aperture);
    QFETCH(double, coc);
    QFETCH(double, distance);
    const DofLimits window = dofLimits(hyperfocale(focal, aperture, coc), distance);
    // blurDisc takes focal length, aperture, focus and subject distance. At each of the window's
    // limits the blur must equal the CoC within 1e-12 mm, which ties the blur formula to the
    // window's depth-of-field model.
    QVERIFY(std::abs(blurDisc(focal, aperture, distance, window.near) - coc) < 1e-12);
    QVERIFY(std::abs(blurDisc(focal, aperture, distance, window.far) - coc) < 1e-12);
    // At the hyperfocal distance the far limit is infinity, and so is the blur there the CoC.
    const double H = hyperfocale(focal, aperture, coc);
    QVERIFY(std::abs(blurDisc(focal, aperture, H, kInfiniteDistance) - coc) < 1e-12);
}

void TestPlanning::stacking_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shots");
    QTest::addColumn<QStringList>("table");
    // 50 mm f/16, c 0.03: H = 5.208 m; to infinity s_k = H/(2k−1), near H/(2k).
    QTest::newRow("1 m to infinity") << "1" << inf << "Shots: 3"
                                     << QStringList{"1\t5.21m\t2.6m\t" + inf, "2\t1.74m\t1.3m\t2.6m",
                                                    "3\t1.04m\t86.81cm\t1.3m"};
    // s₁ = H·Df/(H+Df) = 5.208·10/15.208 = 3.42 m, near H·s/(H+s) = 2.07 m.
    QTest::newRow("2 m to 10 m") << "2"
                                 << "10"
                                 << "Shots: 2" << QStringList{"1\t3.42m\t2.07m\t10.0m", "2\t1.48m\t1.15m\t2.07m"};
    // The first shot's near limit, 2.6 m, is already nearer than 3 m, so one shot covers the
    // range.
    QTest::newRow("a nearest point inside the first zone")
        << "3" << inf << "Shots: 1" << QStringList{"1\t5.21m\t2.6m\t" + inf};
    // H/(2k) ≤ 0.05 needs k = 53.
    QTest::newRow("more than 50 shots") << "0.05" << inf << "Shots: more than 50" << QStringList{};
}

// Each report row holds shot number, focus, near limit and far limit. Each shot's far limit
// repeats the previous shot's near limit, as 2.6m and 1.3m show.
void TestPlanning::stacking()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shots);
    QFETCH(QStringList, table);
    const StackReport r =
        stackReport(settings(50, 16, 0.03, 8), box(PlannerBox::StackFrom, from), box(PlannerBox::StackTo, to));
    QCOMPARE(r.shots, shots);
    QStringList rows;
    for (const QStringList& row : r.rows)
        rows << row.join(QLatin1Char('\t'));
    QCOMPARE(rows, table);
    // An error comes exactly when the table is empty, which is when more than 50 shots would be
    // needed.
    QCOMPARE(r.error.isEmpty(), !table.isEmpty());
    if (table.isEmpty())
        QCOMPARE(r.error, QStringLiteral("More than 50 shots: stop down or move the nearest point back."));
    else
        QCOMPARE(stackTableText(r), "Shot\tFocus at\tNear limit\tFar limit\n" + table.join(QLatin1Char('\n')) + "\n");
}

// H is given directly in metres, not derived from a lens. The rows cover an infinite far end, a
// finite range and a narrow close-up range.
void TestPlanning::stackZonesTouch_data()
{
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("nearest");
    QTest::addColumn<double>("farthest");
    QTest::newRow("to infinity") << 18.52 << 0.8 << kInfiniteDistance;
    QTest::newRow("a finite stack") << 10.4 << 0.5 << 40.0;
    QTest::newRow("close up, 100 mm f/8") << 41.67 << 0.4 << 0.6;
}

void TestPlanning::stackZonesTouch()
{
    QFETCH(double, H);
    QFETCH(double, nearest);
    QFETCH(double, farthest);
    // The plan runs from the far end towards the near end. The first shot's far limit is the
    // farthest point, or -1 for infinity.
    const StackPlan plan = focusStack(H, nearest, farthest);
    QVERIFY(!plan.tooMany);
    // At least two shots are needed for the touching check below to test anything.
    QVERIFY(plan.shots.size() > 1);
    if (std::isinf(farthest))
        QCOMPARE(plan.shots.front().limits.far, -1.0);
    else
        QVERIFY(std::abs(plan.shots.front().limits.far - farthest) < 1e-12 * farthest);
    for (std::size_t k = 1; k < plan.shots.size(); ++k) {
        const double near = plan.shots[k - 1].limits.near;
        // Every zone before the last must end beyond the nearest point, or the plan would have
        // stopped there.
        QVERIFY(near > nearest);
        // The window's far limit at this focus is where the last zone began.
        QVERIFY(std::abs(dofLimits(H, plan.shots[k].focus).far - near) < 1e-12 * near);
        // The texts must match as well, so a table shows no gap or overlap between rows even after
        // rounding.
        QCOMPARE(distanceText(plan.shots[k].limits.far), distanceText(near));
        // The near limit follows H·s/(H+s), within 1e-15 of H.
        QVERIFY(std::abs(plan.shots[k].limits.near - H * plan.shots[k].focus / (H + plan.shots[k].focus)) < 1e-15 * H);
    }
    // The last zone reaches the nearest point or nearer, so the whole range is covered.
    QVERIFY(plan.shots.back().limits.near <= nearest);
}

void TestPlanning::feet()
{
    // Feet change both how boxes are read and how distances are written. Metres are set back at
    // the end, and init restores them too.
    setDistanceUnit(DistanceUnit::Feet);
    // Typed feet are read as feet: 5 ft to infinity focuses at 10 ft (3.048 m).
    const SolverReport r = solverReport(settings(50, 4.5, 0.03, 8), box(PlannerBox::Nearest, "5"),
                                        box(PlannerBox::Farthest, inf), 0.4, 50);
    QCOMPARE(r.lines.first(), QStringLiteral("Focus at: 10.0'"));
    QCOMPARE(r.settings.focus, 10 * kMetresPerFoot);
    // The 50 km ceiling is stated in the current unit, so in feet it reads as 31.07 miles. 200000
    // ft, about 61 km, is past it.
    QCOMPARE(box(PlannerBox::Background, "200000").error,
             QStringLiteral("The background distance lies beyond 31.07 mi."));
    // Entry texts in feet: 3.048 m is exactly 10 ft, 1 m is 3.28 ft and 0.1 m is 0.328 ft, each
    // kept to three significant digits.
    QCOMPARE(distanceEntryText(3.048), QStringLiteral("10"));
    QCOMPARE(distanceEntryText(1), QStringLiteral("3.28"));
    QCOMPARE(distanceEntryText(0.1), QStringLiteral("0.328"));
    QCOMPARE(distanceEntryText(kInfiniteDistance), inf);
    // The diffraction limits follow the unit too: 4.66 m appears as 15.3 ft.
    QCOMPARE(diffractionReport(settings(50, 8, 0.03, 8)).limits.first(),
             QStringLiteral("Near limit with diffraction: 15.3'"));
    setDistanceUnit(DistanceUnit::Metres);
    // Back in metres, the same figures keep three significant digits, with trailing zeros dropped
    // from 0.1.
    QCOMPARE(distanceEntryText(3.048), QStringLiteral("3.05"));
    QCOMPARE(distanceEntryText(0.1), QStringLiteral("0.1"));
}

void TestPlanning::commaLocale()
{
    // Under a French locale both a comma and a dot are read as the decimal separator, while
    // written figures use the comma. init restores the English locale afterwards.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(box(PlannerBox::Nearest, "1,5").metres, 1.5);
    QCOMPARE(box(PlannerBox::Nearest, "1.5").metres, 1.5);
    QCOMPARE(distanceEntryText(5.780347), QStringLiteral("5,78"));
    QCOMPARE(diffractionReport(settings(50, 8, 0.03, 8)).lines.first(),
             QStringLiteral("Airy disc: 10,7 \u00B5m (0,36 \u00D7 CoC)"));
}

// What the planner writes into a box for a window's figure, whatever the figure: no undefined
// conversion of log10(0), and no hundred-digit texts.
void TestPlanning::entryTextOfAnyFigure_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("text");
    QTest::newRow("no depth at all") << 0.0 << "0";
    // NaN is written as 0, like zero itself.
    QTest::newRow("not a number") << std::nan("") << "0";
    // The expected texts keep at most three significant digits and switch to exponent form for
    // very small or very large figures, so even the smallest denormal stays short.
    QTest::newRow("a nanometre") << 1e-9 << "1e-09";
    QTest::newRow("the smallest double") << 5e-324 << "4.94e-324";
    QTest::newRow("a micrometre") << 1e-6 << "1e-06";
    QTest::newRow("a millimetre") << 0.001 << "0.001";
    QTest::newRow("the largest double") << 1.7e308 << "1.7e+308";
    QTest::newRow("a far limit beyond any box") << 2.5e12 << "2.5e+12";
}

void TestPlanning::entryTextOfAnyFigure()
{
    QFETCH(double, metres);
    QFETCH(QString, text);
    QCOMPARE(distanceEntryText(metres), text);
}

// Settings the window can hold but the planner cannot work with (an empty focal box, an aperture
// typed as 1e999, a configuration's tiny calculated CoC): every section says so, none shows a
// figure of a hundred digits.
void TestPlanning::settingsWithoutFigures_data()
{
    QTest::addColumn<PlannerSettings>("s");
    QTest::newRow("no focal length") << settings(0, 4.5, 0.03, 8);
    // HUGE_VAL is an infinite f-number, as an aperture typed as 1e999 reads.
    QTest::newRow("infinite aperture") << settings(50, HUGE_VAL, 0.03, 8);
    QTest::newRow("f/1e308") << settings(50, 1e308, 0.03, 8);
    // f/300 is finite but past the f/256 limit stated in the message.
    QTest::newRow("f/300") << settings(50, 300, 0.03, 8);
    QTest::newRow("CoC 5e-324 mm") << settings(50, 4.5, 5e-324, 8);
    QTest::newRow("CoC 1e-300 mm") << settings(50, 4.5, 1e-300, 8);
}

// Each section refuses these settings: diffraction puts the reason in its note, the solver and
// stack put it in their error, and the blur section shows "--" for both lines.
void TestPlanning::settingsWithoutFigures()
{
    QFETCH(PlannerSettings, s);
    const QString why = QStringLiteral("No figures at these settings: they need a focal length of 1 to 5000 mm, an "
                                       "aperture of f/0.6 to f/256 and a CoC of 0.0001 to 10 mm.");
    const DiffractionReport d = diffractionReport(s);
    QCOMPARE(d.note, why);
    QVERIFY(d.lines.isEmpty() && d.limits.isEmpty());
    const SolverReport solver =
        solverReport(s, box(PlannerBox::Nearest, "1.5"), box(PlannerBox::Farthest, inf), 0.4, 50);
    QCOMPARE(solver.error, why);
    QVERIFY(solver.lines.isEmpty());
    const BlurReport blur = blurReport(s, box(PlannerBox::Background, "16"), box(PlannerBox::Foreground, "4"));
    QCOMPARE(blur.lines, QStringList({"Background blur: --", "Foreground blur: --"}));
    const StackReport stack = stackReport(s, box(PlannerBox::StackFrom, "1"), box(PlannerBox::StackTo, inf));
    QCOMPARE(stack.error, why);
    QVERIFY(stack.rows.empty());
}

QTEST_MAIN(TestPlanning)
#include "tst_planning.moc"
