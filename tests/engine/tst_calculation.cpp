// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculation.h"
#include "FieldsModel.h"
#include "CocModes.h"
#include "EngineState.h"
#include "Formatting.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace tavlor;
using L = ResultLabel;

namespace {

// Builds a listed profile from sizes given as text: the short side becomes the height, the long
// side the width, and the kind defaults to "sensor".
CameraProfile format(const char* shortSide, const char* longSide, const char* kind = "sensor")
{
    CameraProfile p;
    p.listed = true;
    p.kind = QString::fromLatin1(kind);
    p.modelName = QStringLiteral("Test format");
    p.sensorHeightMm = QString::fromLatin1(shortSide);
    p.sensorWidthMm = QString::fromLatin1(longSide);
    return p;
}

// The worked example: 50 mm at f/4 with a 0.03 mm circle of confusion, focused at 8 m.
FieldsModel workedExampleFields()
{
    // The reset comes first, so each test starts at the default 8 m focus and with gFocale unread.
    resetEngineState();
    // The CoC is set directly, without computeCoC.
    Module_engines.gCoC = 0.03;
    FieldsModel m;
    m.focalBox = QStringLiteral("50");
    m.apertureBox = QStringLiteral("4");
    return m;
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows change the default locale, so each test starts again from en_US.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void workedExample_data();
    void workedExample();
    void focusAtOrBeyondHyperfocal_data();
    void focusAtOrBeyondHyperfocal();
    void withoutCameraSelection();
    void cameraResults_data();
    void cameraResults();
    void focalFromBoxOnlyWhileUnread();
    void startState();
    void nonFiniteInputs_data();
    void nonFiniteInputs();
};

// Hyperfocal H = 50² / (4 × 0.03) = 20833 mm = 20.83 m. Near limit = H·8 / (H + 8) = 5.78 m, far
// limit = H·8 / (H − 8) = 12.99 m, depth = 7.21 m. In front of the focus 8 − 5.78 = 2.22 m (31% of
// the depth); behind it 12.99 − 8 = 4.99 m (69%).
void TestCalculation::workedExample_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts"); // Label16, 17, 18, 19, 22, Avant, Après
    QTest::addColumn<QStringList>("tags");  // Label16, 17, 18
    QTest::newRow("point locale") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringList{"20.83m", "5.78m",       "12.99m",     "7.21m",
                                                 "8.0m",   "2.22m (31%)", "4.99m (69%)"}
                                  << QStringList{"20.83333", "5.780347", "12.98701"};
    // Besides the separator, the rows differ in the distance label: "8.0m" with the point locale,
    // "8m" with the comma locale.
    QTest::newRow("comma locale") << QLocale(QLocale::German, QLocale::Germany)
                                  << QStringList{"20,83m", "5,78m",       "12,99m",     "7,21m",
                                                 "8m",     "2,22m (31%)", "4,99m (69%)"}
                                  << QStringList{"20,83333", "5,780347", "12,98701"};
}

void TestCalculation::workedExample()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, tags);
    QLocale::setDefault(locale);
    FieldsModel m = workedExampleFields();
    calculation(m);

    QCOMPARE(m.text(L::Label16), texts[0]);
    QCOMPARE(m.text(L::Label17), texts[1]);
    QCOMPARE(m.text(L::Label18), texts[2]);
    QCOMPARE(m.text(L::Label19), texts[3]);
    QCOMPARE(m.text(L::Label22), texts[4]);
    QCOMPARE(m.text(L::LabelEspaceAvant), texts[5]);
    QCOMPARE(m.text(L::LabelEspaceApres), texts[6]);
    // Help tags carry the exact values, with the locale's separator too.
    QCOMPARE(m.helpTag(L::Label16), tags[0]);
    QCOMPARE(m.helpTag(L::Label17), tags[1]);
    QCOMPARE(m.helpTag(L::Label18), tags[2]);
    QCOMPARE(Module_engines.gFocale, 50);
    QCOMPARE(Module_engines.gOuverture, 4.0);
    // The near limit H·d / (H + d) with d = 8 m, compared exactly against the engine's own values.
    QCOMPARE(Module_engines.gDppn, Module_engines.gHyperfocale * 8 / (Module_engines.gHyperfocale + 8));
}

