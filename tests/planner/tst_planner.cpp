// SPDX-License-Identifier: GPL-3.0-or-later
// The planner beside the real main window, opened from its Tools menu: it follows the window's
// passes, recomputes as its boxes are typed in, marks a bad entry without stopping the other
// sections, changes the window only through Apply, follows the unit, and is reached and read
// with the keyboard and assistive technology.
#include "ChangeAnnouncer.h"
#include "CocModes.h"
#include "Formatting.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "OpenedWindow.h"
#include "Planner.h"
#include "RecordingFeedback.h"
#include "ShowCounter.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace tavlor;

namespace {

const QString inf = QStringLiteral("\u221E");

QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// Types `text` into a box as a person does: the old text selected and typed over.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : text) {
        // A key that writes a character no key names ("∞", from a compose key or a keyboard map).
        if (c.unicode() > 127) {
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else {
            QTest::keyClick(box, c.toLatin1());
        }
    }
}

// The ways a person puts a text into a box.
enum Route { Keys, AssistiveTechnology, Paste };

void writeInto(QLineEdit* box, const QString& text, Route how)
{
    switch (how) {
    case Keys:
        typeInto(box, text);
        break;
    case AssistiveTechnology: {
        // What AT-SPI's EditableText.SetTextContents does.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
        break;
    }
    case Paste:
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    QCOMPARE(box->text(), text);
}

// The planner refreshes once the event that ran the window's passes has been handled.
void handled() { QCoreApplication::processEvents(); }

} // namespace

class TestPlanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensFromTheMenuWithTheWindowsState();
    void followsEveryPassOfTheWindow();
    void typingRecomputesItsSection_data();
    void typingRecomputesItsSection();
    void badEntryIsMarkedAndTheRestWorks();
    void sectionsSayTheirNewAnswer_data();
    void sectionsSayTheirNewAnswer();
    void changesOfTheWindowAreSaidOnlyWhileActive();
    void applyTakesThePathsOfAPersonsInput();
    void applyRefusesAFocusOutsideTheSlider();
    void followsTheUnit();
    void printCoc_data();
    void printCoc();
    void keyboardAndAssistiveTechnology();
    void copyPutsTheTableOnTheClipboard();
    void emptyFocalBoxGivesNoFigures();

private:
    Planner* open();

    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;
};

void TestPlanner::initTestCase()
{
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
}

void TestPlanner::init()
{
    // The window's start state: the first profile (24 x 36), 50 mm, f/4.5, focus at 8 m.
    if (distancesInFeet())
        MenuBar1::shared()->DistancesInFeet()->trigger();
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
    Module_engines.gDistance = 8;
    w->distanceEntered(8);
    recorder->events.clear();
}

void TestPlanner::cleanup()
{
    if (Planner* p = Planner::instance()) {
        p->close();
        QTRY_VERIFY(!Planner::instance());
    }
}

Planner* TestPlanner::open()
{
    w->activateWindow();
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    if (!Planner::instance()) // a platform that routes no shortcut: the menu item itself
        MenuBar1::shared()->item(QStringLiteral("ToolsPlanner"))->trigger();
    Planner* p = Planner::instance();
    return p && QTest::qWaitForWindowExposed(p) ? p : nullptr;
}

