// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in the language named by TAVLOR_TEST_LANGUAGE ("fr" or "de"), its translation
// installed as start-up installs it: every caption either whole in its fixed box or visibly
// shortened with its whole text at hand, and the texts read back from the window (a result's own
// caption, the printed page's values) still found in the translated form.
#include "Calculation.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "DocumentHost.h"
#include "EngineState.h"
#include "Languages.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "OpenedWindow.h"
#include "RecordingFeedback.h"
#include "ResultAccessible.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace tavlor;

class TestTranslatedWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void captionsWholeOrElided();
    void switchesShowTheirWholeCaption();
    void ownCaptionSaidOnce_data();
    void ownCaptionSaidOnce();
    void printedValuesFound();
    void longResultElided();
    void menusAndToolWindows_data();
    void menusAndToolWindows();
    void changeSaid();

private:
    MainWindow* w = nullptr;
    QString language;
    RecordingFeedback* recorder = nullptr;
};

void TestTranslatedWindow::initTestCase()
{
    language = qEnvironmentVariable("TAVLOR_TEST_LANGUAGE", QStringLiteral("fr"));
    // As start-up does: the language the desktop asks for (ctest gives the run LANG and LANGUAGE).
    QCOMPARE(installTranslations(desktopLanguage()), language);
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
    // The window speaks the language: a caption of each kind is no longer the source text.
    QVERIFY(w->Label6->toolTip().isEmpty() ? w->Label6->text() != QLatin1String("Start Focus :")
                                           : w->Label6->toolTip() != QLatin1String("Start Focus :"));
    QVERIFY(w->PdCcolor->text() != QLatin1String("DoF coloured"));
}

void TestTranslatedWindow::cleanupTestCase()
{
    globals.gQuitNow = true; // no question at the end
    delete recorder;
}

void TestTranslatedWindow::captionsWholeOrElided()
{
    int seen = 0;
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (qobject_cast<ResultValueLabel*>(label) || label->isHidden() || label->text().isEmpty())
            continue;
        ++seen;
        const QString shown = label->text();
        const int room = label->contentsRect().width();
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(shown) <= room,
                 qPrintable(label->objectName() + QStringLiteral(" overflows: ") + shown));
        if (shown.endsWith(QChar(0x2026))) {
            const QString whole = label->toolTip();
            QVERIFY2(whole.startsWith(shown.chopped(1)) && whole.size() > shown.size() - 1,
                     qPrintable(label->objectName() + QStringLiteral(" cut without its whole text: ") + whole));
            QCOMPARE(label->accessibleName(), whole);
        }
    }
    QVERIFY(seen >= 10);
}

void TestTranslatedWindow::switchesShowTheirWholeCaption()
{
    // The switch draws its caption in a fixed width: one cut there carries its whole text in
    // the help tag, one that fits needs none.
    QFont font = QGuiApplication::font();
    font.setPixelSize(CustomCheckBox::kLabelTextSize);
    const QFontMetrics metrics(font);
    for (CustomCheckBox* toggle : {w->PdCcolor, w->Back3D, w->BackGround, w->FlouEngine, w->dynamicflou}) {
        const bool cut =
            metrics.elidedText(toggle->text(), Qt::ElideRight, CustomCheckBox::kLabelWidth) != toggle->text();
        QCOMPARE(toggle->toolTip(), cut ? toggle->text() : QString());
        QCOMPARE(toggle->accessibleName(), toggle->text());
    }
}

void TestTranslatedWindow::ownCaptionSaidOnce_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("french spacing") << QStringLiteral("Facteur de recadrage : x1,5") << QStringLiteral("x1,5");
    QTest::newRow("accented first letter") << QStringLiteral("Équiv. : x2") << QStringLiteral("x2");
    QTest::newRow("hyphenated") << QStringLiteral("Crop-Faktor: x1,5") << QStringLiteral("x1,5");
    QTest::newRow("umlaut") << QStringLiteral("Äquiv.: x2") << QStringLiteral("x2");
    QTest::newRow("a figure is no caption") << QStringLiteral("12 : x") << QStringLiteral("12 : x");
}

void TestTranslatedWindow::ownCaptionSaidOnce()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    ResultValueLabel label;
    label.setCaption(QStringLiteral("Caption"));
    label.setText(shown);
    QCOMPARE(label.spokenText(), spoken);
}

