// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

#include <QTest>

using namespace tavlor;

class TestSpokenText : public QObject {
    Q_OBJECT
private slots:
    void distances_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("metres") << "5.59m"
                                << "5.59 metres";
        QTest::newRow("one metre") << "1m"
                                   << "1 metre";
        QTest::newRow("comma locale") << "5,59m"
                                      << "5,59 metres";
        QTest::newRow("centimetres") << "45.5cm"
                                     << "45.5 centimetres";
        QTest::newRow("kilometres") << "1.2km"
                                    << "1.2 kilometres";
        QTest::newRow("millimetres") << "0.03mm"
                                     << "0.03 millimetres";
        QTest::newRow("infinity") << "\u221E"
                                  << "infinity";
        QTest::newRow("depth with share") << "2.41m (28%)"
                                          << "2.41 metres (28%)";
        QTest::newRow("feet and inches") << "8' 7\""
                                         << "8 feet 7 inches";
        QTest::newRow("one foot one inch") << "1' 1\""
                                           << "1 foot 1 inch";
        QTest::newRow("feet") << "60.8'"
                              << "60.8 feet";
        QTest::newRow("inches") << "7.5\""
                                << "7.5 inches";
        QTest::newRow("miles") << "1.25 mi"
                               << "1.25 miles";
        QTest::newRow("exact feet") << "68.35083 ft"
                                    << "68.35083 feet";
        QTest::newRow("frame in metres") << "3.84m x 5.76m"
                                         << "3.84 metres by 5.76 metres";
        QTest::newRow("frame in feet") << "12.6' x 18.9'"
                                       << "12.6 feet by 18.9 feet";
        QTest::newRow("equivalent focal") << "\u00B150mm"
                                          << "about 50 millimetres";
        QTest::newRow("crop factor untouched") << "x1.5"
                                               << "x1.5";
        QTest::newRow("bare number untouched") << "5.586592"
                                               << "5.586592";
    }
    void distances()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(spokenDistances(shown), spoken);
    }

    void angles_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("decimal") << "46.8\u00B0 (27\u00B0 - 39.6\u00B0 )"
                                 << "diagonal 46.8 degrees, vertical 27 degrees, horizontal 39.6 degrees";
        QTest::newRow("minutes and seconds")
            << "46\u00B048'05\" (26\u00B059'41\" - 39\u00B035'52\" )"
            << "diagonal 46 degrees 48 minutes 5 seconds, vertical 26 degrees 59 minutes 41 seconds, "
               "horizontal 39 degrees 35 minutes 52 seconds";
        QTest::newRow("not angles") << "--"
                                    << "--";
    }
    void angles()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(spokenAngles(shown), spoken);
    }
};

QTEST_GUILESS_MAIN(TestSpokenText)
#include "tst_spokentext.moc"