void TestPlanner::opensFromTheMenuWithTheWindowsState()
{
    Planner* p = open();
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), QStringLiteral("Planner"));
    QVERIFY(!p->isModal());
    QCOMPARE(p->diffractionLines[0]->text(), QStringLiteral("Airy disc: 6.0 \u00B5m (0.20 \u00D7 CoC)"));
    // The limit boxes start as the window's limits, so the section shows the settings in use.
    QCOMPARE(p->box(PlannerBox::Nearest)->text(), QStringLiteral("5.59"));
    QCOMPARE(p->box(PlannerBox::Farthest)->text(), QStringLiteral("14.08"));
    QCOMPARE(p->solverLines[0]->text(), QStringLiteral("Focus at: 8.0m"));
    QCOMPARE(p->solverLines[1]->text(), QStringLiteral("Aperture needed: f/4.5"));
    QCOMPARE(p->box(PlannerBox::Background)->text(), QStringLiteral("16"));
    QCOMPARE(p->blurLines[0]->text(),
             QStringLiteral("Background blur: 34.7 \u00B5m, 0.10 % of the frame, 1.2 \u00D7 CoC"));
    // H = 18.52 m from 1 m to infinity: H/(2k) <= 1 at k = 10.
    QCOMPARE(p->stackShots->text(), QStringLiteral("Shots: 10"));
    QCOMPARE(p->stackTable->rowCount(), 10);
    QCOMPARE(p->stackTable->item(0, 3)->text(), inf);
    // Opening again brings the same window forward.
    QCOMPARE(&Planner::showWindow(*w), p);
    // It fits a 1366 x 768 screen with its frame.
    QVERIFY(p->frameGeometry().width() <= 1366);
    QVERIFY(p->frameGeometry().height() <= 740);
}

void TestPlanner::followsEveryPassOfTheWindow()
{
    Planner* p = open();
    QVERIFY(p);
    w->ComboBox1->setEditText(QStringLiteral("8"));
    handled();
    QCOMPARE(p->diffractionLines[0]->text(), QStringLiteral("Airy disc: 10.7 \u00B5m (0.36 \u00D7 CoC)"));
    QCOMPARE(p->solverLines[1]->text(), QStringLiteral("Aperture needed: f/8.0"));
    Module_engines.gDistance = 3;
    w->distanceEntered(3);
    handled();
    QCOMPARE(p->box(PlannerBox::Background)->text(), QStringLiteral("6"));
    QCOMPARE(p->box(PlannerBox::Foreground)->text(), QStringLiteral("1.5"));
    QCOMPARE(p->solverLines[0]->text(), QStringLiteral("Focus at: 3.0m"));
    // A box typed into keeps what was typed.
    typeInto(p->box(PlannerBox::Background), QStringLiteral("20.0"));
    w->distanceEntered(3);
    handled();
    QCOMPARE(p->box(PlannerBox::Background)->text(), QStringLiteral("20.0"));
}

void TestPlanner::typingRecomputesItsSection_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("nearText");
    QTest::addColumn<QString>("farText");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<bool>("diffractionNote");
    QTest::newRow("1.5 m to infinity") << int(Keys) << "1.5" << inf << "Focus at: 3.0m"
                                       << "Aperture needed: f/27.8" << true;
    QTest::newRow("an empty far box") << int(Keys) << "1.5"
                                      << ""
                                      << "Focus at: 3.0m"
                                      << "Aperture needed: f/27.8" << true;
    QTest::newRow("3 m to 10 m") << int(Keys) << "3"
                                 << "10"
                                 << "Focus at: 4.62m"
                                 << "Aperture needed: f/9.8" << false;
    // Voice control and switch access set a box's text through the accessibility interface.
    QTest::newRow("set by assistive technology") << int(AssistiveTechnology) << "1.5"
                                                 << "inf"
                                                 << "Focus at: 3.0m"
                                                 << "Aperture needed: f/27.8" << true;
    QTest::newRow("pasted") << int(Paste) << "3"
                            << "10"
                            << "Focus at: 4.62m"
                            << "Aperture needed: f/9.8" << false;
}

void TestPlanner::typingRecomputesItsSection()
{
    QFETCH(int, how);
    QFETCH(QString, nearText);
    QFETCH(QString, farText);
    QFETCH(QString, focus);
    QFETCH(QString, aperture);
    QFETCH(bool, diffractionNote);
    Planner* p = open();
    QVERIFY(p);
    writeInto(p->box(PlannerBox::Nearest), nearText, Route(how));
    writeInto(p->box(PlannerBox::Farthest), farText, Route(how));
    QCOMPARE(p->solverLines[0]->text(), focus);
    QCOMPARE(p->solverLines[1]->text(), aperture);
    QCOMPARE(p->solverNotes->text().contains(QStringLiteral("diffraction costs more")), diffractionNote);
    QVERIFY(p->solverReason->text().isEmpty());
    QCOMPARE(Module_engines.gDistance, 8.0); // typing changes nothing in the window
    // Written by the person, whatever the way: the boxes no longer follow the window.
    w->distanceEntered(8);
    handled();
    QCOMPARE(p->box(PlannerBox::Nearest)->text(), nearText);
    QCOMPARE(p->solverLines[0]->text(), focus);
}