void TestCalculation::focusAtOrBeyondHyperfocal_data()
{
    QTest::addColumn<double>("offset"); // added to the hyperfocal distance
    QTest::newRow("at the hyperfocal distance") << 0.0;
    QTest::newRow("a hair below, alike as text") << -1e-9;
    QTest::newRow("beyond it") << 5.0;
}

void TestCalculation::focusAtOrBeyondHyperfocal()
{
    QFETCH(double, offset);
    FieldsModel m = workedExampleFields();
    calculation(m); // a finite pass first: its far-limit help tag must survive
    const QString finiteFarTag = m.helpTag(L::Label18);

    // With the focus at or beyond H, the far limit, the depth and the space behind the focus all
    // show the infinity sign.
    Module_engines.gDistance = Module_engines.gHyperfocale + offset;
    calculation(m);
    QCOMPARE(m.text(L::Label18), kInfinitySign);
    QCOMPARE(m.text(L::Label19), kInfinitySign);
    QCOMPARE(m.text(L::LabelEspaceApres), kInfinitySign);
    // The far limit's help tag keeps the value from the earlier finite pass.
    QCOMPARE(m.helpTag(L::Label18), finiteFarTag);
    QVERIFY(!m.text(L::LabelEspaceAvant).contains(QLatin1Char('%')));
    // The space in front is the distance minus the near limit; it has no percentage, since the
    // total depth is infinite.
    QCOMPARE(m.text(L::LabelEspaceAvant), ConvertUnits(Module_engines.gDistance - Module_engines.gDppn));
}

// With no camera selected, the angle and crop labels keep whatever text they had, the equivalent
// focal is empty, the slider stays disabled at maximum 100, and no simulation is created.
void TestCalculation::withoutCameraSelection()
{
    FieldsModel m = workedExampleFields();
    m.texts[static_cast<int>(L::Label_Angle)] = QStringLiteral("previous angle");
    m.texts[static_cast<int>(L::factorCrop)] = QStringLiteral("previous crop");
    calculation(m);
    QCOMPARE(m.text(L::Label16), QStringLiteral("20.83m"));
    QCOMPARE(m.text(L::Label_Angle), QStringLiteral("previous angle"));
    QCOMPARE(m.text(L::factorCrop), QStringLiteral("previous crop"));
    QCOMPARE(m.text(L::factorFocale), QString());
    QVERIFY(!m.slider.enabled);
    QCOMPARE(m.slider.maximum, 100);
    QCOMPARE(m.count("Create_simulation"), 0);
}

// Crop is the 24 x 36 diagonal over the sensor's: 43.27 / 28.35 ≈ 1.526, shown as x1.53. The
// equivalent focal is then 50 × 1.53 = 76.5 mm, rounded to ±77 mm in the label. For full frame at
// 35 mm the diagonal angle is 2·atan(21.63 / 35) ≈ 63.4°.
void TestCalculation::cameraResults_data()
{
    QTest::addColumn<CameraProfile>("profile");
    QTest::addColumn<QString>("focal");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("angleTag");
    QTest::addColumn<QString>("crop");
    QTest::addColumn<QString>("equivalent");
    QTest::addColumn<QString>("equivalentTag");
    QTest::newRow("full frame at 35 mm") << format("24", "36") << "35"
                                         << "63.4° (37.8° - 54.4° )"
                                         << "63°26'24\" (37°50'57\" - 54°25'56\" )"
                                         << "Crop Factor : x1"
                                         << "Equ.: ±35mm"
                                         << "Equ.: 35mm";
    // The diagonal angle uses the whole-millimetre sides (23 x 15), the side angles the exact ones.
    QTest::newRow("APS-C at 50 mm") << format("15.7", "23.6") << "50"
                                    << "30.7° (17.8° - 26.6° )"
                                    << "30°42'32\" (17°50'43\" - 26°33'28\" )"
                                    << "Crop Factor : x1.53"
                                    << "Equ.: ±77mm"
                                    << "Equ.: 76.5mm";
}

