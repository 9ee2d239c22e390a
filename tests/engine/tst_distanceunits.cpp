// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculation.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Formatting.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace tavlor;

namespace {

constexpr double kInch = 0.0254;
constexpr double kFoot = 0.3048;

// The worked example: 50 mm at f/4 with a circle of confusion of 0.03 mm, a camera selected.
void workedExample(FieldsModel& m, double distance)
{
    resetEngineState();
    Module_engines.gCoC = 0.03;
    Module_engines.gDistance = distance;
    m.focalBox = QStringLiteral("50");
    m.apertureBox = QStringLiteral("4");
    m.selectedRow = 0;
    Module_engines.CameraProfilesList[0].sensorHeightMm = QStringLiteral("24");
    Module_engines.CameraProfilesList[0].sensorWidthMm = QStringLiteral("36");
}

QStringList list(const std::array<QString, kResultLabelCount>& texts) { return {texts.begin(), texts.end()}; }

} // namespace

class TestDistanceUnits : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        resetEngineState();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup()
    {
        setDistanceUnit(DistanceUnit::Metres);
        QLocale::setDefault(QLocale::c());
    }

    void feetForms_data();
    void feetForms();
    void bordersNeverPrintTheNextUnit();
    void feetFollowLocale();
    void passInFeet();
    void hyperfocalPassInFeet();
    void backToMetresGivesTheSameTexts();
};

void TestDistanceUnits::feetForms_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0\"";
    QTest::newRow("tenths of an inch") << 7.5 * kInch << "7.5\"";
    QTest::newRow("whole inches") << 6 * kInch << "6\"";
    QTest::newRow("11.94 in stays inches") << 11.94 * kInch << "11.9\"";
    QTest::newRow("11.99 in is a foot") << 11.99 * kInch << "1' 0\"";
    QTest::newRow("one foot") << kFoot << "1' 0\"";
    QTest::newRow("5 ft 7 in") << 67 * kInch << "5' 7\"";
    QTest::newRow("5 ft 11.99 in is 6 ft") << 71.99 * kInch << "6' 0\"";
    QTest::newRow("9 ft 11.4 in") << 119.4 * kInch << "9' 11\"";
    QTest::newRow("9 ft 11.6 in rounds into feet") << 119.6 * kInch << "10.0'";
    QTest::newRow("one metre") << 1.0 << "3' 3\"";
    QTest::newRow("eight metres") << 8.0 << "26.2'";
    QTest::newRow("99.94 ft") << 99.94 * kFoot << "99.9'";
    QTest::newRow("99.96 ft is whole feet") << 99.96 * kFoot << "100'";
    QTest::newRow("a mile stays in feet") << 5280 * kFoot << "5280'";
    QTest::newRow("a hair over a mile still rounds to it") << 5280.4 * kFoot << "5280'";
    QTest::newRow("just over a mile") << 5281 * kFoot << "1.0 mi";
    QTest::newRow("miles") << 6600 * kFoot << "1.25 mi";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "\u221E";
}

void TestDistanceUnits::feetForms()
{
    QFETCH(double, metres);
    QFETCH(QString, expected);
    QCOMPARE(feetText(metres), expected);
    // The form is only used while feet are chosen.
    QCOMPARE(distanceText(metres), ConvertUnits(metres));
    setDistanceUnit(DistanceUnit::Feet);
    QCOMPARE(distanceText(metres), expected);
}