void TestPlanner::badEntryIsMarkedAndTheRestWorks()
{
    Planner* p = open();
    QVERIFY(p);
    const QString blur = p->blurLines[0]->text();
    QLineEdit* near = p->box(PlannerBox::Nearest);
    typeInto(near, QStringLiteral("abc"));
    QCOMPARE(p->solverReason->text(), QStringLiteral("The nearest sharp distance is not a number."));
    QVERIFY(p->solverReason->isVisibleTo(p));
    QVERIFY(!near->styleSheet().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(near)->text(QAccessible::Description), p->solverReason->text());
    QVERIFY(p->box(PlannerBox::Farthest)->styleSheet().isEmpty());
    QVERIFY(!p->solverLines[0]->isVisibleTo(p));
    QCOMPARE(p->blurLines[0]->text(), blur);
    QCOMPARE(p->stackShots->text(), QStringLiteral("Shots: 10"));
    // Mended, the mark and the reason go.
    typeInto(near, QStringLiteral("2"));
    QVERIFY(near->styleSheet().isEmpty());
    QVERIFY(!p->solverReason->isVisibleTo(p));
    QCOMPARE(p->solverLines[0]->text(), QStringLiteral("Focus at: 3.5m"));
}

void TestPlanner::sectionsSayTheirNewAnswer_data()
{
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("said");
    QTest::newRow("the limits") << QList<int>{int(PlannerBox::Nearest), int(PlannerBox::Farthest)}
                                << QStringList{"1.5", "inf"}
                                << "focus at 3.0 metres, aperture f/27.8, near 1.5 metres, far infinity; past f/15.8 "
                                   "diffraction costs more than stopping down gains; beyond f/22, the smallest "
                                   "aperture of most lenses";
    QTest::newRow("a background") << QList<int>{int(PlannerBox::Background)} << QStringList{"20"}
                                  << "Background blur 41.7 micrometres, 0.12 percent of the frame, 1.4 times the CoC";
    QTest::newRow("a foreground and a stack")
        << QList<int>{int(PlannerBox::Foreground), int(PlannerBox::StackFrom)} << QStringList{"2", "8"}
        << "Foreground blur 208.3 micrometres, 0.58 percent of the frame, 6.9 times the CoC. 2 shots";
    // The reason shows in the box's description, which a screen reader says on the box itself.
    QTest::newRow("a bad entry") << QList<int>{int(PlannerBox::Nearest)} << QStringList{"abc"} << "";
}

void TestPlanner::sectionsSayTheirNewAnswer()
{
    QFETCH(QList<int>, boxes);
    QFETCH(QStringList, texts);
    Planner* p = open();
    QVERIFY(p);
    QTRY_VERIFY(p->isActiveWindow());
    auto* notice = p->findChild<QWidget*>(QStringLiteral("ChangeNotice"));
    QVERIFY(notice);
    ShowCounter counter;
    notice->installEventFilter(&counter);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        typeInto(p->box(PlannerBox(boxes[i])), texts[i]);
    QTest::qWait(2 * ChangeAnnouncer::kSettleMs);
    // Once, after the last key, in words.
    QCOMPARE(counter.shows, notice->accessibleName().isEmpty() ? 0 : 1);
    QTEST(notice->accessibleName(), "said");
}

