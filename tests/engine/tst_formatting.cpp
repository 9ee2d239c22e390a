// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formatting.h"
#include "Formulas.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace tavlor;

namespace {
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::French, QLocale::France);
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestFormatting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(kPoint); }
    void initTestCase() { QLocale::setDefault(kPoint); }

    void formatByMask_data();
    void formatByMask();
    void formatString_data();
    void formatString();
    void plainText_data();
    void plainText();
    void leadingValue_data();
    void leadingValue();
    void localeValue_data();
    void localeValue();
    void convertUnits_data();
    void convertUnits();
    void convertDegres_data();
    void convertDegres();
    void formulas();
    void wholePartSaturates();
};

// Each row is checked in a point locale and in a comma locale.
void TestFormatting::formatByMask_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    QTest::newRow("distance keeps one zero") << 8.0 << "##.0#"
                                             << "8.0"
                                             << "8,0";
    QTest::newRow("rounds as it reads") << 2.345 << "##.0#"
                                        << "2.35"
                                        << "2,35";
    QTest::newRow("hyperfocal") << 20.833333 << "##.0#"
                                << "20.83"
                                << "20,83";
    QTest::newRow("zero integer part") << 0.6 << "##.0#"
                                       << "0.6"
                                       << "0,6";
    QTest::newRow("long integer part") << 123456.0 << "##.0#"
                                       << "123456.0"
                                       << "123456,0";
    QTest::newRow("crop factor") << 1.5283 << "###.##"
                                 << "1.53"
                                 << "1,53";
    QTest::newRow("whole crop factor") << 1.0 << "###.##"
                                       << "1"
                                       << "1";
    QTest::newRow("angle") << 63.4349 << "#.#"
                           << "63.4"
                           << "63,4";
    QTest::newRow("tiny angle") << 0.04 << "#.#"
                                << "0"
                                << "0";
    QTest::newRow("two digits") << 5.64 << "00"
                                << "06"
                                << "06";
    QTest::newRow("two digits, 59.6") << 59.6 << "00"
                                      << "60"
                                      << "60";
    QTest::newRow("coc") << 0.030004 << "#.####"
                         << "0.03"
                         << "0,03";
    QTest::newRow("pixel coc") << 0.0090000001 << "#.########"
                               << "0.009"
                               << "0,009";
    QTest::newRow("megapixels") << 21.026304 << "##.00"
                                << "21.03"
                                << "21,03";
    QTest::newRow("carry into integer") << 9.999 << "##.0#"
                                        << "10.0"
                                        << "10,0";
    QTest::newRow("negative") << -2.5 << "#"
                              << "-3"
                              << "-3";
    QTest::newRow("negative rounds to zero") << -0.001 << "#.#"
                                             << "0"
                                             << "0";
    QTest::newRow("huge") << 1e20 << "#"
                          << "100000000000000000000"
                          << "100000000000000000000";
    QTest::newRow("infinity") << kInf << "##.0#"
                              << "\u221E"
                              << "\u221E";
    QTest::newRow("not a number") << kNaN << "##.0#"
                                  << "--"
                                  << "--";
}

void TestFormatting::formatByMask()
{
    QFETCH(double, x);
    QFETCH(QString, mask);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(tavlor::formatByMask(x, mask), point);
    QLocale::setDefault(kComma);
    QCOMPARE(tavlor::formatByMask(x, mask), comma);
}

void TestFormatting::formatString_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    QTest::newRow("zero fraction dropped with the comma") << 8.0 << "##.0#"
                                                          << "8.0"
                                                          << "8";
    QTest::newRow("real fraction kept") << 8.25 << "##.0#"
                                        << "8.25"
                                        << "8,25";
    QTest::newRow("fraction with a leading zero kept") << 8.05 << "##.0#"
                                                       << "8.05"
                                                       << "8,05";
    QTest::newRow("equivalent focal") << 76.5 << "#"
                                      << "77"
                                      << "77";
}

