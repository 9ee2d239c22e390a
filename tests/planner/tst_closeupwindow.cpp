// SPDX-License-Identifier: GPL-3.0-or-later
// The close-up window beside the real main window, opened with its keys: typed into by keys and
// through assistive technology, its answers read, a bad entry marked while the rest keeps its
// last good values, the twin boxes, the accessories' "Use", and the teleconverter applied to the
// main window by the paths typed values take.
#include "CloseUpWindow.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "OpenedWindow.h"
#include "RecordingFeedback.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tavlor;

namespace {

// Clears the box through keys, select all then Backspace, and types the text one key at a time, so
// each edit reaches the window as a person's would; empty text leaves the box cleared.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Lets queued events and signals run, so a change made in the main window is seen before the next
// check.
void handled() { QCoreApplication::processEvents(); }

} // namespace

class TestCloseUpWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensWithTheWindowsLens();
    void typedAnswers_data();
    void typedAnswers();
    void badEntryKeepsTheLastGoodAnswers();
    void twinBoxes();
    void textFromAssistiveTechnologyCounts();
    void accessoriesAndTheConverter();
    void followsTheWindow();

private:
    CloseUpWindow* open();

    // One main window and one recorder serve every test; init brings the window back to the same
    // lens before each one.
    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;
};

void TestCloseUpWindow::initTestCase()
{
    // The recorder exists before the main window opens; accessoriesAndTheConverter later expects
    // it to have caught nothing.
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
}

// Triggering the feet action flips it, so it is triggered only while on; this turns feet off again
// after followsTheWindow turned them on.
void TestCloseUpWindow::init()
{
    // 24 x 36 full frame (CoC 0.03 mm), 100 mm, f/8.
    if (distancesInFeet())
        MenuBar1::shared()->DistancesInFeet()->trigger();
    // The format, focal length and f-number are set as edit text, the way a typed value arrives.
    w->PopupMenu1->setCurrentIndex(w->PopupMenu1->findText(QStringLiteral("Full Frame 36 x 24")));
    w->ComboBox2->setEditText(QStringLiteral("100"));
    w->ComboBox1->setEditText(QStringLiteral("8"));
    handled();
    // Events from the reset are dropped, so each test sees only its own.
    recorder->events.clear();
}

void TestCloseUpWindow::cleanup()
{
    // The window is closed and polled until instance() is null, so the next test opens a new one.
    if (CloseUpWindow* c = CloseUpWindow::instance()) {
        c->close();
        QTRY_VERIFY(!CloseUpWindow::instance());
    }
}

CloseUpWindow* TestCloseUpWindow::open()
{
    // The main window is activated so the Ctrl+Shift+M shortcut reaches it.
    w->activateWindow();
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    if (!CloseUpWindow::instance()) // a platform that routes no shortcut: the menu item itself
        MenuBar1::shared()->item(QStringLiteral("ToolsCloseUp"))->trigger();
    CloseUpWindow* c = CloseUpWindow::instance();
    // Gives null when no window appeared or it was never exposed; each test checks for that.
    return c && QTest::qWaitForWindowExposed(c) ? c : nullptr;
}

void TestCloseUpWindow::opensWithTheWindowsLens()
{
    CloseUpWindow* c = open();
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Close-up"));
    QVERIFY(!c->isModal());
    // At 1:1 on the 36 mm side the field is 36 mm, the working f-number is 8 × (1 + 1) = 16, and
    // the depth is 2 × 8 × 0.03 × (1 + 1) / 1² = 0.96 mm.
    QCOMPARE(c->box(CloseUpBox::Magnification)->text(), QStringLiteral("1:1"));
    QCOMPARE(c->box(CloseUpBox::FieldWidth)->text(), QStringLiteral("36"));
    QCOMPARE(c->lensLines[0]->text(), QStringLiteral("Working f-number: f/16.0"));
    QCOMPARE(c->lensLines[1]->text(), QStringLiteral("Depth of field: 0.96 mm"));
    QCOMPARE(c->fieldLine->text(), QStringLiteral("Field: 36 x 24 mm"));
    QCOMPARE(c->railLines[0]->text(), QStringLiteral("Step: 0.768 mm"));
    QCOMPARE(c->railLines[1]->text(), QStringLiteral("Frames: 15"));
    QVERIFY(!c->apertureLine->isVisibleTo(c));
    // Every box is named by its caption and described by its unit.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c->box(CloseUpBox::CloseUpLens));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Close-up lens"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("dioptres"));
    QCOMPARE(QAccessible::queryAccessibleInterface(c->lensLines[0])->text(QAccessible::Name),
             QStringLiteral("Working f-number: f/16.0"));
}