void TestDistanceUnits::bordersNeverPrintTheNextUnit()
{
    // Close to every border, in steps finer than any rounding: 12 inches, 12 inches in a foot
    // and inches, 100 feet and 5280 feet never show; the next form takes over instead.
    const QRegularExpression twelveInches(QStringLiteral("(^|' )12(\\.0)?\""));
    for (double at : {12 * kInch, 72 * kInch, 120 * kInch, 100 * kFoot, 5280.5 * kFoot}) {
        for (int k = -2000; k <= 2000; ++k) {
            const QString text = feetText(at + k * 1e-7);
            QVERIFY2(!twelveInches.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(text != QStringLiteral("100.0'") && text != QStringLiteral("5281'"), qPrintable(text));
        }
    }
}

void TestDistanceUnits::feetFollowLocale()
{
    // The decimal separator is the locale's, and a fraction of zeros goes with its comma, as in
    // the metric texts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(feetText(8.0), QStringLiteral("26,2'"));
    QCOMPARE(feetText(30 * kFoot), QStringLiteral("30'"));
    QCOMPARE(feetText(7.5 * kInch), QStringLiteral("7,5\""));
    QCOMPARE(feetText(6600 * kFoot), QStringLiteral("1,25 mi"));
}

void TestDistanceUnits::passInFeet()
{
    // By hand: H = 2500 / 0.12 mm = 20.8333 m = 68.351 ft; at 8 m (26.247 ft) the zone runs from
    // 5.7803 m (18.964 ft) to 12.987 m (42.608 ft), 7.2067 m (23.644 ft) deep, 2.2197 m in front
    // (87.39 in) and 4.9870 m (16.362 ft) behind.
    FieldsModel m;
    workedExample(m, 8);
    setDistanceUnit(DistanceUnit::Feet);
    calculation(m);

    using L = ResultLabel;
    QCOMPARE(m.text(L::Label16), QStringLiteral("68.4'"));
    QCOMPARE(m.helpTag(L::Label16), QStringLiteral("68.35083 ft"));
    QCOMPARE(m.text(L::Label17), QStringLiteral("19.0'"));
    QCOMPARE(m.helpTag(L::Label17), QStringLiteral("18.96439 ft"));
    QCOMPARE(m.text(L::Label22), QStringLiteral("26.2'"));
    QCOMPARE(m.text(L::Label18), QStringLiteral("42.6'"));
    QCOMPARE(m.helpTag(L::Label18), QStringLiteral("42.60831 ft"));
    QCOMPARE(m.text(L::Label19), QStringLiteral("23.6'"));
    QCOMPARE(m.text(L::LabelEspaceAvant), QStringLiteral("7' 3\" (31%)"));
    QCOMPARE(m.text(L::LabelEspaceApres), QStringLiteral("16.4' (69%)"));
    // Millimetres stay millimetres; the engine and the slider stay metric.
    QCOMPARE(m.text(L::factorFocale), QStringLiteral("Equ.: \u00B150mm"));
    QCOMPARE(Module_engines.gDistance, 8.0);
    QCOMPARE(m.slider.maximum, 50000);
    QCOMPARE(m.slider.limitMinimum, 400.0);
}

void TestDistanceUnits::hyperfocalPassInFeet()
{
    FieldsModel m;
    workedExample(m, 8);
    calculation(m);
    Module_engines.gDistance = Module_engines.gHyperfocale;
    setDistanceUnit(DistanceUnit::Feet);
    calculation(m);

    using L = ResultLabel;
    QCOMPARE(m.text(L::Label22), QStringLiteral("68.4'"));
    QCOMPARE(m.text(L::Label18), kInfinitySign);
    QCOMPARE(m.text(L::Label19), kInfinitySign);
    // H / 2 = 10.4167 m = 34.175 ft in front.
    QCOMPARE(m.text(L::LabelEspaceAvant), QStringLiteral("34.2'"));
    QCOMPARE(m.text(L::LabelEspaceApres), kInfinitySign);
}

void TestDistanceUnits::backToMetresGivesTheSameTexts()
{
    // Every text and help tag of a pass is the same before feet were chosen and after they were
    // left again, on a finite and on an infinite far side.
    for (double distance : {8.0, 0.45, 30.0}) {
        FieldsModel before;
        workedExample(before, distance);
        calculation(before);

        FieldsModel after;
        workedExample(after, distance);
        setDistanceUnit(DistanceUnit::Feet);
        calculation(after);
        QVERIFY(after.texts != before.texts);
        setDistanceUnit(DistanceUnit::Metres);
        calculation(after);

        QCOMPARE(list(after.texts), list(before.texts));
        QCOMPARE(list(after.helpTags), list(before.helpTags));
    }
}

QTEST_GUILESS_MAIN(TestDistanceUnits)
#include "tst_distanceunits.moc"