void TestPlanner::changesOfTheWindowAreSaidOnlyWhileActive()
{
    Planner* p = open();
    QVERIFY(p);
    auto* notice = p->findChild<QWidget*>(QStringLiteral("ChangeNotice"));
    QVERIFY(notice);
    ShowCounter counter;
    notice->installEventFilter(&counter);
    // Changed in the main window, the planner follows in silence: the window says its own.
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    w->ComboBox1->setEditText(QStringLiteral("8"));
    handled();
    QCOMPARE(p->diffractionLines[0]->text(), QStringLiteral("Airy disc: 10.7 \u00B5m (0.36 \u00D7 CoC)"));
    // Nor is it news once the planner is active again.
    p->activateWindow();
    QTRY_VERIFY(p->isActiveWindow());
    QTest::qWait(2 * ChangeAnnouncer::kSettleMs);
    QCOMPARE(counter.shows, 0);
    // Apply changes the window from the planner: what it changed there is said.
    typeInto(p->box(PlannerBox::Nearest), QStringLiteral("2"));
    typeInto(p->box(PlannerBox::Farthest), QStringLiteral("inf"));
    QTRY_COMPARE(counter.shows, 1);
    p->applyButton->setFocus();
    QTest::keyClick(p->applyButton, Qt::Key_Space);
    QTRY_COMPARE(counter.shows, 2);
    QVERIFY2(notice->accessibleName().startsWith(QStringLiteral("at f/20.9, Airy disc 28.0 micrometres (0.93 times "
                                                                "the CoC). Background blur ")),
             qPrintable(notice->accessibleName()));
}

void TestPlanner::applyTakesThePathsOfAPersonsInput()
{
    Planner* p = open();
    QVERIFY(p);
    typeInto(p->box(PlannerBox::Nearest), QStringLiteral("2"));
    typeInto(p->box(PlannerBox::Farthest), QStringLiteral("inf"));
    QCOMPARE(p->solverLines[1]->text(), QStringLiteral("Aperture needed: f/20.9"));
    p->applyButton->setFocus();
    QTest::keyClick(p->applyButton, Qt::Key_Space);
    QCOMPARE(recorder->events, QStringList());
    QCOMPARE(Module_engines.gDistance, 4.0);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("20.9"));
    QCOMPARE(Module_engines.gOuverture, 20.9);
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), QStringLiteral("4.0m"));
    QCOMPARE(w->resultLabel(ResultLabel::Label18)->text(), inf);
    QCOMPARE(w->resultLabel(ResultLabel::Label17)->text(), QStringLiteral("2.0m"));
    handled();
    // The window's pass came back to the planner: the diffraction figures are at f/20.9.
    QCOMPARE(p->diffractionLines[0]->text(), QStringLiteral("Airy disc: 28.0 \u00B5m (0.93 \u00D7 CoC)"));
}

void TestPlanner::applyRefusesAFocusOutsideTheSlider()
{
    Planner* p = open();
    QVERIFY(p);
    typeInto(p->box(PlannerBox::Nearest), QStringLiteral("40"));
    typeInto(p->box(PlannerBox::Farthest), inf);
    QVERIFY(p->solverNotes->text().contains(QStringLiteral("Apply cannot set it")));
    QTest::mouseClick(p->applyButton, Qt::LeftButton);
    QCOMPARE(
        recorder->events,
        QStringList({"beep", "message:The focus distance 80.0m lies outside the distance slider's range, 40.0cm to "
                             "50.0m: nothing was changed."}));
    QCOMPARE(Module_engines.gDistance, 8.0);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("4.5"));
    // A bad entry is refused as well.
    recorder->events.clear();
    typeInto(p->box(PlannerBox::Nearest), QStringLiteral("0"));
    QTest::mouseClick(p->applyButton, Qt::LeftButton);
    QCOMPARE(recorder->events,
             QStringList({"beep", "message:Nothing to apply: The nearest sharp distance must be above 0."}));
    QCOMPARE(Module_engines.gDistance, 8.0);
}

