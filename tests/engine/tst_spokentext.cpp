// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceUnits.h"
#include "SpokenText.h"

#include <QTest>

using namespace tavlor;

// Displayed result texts are turned into words for speech. Units are written out, in the singular
// for exactly 1, decimal separators are kept as shown, and texts without a recognised unit are
// left unchanged.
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
        // The decimal comma is kept as written; only the unit is spelled out.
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
        // Text after the distance, here a share in brackets, passes through unchanged.
        QTest::newRow("depth with share") << "2.41m (28%)"
                                          << "2.41 metres (28%)";
        // The feet and inch marks become words, each unit singular or plural by its own number.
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
        // An "x" between two distances is spoken as "by".
        QTest::newRow("frame in metres") << "3.84m x 5.76m"
                                         << "3.84 metres by 5.76 metres";
        QTest::newRow("frame in feet") << "12.6' x 18.9'"
                                       << "12.6 feet by 18.9 feet";
        QTest::newRow("equivalent focal") << "\u00B150mm"
                                          << "about 50 millimetres";
        // A leading x with no unit is not taken as a frame, and a number without a unit stays as
        // written.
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
        // One figure followed by two in brackets are named diagonal, vertical and horizontal in
        // that order.
        QTest::newRow("decimal") << "46.8\u00B0 (27\u00B0 - 39.6\u00B0 )"
                                 << "diagonal 46.8 degrees, vertical 27 degrees, horizontal 39.6 degrees";
        // Minutes and seconds are spoken as words, and a leading zero such as 05 is dropped.
        QTest::newRow("minutes and seconds")
            << "46\u00B048'05\" (26\u00B059'41\" - 39\u00B035'52\" )"
            << "diagonal 46 degrees 48 minutes 5 seconds, vertical 26 degrees 59 minutes 41 seconds, "
               "horizontal 39 degrees 35 minutes 52 seconds";
        // Text with no degree sign passes through unchanged.
        QTest::newRow("not angles") << "--"
                                    << "--";
    }
    void angles()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(spokenAngles(shown), spoken);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        // The colon after the label is dropped, µm becomes micrometres, % becomes percent and ×
        // CoC becomes times the CoC.
        QTest::newRow("blur") << "Background blur: 34.7 \u00B5m, 0.10 % of the frame, 1.2 \u00D7 CoC"
                              << "Background blur 34.7 micrometres, 0.10 percent of the frame, 1.2 times the CoC";
        QTest::newRow("comma locale")
            << "Foreground blur: 208,3 \u00B5m, 0,58 % of the frame, 6,9 \u00D7 CoC"
            << "Foreground blur 208,3 micrometres, 0,58 percent of the frame, 6,9 times the CoC";
        QTest::newRow("Airy disc") << "Airy disc: 6.0 \u00B5m (0.20 \u00D7 CoC)"
                                   << "Airy disc 6.0 micrometres (0.20 times the CoC)";
        // Distances inside a planner line are spoken as in distances, here feet and inches.
        QTest::newRow("a distance in feet") << "Near limit with diffraction: 5' 7\""
                                            << "Near limit with diffraction 5 feet 7 inches";
        QTest::newRow("no figure") << "Background blur: --"
                                   << "Background blur --";
    }
    void lines()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(spokenLine(shown), spoken);
    }

    // The planner's answers from its own reports, for 50 mm at f/4.5, a CoC of 0.03 mm, focused
    // at 8 m, on a 36 mm frame.
    void plannerAnswers()
    {
        // DistanceEntry pairs metres with an empty error, so the boxes here need no text.
        const PlannerSettings s{50, 4.5, 0.03, 8, 36};
        const DistanceEntry infinity{kInfiniteDistance, {}};
        const QString notes = QStringLiteral("; past f/15.8 diffraction costs more than stopping down gains; beyond "
                                             "f/22, the smallest aperture of most lenses");
        // The solver notes follow after semicolons, each with a lower-case first letter and no
        // final full stop.
        QCOMPARE(spokenSolver(solverReport(s, {1.5, {}}, infinity, 0.4, 50)),
                 "focus at 3.0 metres, aperture f/27.8, near 1.5 metres, far infinity" + notes);
        // In feet, 3.0 m (9.84 ft) and 1.5 m (4.92 ft) are spoken as feet and whole inches. The
        // unit is set back to metres before the next checks.
        setDistanceUnit(DistanceUnit::Feet);
        QCOMPARE(spokenSolver(solverReport(s, {1.5, {}}, infinity, 0.4, 50)),
                 "focus at 9 feet 10 inches, aperture f/27.8, near 4 feet 11 inches, far infinity" + notes);
        setDistanceUnit(DistanceUnit::Metres);
        // A reason that belongs to no box is the answer.
        QCOMPARE(spokenSolver(solverReport({0, 4.5, 0.03, 8, 36}, {1.5, {}}, infinity, 0.4, 50)),
                 QStringLiteral("no figures at these settings: they need a focal length of 1 to 5000 millimetres, an "
                                "aperture of f/0.6 to f/256 and a CoC of 0.0001 to 10 millimetres"));

        // At f/4.5, H = 2500/(4.5·0.03) = 18.52 m. Reaching 1 m needs H/(2k) ≤ 1, so k = 10. At 10
        // m the first near limit, 9.26 m, already suffices, giving a singular "1 shot". 0.01 m
        // would need k = 926.
        QCOMPARE(spokenShots(stackReport(s, {1, {}}, infinity)), QStringLiteral("10 shots"));
        QCOMPARE(spokenShots(stackReport(s, {10, {}}, infinity)), QStringLiteral("1 shot"));
        QCOMPARE(spokenShots(stackReport(s, {0.01, {}}, infinity)),
                 QStringLiteral("more than 50 shots: stop down or move the nearest point back"));

        // The aperture passed in is spoken with one decimal, as f/32.0. The expected text holds
        // only the Airy disc line, with any note after a semicolon.
        QCOMPARE(spokenDiffraction(diffractionReport(s), 4.5),
                 QStringLiteral("at f/4.5, Airy disc 6.0 micrometres (0.20 times the CoC)"));
        QCOMPARE(spokenDiffraction(diffractionReport({50, 32, 0.03, 8, 36}), 32),
                 QStringLiteral("at f/32.0, Airy disc 42.9 micrometres (1.43 times the CoC); nothing is sharp: "
                                "diffraction alone exceeds the CoC"));
    }
};

QTEST_GUILESS_MAIN(TestSpokenText)
#include "tst_spokentext.moc"
