// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket table's rows, columns and CSV, and the configuration file's text read back.
#include "Configuration.h"
#include "DistanceUnits.h"
#include "DofTables.h"

#include <QLocale>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace tavlor;

class TestDofTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        setDistanceUnit(DistanceUnit::Metres);
    }
    void fNumbers_data();
    void fNumbers();
    void focalLengths_data();
    void focalLengths();
    void csvText_data();
    void csvText();
    void configurationReadsBackAsWritten();
    void membersOfTheComparedSetup_data();
    void membersOfTheComparedSetup();
};

void TestDofTables::fNumbers_data()
{
    QTest::addColumn<double>("widest");
    QTest::addColumn<bool>("reaches32");
    QTest::addColumn<QList<double>>("rows");
    const QList<double> from14{1.4, 2, 2.8, 4, 5.6, 8, 11, 16, 22};
    QTest::newRow("any lens, f/1.4") << 1.4 << false << from14;
    QTest::newRow("wider than a mark") << 1.2 << false << (QList<double>{1.2} + from14);
    QTest::newRow("phone, f/1.78") << 1.78 << false << (QList<double>{1.78} + from14.mid(1));
    QTest::newRow("zoom, f/2.8, closes to 32") << 2.8 << true << (from14.mid(2) << 32);
    QTest::newRow("a mark within rounding") << 5.61 << false << from14.mid(4);
    QTest::newRow("beyond the last stop") << 45.0 << false << QList<double>{45};
}

void TestDofTables::fNumbers()
{
    QFETCH(double, widest);
    QFETCH(bool, reaches32);
    QFETCH(QList<double>, rows);
    const std::vector<double> got = tableFNumbers(widest, reaches32);
    QCOMPARE(QList<double>(got.begin(), got.end()), rows);
}

void TestDofTables::focalLengths_data()
{
    QTest::addColumn<int>("focal");
    QTest::addColumn<int>("wide");
    QTest::addColumn<int>("tele");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("prime") << 50 << 0 << 0 << QList<int>{50};
    QTest::newRow("standard zoom") << 35 << 24 << 70 << QList<int>{24, 28, 35, 50, 70};
    QTest::newRow("telezoom") << 70 << 70 << 200 << QList<int>{70, 85, 105, 135, 200};
    QTest::newRow("compact, ends off the marks")
        << 9 << 9 << 37 << QList<int>{9, 10, 12, 14, 16, 18, 20, 24, 28, 35, 37};
}

void TestDofTables::focalLengths()
{
    QFETCH(int, focal);
    QFETCH(int, wide);
    QFETCH(int, tele);
    QFETCH(QList<int>, columns);
    const auto zoom = wide ? std::optional(std::make_pair(wide, tele)) : std::nullopt;
    const std::vector<int> got = tableFocalLengths(focal, zoom);
    QCOMPARE(QList<int>(got.begin(), got.end()), columns);
}

void TestDofTables::csvText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("feet");
    QTest::addColumn<QString>("csv");
    const QString metres =
        QStringLiteral("f-number,hyperfocal 50mm (m),near limit 50mm (m),hyperfocal 85mm (m),near limit 85mm (m)\r\n"
                       "2.8,29.76,14.88,86.01,43.01\r\n"
                       "4,20.83,10.42,60.21,30.10\r\n");
    QTest::newRow("metres") << "en_US" << false << metres;
    QTest::newRow("comma locale keeps the point") << "fr_FR" << false << metres;
    QTest::newRow("feet")
        << "en_US" << true
        << QStringLiteral(
               "f-number,hyperfocal 50mm (ft),near limit 50mm (ft),hyperfocal 85mm (ft),near limit 85mm (ft)\r\n"
               "2.8,97.64,48.82,282.19,141.10\r\n"
               "4,68.35,34.18,197.53,98.77\r\n");
}

void TestDofTables::csvText()
{
    QFETCH(QString, locale);
    QFETCH(bool, feet);
    QFETCH(QString, csv);
    QLocale::setDefault(QLocale(locale));
    setDistanceUnit(feet ? DistanceUnit::Feet : DistanceUnit::Metres);
    QCOMPARE(pocketTableCsv(pocketTable({2.8, 4}, {50, 85}, 0.03)), csv);
}