void TestPlanner::followsTheUnit()
{
    Planner* p = open();
    QVERIFY(p);
    typeInto(p->box(PlannerBox::Foreground), QStringLiteral("2"));
    typeInto(p->box(PlannerBox::StackTo), QStringLiteral("x"));
    const QString blur = p->blurLines[1]->text();
    MenuBar1::shared()->DistancesInFeet()->trigger();
    QVERIFY(distancesInFeet());
    handled();
    // Boxes that follow the window, and typed ones, show the same distances in feet.
    QCOMPARE(p->box(PlannerBox::Nearest)->text(), QStringLiteral("18.33"));
    QCOMPARE(p->box(PlannerBox::Foreground)->text(), QStringLiteral("6.56"));
    QCOMPARE(p->box(PlannerBox::StackFrom)->text(), QStringLiteral("3.28"));
    QCOMPARE(p->box(PlannerBox::StackTo)->text(), QStringLiteral("x")); // a faulty text is left to be mended
    const auto unitLabels = [p](const char* unit) {
        const QList<QLabel*> labels = p->findChildren<QLabel*>();
        return std::count_if(labels.begin(), labels.end(),
                             [unit](QLabel* l) { return l->text() == QLatin1String(unit); });
    };
    QCOMPARE(unitLabels("m"), 0);
    QCOMPARE(unitLabels("ft"), 6);
    QCOMPARE(p->solverLines[0]->text(), QStringLiteral("Focus at: 26.2'"));
    QCOMPARE(p->blurLines[1]->text(), blur); // the same distance: the same blur
    // Typed feet are read as feet: 5 ft to infinity focuses at 10 ft.
    typeInto(p->box(PlannerBox::Nearest), QStringLiteral("5"));
    typeInto(p->box(PlannerBox::Farthest), QStringLiteral("inf"));
    QCOMPARE(p->solverLines[0]->text(), QStringLiteral("Focus at: 10.0'"));
    QTest::mouseClick(p->applyButton, Qt::LeftButton);
    QCOMPARE(Module_engines.gDistance, 10 * kMetresPerFoot);
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), QStringLiteral("10.0'"));
    MenuBar1::shared()->DistancesInFeet()->trigger();
    handled();
    QCOMPARE(p->box(PlannerBox::Foreground)->text(), QStringLiteral("2"));
}

void TestPlanner::keyboardAndAssistiveTechnology()
{
    Planner* p = open();
    QVERIFY(p);
    // Every output is read as its caption and its text.
    for (QLabel* l :
         {p->diffractionLines[0], p->diffractionLines[3], p->solverLines[1], p->blurLines[1], p->stackShots})
        QCOMPARE(accessibleName(l), l->text());
    QCOMPARE(accessibleName(p->box(PlannerBox::Nearest)), QStringLiteral("Nearest sharp distance"));
    QCOMPARE(accessibleName(p->box(PlannerBox::StackTo)), QStringLiteral("to"));
    QCOMPARE(QAccessible::queryAccessibleInterface(p->stackTable)->role(), QAccessible::Table);
    QVERIFY(QAccessible::queryAccessibleInterface(p->stackTable)->tableInterface());

    // Tab reaches every box and button, in reading order, and comes round.
    QList<QWidget*> expected = {p->box(PlannerBox::Nearest),
                                p->box(PlannerBox::Farthest),
                                p->applyButton,
                                p->box(PlannerBox::Background),
                                p->box(PlannerBox::Foreground),
                                p->printBoxes[0],
                                p->printBoxes[1],
                                p->printBoxes[2],
                                p->useCocButton,
                                p->box(PlannerBox::StackFrom),
                                p->box(PlannerBox::StackTo),
                                p->stackTable,
                                p->copyButton};
    p->box(PlannerBox::Nearest)->setFocus();
    QList<QWidget*> reached{QApplication::focusWidget()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected.first());

    // Escape closes it, and closing discards it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!Planner::instance());
}

void TestPlanner::copyPutsTheTableOnTheClipboard()
{
    Planner* p = open();
    QVERIFY(p);
    typeInto(p->box(PlannerBox::StackFrom), QStringLiteral("8"));
    QCOMPARE(p->stackShots->text(), QStringLiteral("Shots: 2"));
    p->copyButton->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "Shot\tFocus at\tNear limit\tFar limit\n1\t18.52m\t9.26m\t" + inf + "\n2\t6.17m\t4.63m\t9.26m\n");
}