void TestFormatting::formatString()
{
    QFETCH(double, x);
    QFETCH(QString, mask);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(tavlor::formatString(x, mask), point);
    QLocale::setDefault(kComma);
    QCOMPARE(tavlor::formatString(x, mask), comma);
}

void TestFormatting::plainText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    QTest::newRow("whole") << 8.0 << "8"
                           << "8";
    QTest::newRow("decimals") << 1.53 << "1.53"
                              << "1,53";
    QTest::newRow("seven significant digits") << 20.8333333333 << "20.83333"
                                              << "20,83333";
    QTest::newRow("large whole") << 1234567.8 << "1234568"
                                 << "1234568";
    QTest::newRow("exponent") << 1.5e-9 << "1.5e-09"
                              << "1,5e-09";
    QTest::newRow("negative zero") << -0.0 << "0"
                                   << "0";
    QTest::newRow("negative") << -1.0 << "-1"
                              << "-1";
    QTest::newRow("infinity") << kInf << "\u221E"
                              << "\u221E";
}

void TestFormatting::plainText()
{
    QFETCH(double, x);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(tavlor::plainText(x), point);
    QLocale::setDefault(kComma);
    QCOMPARE(tavlor::plainText(x), comma);
    // What is written reads back as the same number.
    if (std::isfinite(x))
        QCOMPARE(tavlor::leadingValue(comma), tavlor::leadingValue(point));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(tavlor::plainText(x), point);
}

void TestFormatting::leadingValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("point");
    QTest::addColumn<double>("comma");
    QTest::newRow("decimal") << "4.5" << 4.5 << 4.5;
    QTest::newRow("zoom range") << "17-55" << 17.0 << 17.0;
    QTest::newRow("empty") << "" << 0.0 << 0.0;
    QTest::newRow("no number") << "abc" << 0.0 << 0.0;
    QTest::newRow("leading blank") << " 3" << 3.0 << 3.0;
    QTest::newRow("signed with tail") << "-2.5x" << -2.5 << -2.5;
    QTest::newRow("no integer part") << ".5" << 0.5 << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0 << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0 << 1000.0;
    QTest::newRow("incomplete exponent") << "1e" << 1.0 << 1.0;
    QTest::newRow("comma decimal") << "4,5" << 4.0 << 4.5;
    QTest::newRow("comma, no integer part") << ",5" << 0.0 << 0.5;
    QTest::newRow("comma with exponent") << "1,5e-09" << 1.0 << 1.5e-9;
    QTest::newRow("one separator only") << "1,5.3" << 1.0 << 1.5;
    QTest::newRow("comma range") << "17,5-55" << 17.0 << 17.5;
    QTest::newRow("overflow") << "1e999" << kInf << kInf;
    QTest::newRow("overflow without an exponent") << QString(400, QLatin1Char('9')) << kInf << kInf;
    QTest::newRow("underflow") << "1e-999" << 0.0 << 0.0;
    QTest::newRow("underflow without an exponent")
        << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << 0.0 << 0.0;
    QTest::newRow("underflow by its exponent alone") << "1000e-1000" << 0.0 << 0.0;
    QTest::newRow("overflow by its digits, less its exponent") << "0.001e1000" << kInf << kInf;
}

void TestFormatting::leadingValue()
{
    QFETCH(QString, text);
    QFETCH(double, point);
    QFETCH(double, comma);
    QCOMPARE(tavlor::leadingValue(text), point);
    QLocale::setDefault(kComma);
    QCOMPARE(tavlor::leadingValue(text), comma);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(tavlor::leadingValue(text), comma);
}

void TestFormatting::localeValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("point");
    QTest::addColumn<double>("comma");
    QTest::newRow("comma decimal") << "4,5" << 4.0 << 4.5;
    QTest::newRow("point decimal") << "23.6" << 23.6 << 23.6;
    QTest::newRow("trailing text") << "0,03mm" << 0.0 << 0.03;
    QTest::newRow("empty") << "" << 0.0 << 0.0;
}