void TestCloseUpWindow::typedAnswers_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("depth");
    // At 1:2, 8 × 1.5 = 12, and 2 × 8 × 0.03 × 1.5 / 0.25 = 2.88 mm.
    QTest::newRow("at 1:2") << static_cast<int>(CloseUpBox::Magnification) << "1:2"
                            << "Working f-number: f/12.0"
                            << "Depth of field: 2.88 mm";
    QTest::newRow("as 0.5x") << static_cast<int>(CloseUpBox::Magnification) << "0.5x"
                             << "Working f-number: f/12.0"
                             << "Depth of field: 2.88 mm";
    // A pupil magnification of 0.5 at 1:1 gives 8 × (1 + 1 / 0.5) = 24 and 2 × 8 × 0.03 × 3 / 1 =
    // 1.44 mm.
    QTest::newRow("pupil 0.5") << static_cast<int>(CloseUpBox::PupilMagnification) << "0.5"
                               << "Working f-number: f/24.0"
                               << "Depth of field: 1.44 mm";
    QTest::newRow("2x converter") << static_cast<int>(CloseUpBox::Teleconverter) << "2"
                                  << "Working f-number: f/24.0"
                                  << "Depth of field: 1.44 mm";
}

void TestCloseUpWindow::typedAnswers()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, working);
    QFETCH(QString, depth);
    CloseUpWindow* c = open();
    QVERIFY(c);
    typeInto(c->box(static_cast<CloseUpBox>(box)), typed);
    QCOMPARE(c->lensLines[0]->text(), working);
    QCOMPARE(c->lensLines[1]->text(), depth);
    // An empty style sheet means the box carries no error mark.
    QVERIFY(c->box(static_cast<CloseUpBox>(box))->styleSheet().isEmpty());
}

void TestCloseUpWindow::badEntryKeepsTheLastGoodAnswers()
{
    CloseUpWindow* c = open();
    QVERIFY(c);
    QLineEdit* m = c->box(CloseUpBox::Magnification);
    // 1:0 is a magnification of 0, so the reason shows, the box is marked and takes the reason as
    // its accessible description, and the depth keeps the 0.96 mm from 1:1.
    typeInto(m, QStringLiteral("1:0"));
    QCOMPARE(c->magnificationReason->text(), QStringLiteral("The magnification must be above 0 and at most 20:1."));
    QVERIFY(c->magnificationReason->isVisibleTo(c));
    QVERIFY(!m->styleSheet().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(m)->text(QAccessible::Description), c->magnificationReason->text());
    QCOMPARE(c->lensLines[1]->text(), QStringLiteral("Depth of field: 0.96 mm"));
    // Mended, the mark and the reason go.
    typeInto(m, QStringLiteral("2:1"));
    QVERIFY(m->styleSheet().isEmpty());
    QVERIFY(!c->magnificationReason->isVisibleTo(c));
    // 2:1 gives 8 × (1 + 2) = 24.
    QCOMPARE(c->lensLines[0]->text(), QStringLiteral("Working f-number: f/24.0"));

    // The depth wanted is optional: empty is no fault and no answer.
    QLineEdit* wanted = c->box(CloseUpBox::DepthWanted);
    typeInto(wanted, QStringLiteral("5"));
    QCOMPARE(c->apertureLine->text(), QStringLiteral("Aperture for that depth: f/111.2"));
    typeInto(wanted, QString());
    QVERIFY(!c->apertureLine->isVisibleTo(c));
    QVERIFY(!c->depthReason->isVisibleTo(c));
}

void TestCloseUpWindow::twinBoxes()
{
    CloseUpWindow* c = open();
    QVERIFY(c);
    // A 72 mm field on the 36 mm side is 36 / 72 = 0.5, so the magnification box follows with 1:2;
    // 2:1 then gives back 36 / 2 = 18.
    typeInto(c->box(CloseUpBox::FieldWidth), QStringLiteral("72"));
    QCOMPARE(c->box(CloseUpBox::Magnification)->text(), QStringLiteral("1:2"));
    QCOMPARE(c->lensLines[0]->text(), QStringLiteral("Working f-number: f/12.0"));
    typeInto(c->box(CloseUpBox::Magnification), QStringLiteral("2:1"));
    QCOMPARE(c->box(CloseUpBox::FieldWidth)->text(), QStringLiteral("18"));
    // 1 mm is under 36 / 20 = 1.8 mm, so it is refused and the magnification keeps 2:1.
    typeInto(c->box(CloseUpBox::FieldWidth), QStringLiteral("1"));
    QCOMPARE(c->magnificationReason->text(),
             QStringLiteral("The field width must be at least 1.8 mm, the field at 20:1."));
    QCOMPARE(c->box(CloseUpBox::Magnification)->text(), QStringLiteral("2:1"));
}