// A person clears the focal box and opens the planner: the window's near limit is 0, which the
// planner once turned into an undefined conversion of log10(0). Every section says why there is
// nothing to show, and the figures come back with a focal length.
void TestPlanner::emptyFocalBoxGivesNoFigures()
{
    w->ComboBox2->setFocus();
    w->ComboBox2->lineEdit()->selectAll();
    QTest::keyClick(w->ComboBox2->lineEdit(), Qt::Key_Backspace);
    Planner* p = open();
    QVERIFY(p);
    QCOMPARE(p->box(PlannerBox::Nearest)->text(), QStringLiteral("0"));
    const QString why = unworkableSettingsText();
    QCOMPARE(p->diffractionNote->text(), why);
    QCOMPARE(p->solverReason->text(), why);
    QVERIFY(!p->solverLines[0]->isVisibleTo(p));
    QCOMPARE(p->stackReason->text(), why);
    QCOMPARE(p->blurLines[0]->text(), QStringLiteral("Background blur: --"));

    w->ComboBox2->setEditText(QStringLiteral("50"));
    handled();
    QCOMPARE(p->box(PlannerBox::Nearest)->text(), QStringLiteral("5.59"));
    QCOMPARE(p->solverLines[0]->text(), QStringLiteral("Focus at: 8.0m"));
}

void TestPlanner::printCoc_data()
{
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("viewing");
    QTest::addColumn<QString>("eyesight");
    QTest::addColumn<QString>("coc"); // the line, or the reason

    // On 24 x 36: b = (1/5)·(250/250) = 0.2 mm; A4: E = 297/36 = 8.25, 0.2/8.25 = 0.0242 mm;
    // 13x18 cm: E = 5, 0.04 mm.
    QTest::newRow("A4") << "A4"
                        << "250"
                        << "5"
                        << "CoC: 0.0242 mm";
    QTest::newRow("13x18 cm") << "13x18 cm"
                              << "250"
                              << "5"
                              << "CoC: 0.0400 mm";
    // 500 mm typed, seen from 1 m by a critical viewer: (1/8)·4 = 0.5 mm over E = 13.89: 0.036 mm.
    QTest::newRow("typed, critical, 1 m") << "500"
                                          << "1000"
                                          << "8"
                                          << "CoC: 0.0360 mm";
    QTest::newRow("no print") << "poster"
                              << "250"
                              << "5"
                              << "The print's long side must be a number.";
}

void TestPlanner::printCoc()
{
    QFETCH(QString, print);
    QFETCH(QString, viewing);
    QFETCH(QString, eyesight);
    QFETCH(QString, coc);
    w->PopupMenu1->setCurrentIndex(w->PopupMenu1->findText(QStringLiteral("Full Frame 36 x 24")));
    w->chooseCocMode(0);
    Planner* p = open();
    QVERIFY(p);
    const QString names[] = {QStringLiteral("Print long side"), QStringLiteral("Viewing distance"),
                             QStringLiteral("Eyesight")};
    const QString typed[] = {print, viewing, eyesight};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(accessibleName(p->printBoxes[i]->lineEdit()), names[i]);
        typeInto(p->printBoxes[i]->lineEdit(), typed[i]);
    }
    const bool good = coc.startsWith(QStringLiteral("CoC"));
    QCOMPARE(good ? p->printLines[2]->text() : p->printReason->text(), coc);
    QCOMPARE(p->useCocButton->isEnabled(), good);
    QCOMPARE(p->printBoxes[0]->lineEdit()->styleSheet().isEmpty(), good);
    if (!good)
        return;
    // Put in force as the CoC calculator's result: the CoC label and the menu's calculated item.
    QTest::keyClick(p->useCocButton, Qt::Key_Space);
    const QString mm = coc.section(QLatin1Char(' '), 1, 1);
    QCOMPARE(Module_engines.gCoC, mm.toDouble());
    QCOMPARE(mainWindowState.gCoC_type, 3);
    QCOMPARE(w->Label12->text(), plainText(mm.toDouble()) + QStringLiteral("mm"));
    QCOMPARE(calculatedCocMenuText(),
             QStringLiteral("Calculated CoC (") + plainText(mm.toDouble()) + QStringLiteral("mm)"));
    w->chooseCocMode(0);
}

QTEST_MAIN(TestPlanner)
#include "tst_planner.moc"
