// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceUnits.h"
#include "Languages.h"
#include "Planning.h"
#include "SpokenText.h"

#include <QTest>

using namespace tavlor;

// What a screen reader says once the French or the German translation is in: the unit words,
// the signs and the planner's answer, read back from report lines that are themselves translated
// (a French caption ends in " : ", not ": ").
class TestTranslatedSpeech : public QObject {
    Q_OBJECT
private slots:
    // Each row installs the translation for `locale`, runs the spoken function chosen by `kind` on
    // `shown`, and expects `spoken` word for word. The rows run in order, so a row's locale
    // replaces the one the row before it installed.
    void spoken_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");

        // The angles as the window shows them: the diagonal first, then the vertical and the
        // horizontal in parentheses, the horizontal in degrees, minutes and seconds. Both
        // languages read them back in that order, each with its own words for the three axes.
        const QString angles = QStringLiteral("46.8\u00B0 (27\u00B0 - 39\u00B035'52\" )");
        // Micrometres, a share of the picture and a multiple of the circle of confusion. These are
        // read back as "micromètres", "pour cent" and "fois le cercle de confusion".
        const QString blur = QStringLiteral("34.7 \u00B5m, 0.10 % de l'image, 1.2 \u00D7 CoC");

        QTest::newRow("fr metres") << "fr_FR"
                                   << "distance"
                                   << "5.59m"
                                   << "5.59 mètres";
        // One metre takes the singular: "1m" gives "1 mètre", while "5.59m" above gives "mètres".
        QTest::newRow("fr one metre") << "fr_FR"
                                      << "distance"
                                      << "1m"
                                      << "1 mètre";
        QTest::newRow("fr feet and inches") << "fr_FR"
                                            << "distance"
                                            << "8' 7\""
                                            << "8 pieds 7 pouces";
        QTest::newRow("fr infinity") << "fr_FR"
                                     << "distance"
                                     << "\u221E"
                                     << "infini";
        // The " x " between a frame's two sides is read "sur" in French, "mal" in German and "by"
        // once no translation is installed.
        QTest::newRow("fr frame") << "fr_FR"
                                  << "distance"
                                  << "3.84m x 5.76m"
                                  << "3.84 mètres sur 5.76 mètres";
        QTest::newRow("fr angles") << "fr_FR"
                                   << "angles" << angles
                                   << "diagonale 46.8 degrés, verticale 27 degrés, horizontale 39 degrés 35 minutes "
                                      "52 secondes";
        // The caption ends in a space, a colon and a space. The caption is kept, and the whole
        // separator is dropped, not only the colon.
        QTest::newRow("fr caption before a spaced colon")
            << "fr_FR"
            << "line" << QStringLiteral("Flou d'arrière-plan : ") + blur
            << "Flou d'arrière-plan 34.7 micromètres, 0.10 pour cent de l'image, 1.2 fois le cercle de confusion";
        // `shown` stays empty for the planner: spoken() builds the report itself from fixed
        // figures. Both planner rows therefore read the same answer and differ only by the
        // translation.
        QTest::newRow("fr planner answer")
            << "fr_FR"
            << "solver"
            << ""
            << "mise au point à 3.0 mètres, ouverture f/27.8, limite proche 1.5 mètres, limite lointaine infini; "
               "au-delà de f/15.8, la diffraction fait perdre plus que la fermeture du diaphragme ne fait gagner; "
               "au-delà de f/22, la plus petite ouverture de la plupart des objectifs";

        QTest::newRow("de metres") << "de_DE"
                                   << "distance"
                                   << "5.59m"
                                   << "5.59 Meter";
        QTest::newRow("de feet and inches") << "de_DE"
                                            << "distance"
                                            << "1' 7\""
                                            << "1 Fuß 7 Zoll";
        QTest::newRow("de infinity") << "de_DE"
                                     << "distance"
                                     << "\u221E"
                                     << "unendlich";
        QTest::newRow("de frame") << "de_DE"
                                  << "distance"
                                  << "3.84m x \u221E"
                                  << "3.84 Meter mal unendlich";
        QTest::newRow("de angles") << "de_DE"
                                   << "angles" << angles
                                   << "diagonal 46.8 Grad, vertikal 27 Grad, horizontal 39 Grad 35 Minuten 52 Sekunden";
        QTest::newRow("de planner answer")
            << "de_DE"
            << "solver"
            << ""
            << "Fokus auf 3.0 Meter, Blende f/27.8, nah 1.5 Meter, fern unendlich; jenseits von f/15.8 kostet die "
               "Beugung mehr, als das Abblenden bringt; jenseits von f/22, der kleinsten Blende der meisten Objektive";

        // After a translation, the source language comes back whole.
        QTest::newRow("C after German") << "C"
                                        << "distance"
                                        << "\u221E x 5.76m"
                                        << "infinity by 5.76 metres";
    }
    void spoken()
    {
        QFETCH(QString, locale);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);

        // installTranslations returns the two-letter language it installed, and an empty string
        // for C. "fr_FR" must give "fr", "de_DE" must give "de", and "C" must give nothing.
        const QString installed = installTranslations(QLocale(locale));
        QCOMPARE(installed, locale == QLatin1String("C") ? QString() : locale.left(2));
        QString said;
        // Any kind other than distance, angles or line is the planner. Its report is made from the
        // same arguments on every row.
        if (kind == QLatin1String("distance"))
            said = spokenDistances(shown);
        else if (kind == QLatin1String("angles"))
            said = spokenAngles(shown);
        else if (kind == QLatin1String("line"))
            said = spokenLine(shown);
        else
            said = spokenSolver(solverReport({50, 4.5, 0.03, 8, 36}, {1.5, {}}, {kInfiniteDistance, {}}, 0.4, 50));
        // The comparison is exact, so spacing and punctuation count as much as the words.
        QCOMPARE(said, spoken);
    }

    // The desktop's ranked languages and the translation they get: English stops the search, a
    // language Tavlor is not translated to passes to the next.
    void languageChosen_data()
    {
        // The languages come ranked, the most wanted first, and `chosen` is the two-letter
        // translation picked for them, empty when none is.
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("French") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("fr")} << "fr";
        QTest::newRow("Austrian German") << QStringList{QStringLiteral("de-AT")} << "de";
        // English ranked first gives no translation, even though French follows in the list.
        QTest::newRow("English first") << QStringList{QStringLiteral("en-GB"), QStringLiteral("fr")} << "";
        QTest::newRow("untranslated, then German")
            << QStringList{QStringLiteral("pt-BR"), QStringLiteral("de")} << "de";
        QTest::newRow("untranslated only") << QStringList{QStringLiteral("ja")} << "";
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << "";
        // A POSIX locale with a charset suffix still counts as the untranslated default.
        QTest::newRow("POSIX with a charset") << QStringList{QStringLiteral("POSIX.UTF-8")} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void languageChosen()
    {
        QFETCH(QStringList, languages);
        // QTEST compares the result with the row's "chosen" column by that column's name.
        QTEST(translationFor(languages), "chosen");
    }

    // This reinstalls the untranslated C locale, so no translation stays installed after the test
    // object ends, whatever the last row left.
    void cleanupTestCase() { installTranslations(QLocale::c()); }
};

// A core application without widgets is enough here, because only strings are translated and
// spoken.
QTEST_GUILESS_MAIN(TestTranslatedSpeech)
#include "tst_translatedspeech.moc"
