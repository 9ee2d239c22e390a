// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs in French and German: the menus under their own names, a translated word that a
// box reads back, and captions that no longer fit their fixed boxes.
#include "CloseUpWindow.h"
#include "Languages.h"
#include "MenuBar1.h"
#include "TestHost.h"
#include "WindowPrefs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

using namespace tavlor;

class TestTranslated : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { installTranslations(QLocale::c()); }

    void menuTitles_data();
    void menuTitles();
    void accentedTitleOpensWithItsPlainLetter();
    void noConverterReadInTheWindowsLanguage_data();
    void noConverterReadInTheWindowsLanguage();
    void longCaptionElided();
};

void TestTranslated::menuTitles_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("planner");
    QTest::newRow("C") << QLocale::C << QStringList{"&Fichier", "Edition", "Tools", "Aide"} << "Planner...";
    QTest::newRow("French") << QLocale::French << QStringList{"&Fichier", "Édition", "Outils", "Aide"}
                            << "Planificateur...";
    QTest::newRow("German") << QLocale::German << QStringList{"&Datei", "Bearbeiten", "Werkzeuge", "Hilfe"}
                            << "Planer...";
}

void TestTranslated::menuTitles()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, titles);
    QFETCH(QString, planner);
    if (language != QLocale::C)
        QVERIFY(!installTranslations(QLocale(language)).isEmpty());
    MenuBar1 bar;
    QStringList shown;
    for (QAction* top : bar.actions())
        shown << top->text();
    QCOMPARE(shown, titles);
    QCOMPARE(bar.item(QStringLiteral("ToolsPlanner"))->text(), planner);
}

void TestTranslated::accentedTitleOpensWithItsPlainLetter()
{
    QVERIFY(!installTranslations(QLocale(QLocale::French)).isEmpty());
    MenuBar1 bar;
    QStringList keys;
    for (const QShortcut* shortcut : bar.findChildren<QShortcut*>())
        keys << shortcut->key().toString(QKeySequence::PortableText);
    // "Édition" by its own letter and by the E of any keyboard; "Outils" as before.
    QVERIFY2(keys.contains(QStringLiteral("Alt+E")), qPrintable(keys.join(' ')));
    QVERIFY2(keys.contains(QStringLiteral("Alt+O")), qPrintable(keys.join(' ')));
    QCOMPARE(keys.count(QStringLiteral("Alt+E")), 1);
}

void TestTranslated::noConverterReadInTheWindowsLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("none");
    QTest::newRow("French") << QLocale::French << "aucun";
    QTest::newRow("German") << QLocale::German << "keiner";
}

void TestTranslated::noConverterReadInTheWindowsLanguage()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, none);
    QVERIFY(!installTranslations(QLocale(language)).isEmpty());
    TestHost host;
    CloseUpWindow window(host);
    QLineEdit* converter = window.box(CloseUpBox::Teleconverter);
    QCOMPARE(converter->text(), none);
    QVERIFY(window.lensReason->text().isEmpty());
    // A word the box does not take is refused, so the check can fail.
    converter->setText(QStringLiteral("nothing"));
    QVERIFY(!window.lensReason->text().isEmpty());
    // The word in either case, and the English word, mean no converter.
    for (const QString& typed : {none.toUpper(), QStringLiteral("none"), none}) {
        converter->setText(QStringLiteral("nothing"));
        converter->setText(typed);
        QVERIFY2(window.lensReason->text().isEmpty(), qPrintable(typed + ": " + window.lensReason->text()));
    }
}

void TestTranslated::longCaptionElided()
{
    QVERIFY(!installTranslations(QLocale(QLocale::German)).isEmpty());
    WindowPrefs prefs;
    const QString whole = QStringLiteral("Visuelle Effekte reduzieren (schneller)");
    QCOMPARE(prefs.CheckBox2->toolTip(), whole);
    QVERIFY(prefs.CheckBox2->text().endsWith(QChar(0x2026)));
    QVERIFY(whole.startsWith(prefs.CheckBox2->text().chopped(1)));
    QVERIFY(prefs.CheckBox2->sizeHint().width() <= prefs.CheckBox2->width());
    // A caption that fits is shown whole, with no tooltip of its own.
    QCOMPARE(prefs.PushButton2->text(), QStringLiteral("Speichern"));
    QVERIFY(prefs.PushButton2->toolTip().isEmpty());
}

QTEST_MAIN(TestTranslated)
#include "tst_translated.moc"