// What voice control and switch access do: the text set through the accessibility interface
// counts as typed.
void TestCloseUpWindow::textFromAssistiveTechnologyCounts()
{
    CloseUpWindow* c = open();
    QVERIFY(c);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c->box(CloseUpBox::Magnification));
    QVERIFY(box && box->editableTextInterface());
    // The whole current text is replaced with no key pressed, as voice input would do it.
    box->editableTextInterface()->replaceText(0, static_cast<int>(c->box(CloseUpBox::Magnification)->text().size()),
                                              QStringLiteral("1:2"));
    QCOMPARE(c->box(CloseUpBox::Magnification)->text(), QStringLiteral("1:2"));
    QCOMPARE(c->lensLines[1]->text(), QStringLiteral("Depth of field: 2.88 mm"));
}

void TestCloseUpWindow::accessoriesAndTheConverter()
{
    CloseUpWindow* c = open();
    QVERIFY(c);
    // At 50 mm with no accessories, Use is disabled.
    w->ComboBox2->setEditText(QStringLiteral("50"));
    handled();
    QVERIFY(!c->useButton->isEnabled());
    typeInto(c->box(CloseUpBox::ExtensionTube), QStringLiteral("25"));
    // A 25 mm tube on a 50 mm lens gives 25 / 50 = 0.5x.
    QCOMPARE(c->accessoryLines[0]->text(), QStringLiteral("Magnification from the accessories: 0.5x (1:2)"));
    QVERIFY(c->useButton->isEnabled());
    c->useButton->click();
    QCOMPARE(c->box(CloseUpBox::Magnification)->text(), QStringLiteral("1:2"));
    typeInto(c->box(CloseUpBox::ExtensionTube), QStringLiteral("0"));
    typeInto(c->box(CloseUpBox::CloseUpLens), QStringLiteral("2"));
    // A 2-dioptre lens focuses at 1 / 2 m = 50 cm.
    QCOMPARE(c->accessoryLines[1]->text(), QStringLiteral("Working distance: 50.0cm"));

    // The converter reaches the main window only through its button, as typed values.
    QVERIFY(!c->applyButton->isEnabled());
    // setText presses no key, yet the converter's line still updates: 50 × 1.4 = 70 mm.
    c->box(CloseUpBox::Teleconverter)->setText(QStringLiteral("1.4x"));
    QCOMPARE(c->converterLines[0]->text(), QStringLiteral("Focal length with the teleconverter: 70 mm"));
    // The main window stays untouched until Apply is clicked.
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("50"));
    c->applyButton->click();
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("70"));
    // The f-number follows the converter: 8 × 1.4 = 11.2.
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("11.2"));
    QCOMPARE(Module_engines.gFocale, 70);
    QCOMPARE(recorder->events, QStringList());
}

void TestCloseUpWindow::followsTheWindow()
{
    CloseUpWindow* c = open();
    QVERIFY(c);
    w->ComboBox1->setEditText(QStringLiteral("4"));
    handled();
    // f/4 at 1:1 gives 4 × 2 = 8.
    QCOMPARE(c->lensLines[0]->text(), QStringLiteral("Working f-number: f/8.0"));
    // Another format frames another field at the same magnification.
    w->PopupMenu1->setCurrentIndex(w->PopupMenu1->findText(QStringLiteral("6x7 film 56 x 69.5")));
    handled();
    QCOMPARE(c->box(CloseUpBox::Magnification)->text(), QStringLiteral("1:1"));
    // At the same 1:1, the 69.5 mm side gives a 69.5 mm field.
    QCOMPARE(c->box(CloseUpBox::FieldWidth)->text(), QStringLiteral("69.5"));
    // Sizes on the subject stay in millimetres, with inches beside them in feet.
    MenuBar1::shared()->DistancesInFeet()->trigger();
    handled();
    QVERIFY2(c->railLines[0]->text().endsWith(QStringLiteral(" in)")), qPrintable(c->railLines[0]->text()));
}

QTEST_MAIN(TestCloseUpWindow)
#include "tst_closeupwindow.moc"