void TestTranslatedWindow::printedValuesFound()
{
    // The crop factor, the equivalent focal length and the real frame are printed without the
    // caption the window shows them with: the translated window's lines must still part there.
    const PrintedConfiguration page = w->documents().printedConfiguration();
    QCOMPARE(page.lines.size(), std::size_t(15));
    for (std::size_t i = page.lines.size() - 3; i < page.lines.size(); ++i) {
        const auto& [caption, value] = page.lines[i];
        QVERIFY2(!value.isEmpty() && !value.contains(QLatin1Char(':')),
                 qPrintable(caption + QStringLiteral(" = ") + value));
    }
}

void TestTranslatedWindow::longResultElided()
{
    // A translated result line too long for its box is shortened where it is shown only: its
    // help tag, what a screen reader says and the printed page keep it whole.
    auto* crop = static_cast<ResultValueLabel*>(w->resultLabel(ResultLabel::factorCrop));
    const QString before = crop->wholeText();
    const QString whole = QStringLiteral("Ein sehr langer Bildsensor-Verlängerungsfaktor : x1,53");
    w->setText(ResultLabel::factorCrop, whole);
    QVERIFY(crop->text().endsWith(QChar(0x2026)));
    QVERIFY(crop->fontMetrics().horizontalAdvance(crop->text()) <= crop->contentsRect().width());
    QCOMPARE(crop->toolTip(), whole);
    QCOMPARE(crop->wholeText(), whole);
    QCOMPARE(crop->spokenText(), QStringLiteral("x1,53"));
    QCOMPARE(w->documents().printedConfiguration().lines.at(12).second, QStringLiteral("x1,53"));

    w->setText(ResultLabel::factorCrop, before);
    QCOMPARE(crop->text(), before);
    QVERIFY(crop->toolTip().isEmpty());
}

QTEST_MAIN(TestTranslatedWindow)
// Each window speaks the language as a photographer of it reads it: the menus' titles, and the title of
// every tool window the Tools menu opens.
void TestTranslatedWindow::menusAndToolWindows_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("windowTitle");
    const bool fr = language == QLatin1String("fr");
    const auto row = [&](const char* name, const char* menu, const char* frMenu, const char* deMenu, const char* item,
                         const char* frTitle, const char* deTitle) {
        QTest::newRow(name) << QString::fromLatin1(menu) << QString::fromUtf8(fr ? frMenu : deMenu)
                            << QString::fromLatin1(item) << QString::fromUtf8(fr ? frTitle : deTitle);
    };
    row("planner", "ToolsMenu", "Outils", "Werkzeuge", "ToolsPlanner", "Planificateur", "Planer");
    row("close-up", "ToolsMenu", "Outils", "Werkzeuge", "ToolsCloseUp", "Macro", "Makro");
    row("compare", "ToolsMenu", "Outils", "Werkzeuge", "ToolsCompare", "Comparer", "Vergleichen");
    row("chart", "ToolsMenu", "Outils", "Werkzeuge", "ToolsDofChart", "Graphique de profondeur de champ",
        "Schärfentiefe-Diagramm");
    row("table", "ToolsMenu", "Outils", "Werkzeuge", "ToolsHyperfocalTable", "Table des hyperfocales",
        "Hyperfokaltabelle");
    row("file menu", "FileMenu", "&Fichier", "&Datei", "", "", "");
    row("edit menu", "EditMenu", "Édition", "Bearbeiten", "", "", "");
}

void TestTranslatedWindow::menusAndToolWindows()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, windowTitle);
    auto* m = MenuBar1::shared()->findChild<QMenu*>(menu);
    QVERIFY(m);
    QTEST(m->title(), "menuTitle");
    if (item.isEmpty())
        return;
    auto* action = MenuBar1::shared()->findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    QWidget* opened = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == windowTitle)
                opened = top;
        return opened != nullptr;
    }());
    opened->close();
}

// A change made on the main window is said in the language, units in words.
void TestTranslatedWindow::changeSaid()
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    Module_engines.gDistance = 8;
    calculation(*w);
    w->CanvasSlider1->refreshNow();
    w->CanvasSlider1->setFocus();
    auto* notice = w->findChild<QWidget*>(QStringLiteral("ChangeNotice"));
    QVERIFY(notice);
    QTest::qWait(2 * 350);
    QTest::keyClick(w->CanvasSlider1, Qt::Key_Right);
    const QString said = language == QLatin1String("fr")
                             ? QStringLiteral("premier plan net 5,64 mètres, dernier plan net 14,4 mètres")
                             : QStringLiteral("Nahpunkt 5,64 Meter, Fernpunkt 14,4 Meter");
    QTRY_VERIFY2(notice->accessibleName().contains(said), qPrintable(notice->accessibleName()));
}

#include "tst_translatedwindow.moc"