void TestFormatting::localeValue()
{
    QFETCH(QString, text);
    QFETCH(double, point);
    QFETCH(double, comma);
    QCOMPARE(tavlor::localeValue(text), point);
    QLocale::setDefault(kComma);
    QCOMPARE(tavlor::localeValue(text), comma);
}

void TestFormatting::convertUnits_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");
    QTest::newRow("metres") << 8.0 << "8.0m"
                            << "8m";
    QTest::newRow("metres, rounded") << 2.345 << "2.35m"
                                     << "2,35m";
    QTest::newRow("one metre") << 1.0 << "1.0m"
                               << "1m";
    QTest::newRow("just under a metre") << 0.999 << "99.9cm"
                                        << "99,9cm";
    QTest::newRow("half a metre") << 0.5 << "50.0cm"
                                  << "50cm";
    QTest::newRow("centimetres from half a cm") << 0.006 << "0.6cm"
                                                << "0,6cm";
    QTest::newRow("millimetres") << 0.004 << "4.0mm"
                                 << "4mm";
    QTest::newRow("exactly a kilometre stays metres") << 1000.0 << "1000.0m"
                                                      << "1000m";
    QTest::newRow("past a kilometre") << 1000.5 << "1.0km"
                                      << "1km";
    QTest::newRow("kilometres") << 1500.0 << "1.5km"
                                << "1,5km";
    QTest::newRow("infinity") << kInf << "\u221E"
                              << "\u221E";
    QTest::newRow("not a number") << kNaN << "--"
                                  << "--";
}

void TestFormatting::convertUnits()
{
    QFETCH(double, metres);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(ConvertUnits(metres, QStringLiteral("m"), 2), point);
    QLocale::setDefault(kComma);
    QCOMPARE(ConvertUnits(metres, QStringLiteral("m"), 2), comma);
}

void TestFormatting::convertDegres_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("expected");
    QTest::newRow("diagonal of 35 mm") << 63.4349 << "63°26'06\"";
    QTest::newRow("whole") << 40.0 << "40°00'00\"";
    QTest::newRow("seconds not carried") << 10.99999 << "10°59'60\"";
}

void TestFormatting::convertDegres()
{
    QFETCH(double, degrees);
    QFETCH(QString, expected);
    QCOMPARE(ConvertDegresDecimal(degrees), expected);
}

void TestFormatting::formulas()
{
    QCOMPARE(aRound(2.5, 0), 3.0);
    QCOMPARE(aRound(1.005001, 2), 1.01);
    QCOMPARE(roundNumber(1.239, 2), 1.23);
    QCOMPARE(roundNumber(-1.231, 2), -1.24);
    QCOMPARE(hypothenuse(3, 4), 5.0);
    // The product 2 x f is an integer: a huge focal length must not overflow.
    QVERIFY(std::isfinite(AngleDeChamp(std::numeric_limits<int>::max(), 36)));
    QCOMPARE(AngleDeChamp(0, 36), 180.0);
    QVERIFY(std::isinf(hyperfocale(50, 4, 0)));

    CameraProfile fullFrame;
    fullFrame.sensorHeightMm = QStringLiteral("24");
    fullFrame.sensorWidthMm = QStringLiteral("36");
    QCOMPARE(Equivalent2436(fullFrame), 1.0);
    CameraProfile apsc;
    apsc.sensorHeightMm = QStringLiteral("15.7");
    apsc.sensorWidthMm = QStringLiteral("23.6");
    QCOMPARE(Equivalent2436(apsc), 1.53);
    QLocale::setDefault(kComma); // the table's point text reads the same in a comma locale
    QCOMPARE(Equivalent2436(apsc), 1.53);
}

void TestFormatting::wholePartSaturates()
{
    QCOMPARE(wholePart(23.6), 23);
    QCOMPARE(wholePart(-2.7), -2);
    QCOMPARE(wholePart(1e300), std::numeric_limits<int>::max());
    QCOMPARE(wholePart(-kInf), std::numeric_limits<int>::min());
    QCOMPARE(wholePart(kNaN), 0);
}

QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