void TestDofTables::configurationReadsBackAsWritten()
{
    Configuration c;
    c.camera = QStringLiteral("Canon PowerShot G7 X \u00E9");
    c.focal = QStringLiteral("9-37");
    c.zoomFocal = 20;
    c.aperture = QStringLiteral("3.0");
    c.distance = 20.833333333333336;
    c.cocMode = 3;
    c.calculatedCoC = 0.0147;
    c.toggles = {true, false, true, false, true};
    c.unit = DistanceUnit::Feet;
    for (const std::optional<ComparedSetup>& compared :
         {std::optional<ComparedSetup>(),
          std::optional<ComparedSetup>({QStringLiteral("APS-C 23.6 x 15.7"), QStringLiteral("18-55"), 33,
                                        QStringLiteral("3.09"), 8.264347826086956, kComparedAsA})}) {
        c.compared = compared;
        const QByteArray text = writeConfiguration(c);
        QCOMPARE(text.contains("\"compared\""), compared.has_value());
        const ConfigurationRead read = readConfiguration(text);
        QVERIFY2(read.configuration, qPrintable(read.problem));
        QCOMPARE(*read.configuration, c);
        QCOMPARE(writeConfiguration(*read.configuration), text);
    }
}

void TestDofTables::membersOfTheComparedSetup_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("problem"); // empty: the file opens

    // A reader passes over what it does not know: a newer file of the same version opens.
    QTest::newRow("unknown member") << "printedOn" << QJsonValue(QStringLiteral("A4")) << "";
    QTest::newRow("unknown object") << "window" << QJsonValue(QJsonObject{{"x", 3}}) << "";
    QTest::newRow("compared, not an object")
        << "compared" << QJsonValue(3) << "The configuration's compared setup is missing or not valid.";
    QTest::newRow("compared without camera")
        << "compared" << QJsonValue(QJsonObject{{"focalLength", "50"}, {"zoomPosition", 0}})
        << "The configuration's compared setup's camera is missing or not valid.";
    const QJsonObject b{{"camera", "Full Frame 36 x 24"},
                        {"focalLength", "70-24"},
                        {"zoomPosition", 30},
                        {"aperture", "4"},
                        {"focusDistanceMetres", 8},
                        {"cocMode", 0}};
    QTest::newRow("compared zoom reversed") << "compared" << QJsonValue(b)
                                            << "The configuration's compared zoom range, 70-24 mm, does not run from a "
                                               "shorter focal length to a longer one.";
    QJsonObject mode = b;
    mode.insert(QStringLiteral("focalLength"), QStringLiteral("50"));
    mode.insert(QStringLiteral("zoomPosition"), 0);
    QTest::newRow("compared, good") << "compared" << QJsonValue(mode) << "";
    mode.insert(QStringLiteral("aperture"), QStringLiteral("1.8e-07"));
    QTest::newRow("compared, an f-number no lens has") << "compared" << QJsonValue(mode) << "";
    mode.insert(QStringLiteral("cocMode"), 5);
    QTest::newRow("compared CoC mode 5") << "compared" << QJsonValue(mode)
                                         << "The configuration's compared setup's CoC mode is missing or not valid.";
    mode.insert(QStringLiteral("cocMode"), 0);
    mode.insert(QStringLiteral("aperture"), QStringLiteral("0"));
    QTest::newRow("compared aperture 0") << "compared" << QJsonValue(mode)
                                         << "The configuration's compared setup's aperture is missing or not valid.";
}

void TestDofTables::membersOfTheComparedSetup()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(QString, problem);
    Configuration c;
    c.camera = QStringLiteral("Full Frame 36 x 24");
    c.focal = QStringLiteral("50");
    c.aperture = QStringLiteral("8");
    QJsonObject o = QJsonDocument::fromJson(writeConfiguration(c)).object();
    o.insert(member, value);
    const ConfigurationRead read = readConfiguration(QJsonDocument(o).toJson());
    QCOMPARE(read.problem, problem);
    QCOMPARE(read.configuration.has_value(), problem.isEmpty());
    if (read.configuration) // what it knows reads as written
        QCOMPARE(read.configuration->camera, c.camera);
}

QTEST_GUILESS_MAIN(TestDofTables)
#include "tst_doftables.moc"