void TestCalculation::cameraResults()
{
    QFETCH(CameraProfile, profile);
    QFETCH(QString, focal);
    FieldsModel m = workedExampleFields();
    m.focalBox = focal;
    // The profile is placed in row 0 of the list, and selectedRow 0 picks it.
    Module_engines.CameraProfilesList[0] = profile;
    m.selectedRow = 0;
    calculation(m);
    QTEST(m.text(L::Label_Angle), "angle");
    QTEST(m.helpTag(L::Label_Angle), "angleTag");
    QTEST(m.text(L::factorCrop), "crop");
    QTEST(m.text(L::factorFocale), "equivalent");
    QTEST(m.helpTag(L::factorFocale), "equivalentTag");
    // Slider units are distance × gSliderScale (1000), so 50000 stands for 50 and the lower limit
    // 400 for 0.4, in the same unit as gDistance.
    QCOMPARE(m.slider.maximum, 50000);
    QCOMPARE(m.slider.minimum, 0.0);
    QCOMPARE(m.slider.limitMinimum, 400.0);
    QVERIFY(m.slider.enabled);
    QCOMPARE(m.count("Create_simulation"), 1);
}

// Since the reset left gFocale at -1 (unread), the first pass takes the leading number of
// "70-200", which is 70; later passes keep it.
void TestCalculation::focalFromBoxOnlyWhileUnread()
{
    FieldsModel m = workedExampleFields();
    m.focalBox = QStringLiteral("70-200");
    calculation(m);
    QCOMPARE(Module_engines.gFocale, 70);

    // Once read, the box no longer decides: the focal inputs set gFocale themselves.
    m.focalBox = QStringLiteral("200");
    calculation(m);
    QCOMPARE(Module_engines.gFocale, 70);
}

void TestCalculation::startState()
{
    resetEngineState();
    QCOMPARE(Module_engines.gDistance, 8.0);
    QCOMPARE(Module_engines.gFocale, -1);
    QCOMPARE(Module_engines.gSliderScale, 1000);
    // The slider position is the distance times the scale: 8 × 1000 = 8000.
    QCOMPARE(static_cast<int>(Module_engines.gDistance * Module_engines.gSliderScale), 8000);
    QCOMPARE(mainWindowState.gCoC_type, 0);
    QVERIFY(appState.gSplashscreen_first);
    QVERIFY(!globals.gQuitNow);

    // The default circle of confusion of a 36 x 24 mm format: the diagonal over 1442, or
    // 1730 for film, kept to four decimals.
    Module_engines.sensorWidth = 36;
    Module_engines.sensorHeight = 24;
    Module_engines.support_CoC = 1442;
    // 43.267 / 1442 ≈ 0.030005, kept as 0.03 at four decimals; 43.267 / 1730 ≈ 0.02501, kept as
    // 0.025.
    QCOMPARE(computeCoC(kCocZeiss)->coc, 0.03);
    Module_engines.support_CoC = 1730;
    QCOMPARE(computeCoC(kCocZeiss)->coc, 0.025);
}

// Each row breaks one input: a zero CoC, an infinite, NaN or zero distance, or an empty or
// overflowing aperture.
void TestCalculation::nonFiniteInputs_data()
{
    QTest::addColumn<double>("coc");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("aperture");
    QTest::newRow("no circle of confusion yet") << 0.0 << 8.0 << "4";
    QTest::newRow("infinite distance") << 0.03 << std::numeric_limits<double>::infinity() << "4";
    QTest::newRow("not-a-number distance") << 0.03 << std::numeric_limits<double>::quiet_NaN() << "4";
    QTest::newRow("zero distance") << 0.03 << 0.0 << "4";
    QTest::newRow("empty aperture") << 0.03 << 8.0 << "";
    QTest::newRow("absurd aperture") << 0.03 << 8.0 << "1e999";
}

void TestCalculation::nonFiniteInputs()
{
    QFETCH(double, coc);
    QFETCH(double, distance);
    QFETCH(QString, aperture);
    FieldsModel m = workedExampleFields();
    Module_engines.CameraProfilesList[0] = format("24", "36");
    m.selectedRow = 0;
    m.apertureBox = aperture;
    Module_engines.gCoC = coc;
    Module_engines.gDistance = distance;
    // A camera is selected, so the pass also runs the camera results and the simulation step,
    // which the check below counts.
    calculation(m);
    // The pass reaches its end and every result label holds a text.
    QCOMPARE(m.count("Create_simulation"), 1);
    for (const QString& t : m.texts)
        QVERIFY(!t.isEmpty());
}

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
