// SPDX-License-Identifier: GPL-3.0-or-later
// The Compare window beside the real main window, opened with its keys: A's column read as the
// main window reads, B set by keys, the matches against figures worked by hand, a bad entry
// marked while the figures keep the last good values, a match beyond any lens marked and not
// clamped, and Swap through the main window's own inputs.
#include "CameraMenuModel.h"
#include "CompareWindow.h"
#include "DistanceUnits.h"
#include "DocumentHost.h"
#include "EngineState.h"
#include "Formatting.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "OpenedWindow.h"
#include "RecordingFeedback.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace tavlor;

namespace {

void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void handled() { QCoreApplication::processEvents(); }

const QString kFullFrame = QStringLiteral("Full Frame 36 x 24");
const QString kApsc = QStringLiteral("APS-C Nikon/Sony 23.6 x 15.7");

QStringList column(CompareWindow* c, int which)
{
    QStringList texts;
    for (int r = 0; r < kCompareRowCount; ++r)
        texts << c->figure(static_cast<CompareRow>(r), which)->text();
    return texts;
}

} // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void columnAReadsAsTheMainWindow_data();
    void columnAReadsAsTheMainWindow();
    void matches_data();
    void matches();
    void badEntries_data();
    void badEntries();
    void matchBeyondAnyLensIsMarked();
    void swapTwiceIsTheIdentity_data();
    void swapTwiceIsTheIdentity();
    void zoomAndBuiltInLens();
    void configurationKeepsBWhileOpen();
    void followsTheUnit();

private:
    CompareWindow* open();
    void chooseB(CompareWindow* c, const QString& camera, const QString& focal);

    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;
};

void TestCompareWindow::initTestCase()
{
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
}

void TestCompareWindow::init()
{
    // A: 24 x 36 (CoC 0.03 mm), 50 mm, f/4.5, 8 m.
    if (distancesInFeet())
        MenuBar1::shared()->DistancesInFeet()->trigger();
    w->PopupMenu1->setCurrentIndex(w->PopupMenu1->findText(kFullFrame));
    w->chooseCocMode(0);
    w->ComboBox2->setEditText(QStringLiteral("50"));
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
    Module_engines.gDistance = 8;
    w->distanceEntered(8);
    handled();
    recorder->events.clear();
}

void TestCompareWindow::cleanup()
{
    if (CompareWindow* c = CompareWindow::instance()) {
        c->close();
        QTRY_VERIFY(!CompareWindow::instance());
    }
}

CompareWindow* TestCompareWindow::open()
{
    w->activateWindow();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    if (!CompareWindow::instance()) // a platform that routes no shortcut: the menu item itself
        MenuBar1::shared()->item(QStringLiteral("ToolsCompare"))->trigger();
    CompareWindow* c = CompareWindow::instance();
    return c && QTest::qWaitForWindowExposed(c) ? c : nullptr;
}

void TestCompareWindow::chooseB(CompareWindow* c, const QString& camera, const QString& focal)
{
    // As a person: the camera by typing its name into the closed box, then the focal length.
    c->cameraB->setFocus();
    QTest::keyClicks(c->cameraB, camera.left(12));
    QCOMPARE(c->cameraB->currentText().left(12), camera.left(12));
    c->cameraB->setCurrentIndex(c->cameraB->findText(camera));
    if (!focal.isEmpty())
        typeInto(c->focalB, focal);
}

void TestCompareWindow::columnAReadsAsTheMainWindow_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("focal");
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<bool>("feet");
    QTest::newRow("full frame") << kFullFrame << "50"
                                << "4.5" << false;
    QTest::newRow("APS-C, feet") << kApsc << "35"
                                 << "2.8" << true;
    QTest::newRow("film, at f/22") << "135 film 24 x 36"
                                   << "28"
                                   << "22" << false;
}

void TestCompareWindow::columnAReadsAsTheMainWindow()
{
    QFETCH(QString, camera);
    QFETCH(QString, focal);
    QFETCH(QString, aperture);
    QFETCH(bool, feet);
    w->PopupMenu1->setCurrentIndex(w->PopupMenu1->findText(camera));
    w->ComboBox2->setEditText(focal);
    w->ComboBox1->setEditText(aperture);
    if (feet)
        MenuBar1::shared()->DistancesInFeet()->trigger();
    handled();
    CompareWindow* c = open();
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Compare"));
    QVERIFY(!c->isModal());
    auto main = [this](ResultLabel l) { return w->resultLabel(l)->text(); };
    const QStringList a = column(c, 0);
    QCOMPARE(a.mid(0, 6), (QStringList{main(ResultLabel::Label16), main(ResultLabel::Label17),
                                       main(ResultLabel::Label18), main(ResultLabel::Label19),
                                       main(ResultLabel::LabelEspaceAvant), main(ResultLabel::LabelEspaceApres)}));
    // The horizontal angle is the last of the window's angles; the equivalent focal length its own.
    QCOMPARE(main(ResultLabel::Label_Angle).section(QStringLiteral(" - "), 1).chopped(2),
             c->figure(CompareRow::Angle, 0)->text());
    QCOMPARE(main(ResultLabel::factorFocale),
             QStringLiteral("Equ.: ") + c->figure(CompareRow::EquivalentFocal, 0)->text());
    // B opens as A: the same rows.
    QCOMPARE(column(c, 1), a);
    QCOMPARE(c->cameraB->currentText(), camera);

    // A follows the main window.
    w->ComboBox1->setEditText(QStringLiteral("11"));
    handled();
    QCOMPARE(c->figure(CompareRow::Hyperfocal, 0)->text(), main(ResultLabel::Label16));
    QCOMPARE(c->figure(CompareRow::EquivalentAperture, 1)->text().isEmpty(), false);
    QVERIFY(c->figure(CompareRow::Hyperfocal, 1)->text() != main(ResultLabel::Label16));
}

void TestCompareWindow::matches_data()
{
    QTest::addColumn<int>("button"); // 0 depth, 1 blur, 2 framing
    QTest::addColumn<QString>("aperture");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("said"); // the match line

    // B = APS-C 23.6 x 15.7 (23 x 15 whole mm, CoC 0.019) at 33 mm against A = 24 x 36, 50 mm,
    // f/4.5, 8 m: H_A = 2500/(4.5·0.03) = 18.52 m; same depth 33²/(0.019·18518.5) = f/3.0951;
    // same blur 4.5·(33/50)²·(36/23) = f/3.0681; same framing 8·(36/50)/(23/33) = 8.2643 m.
    QTest::newRow("same depth of field") << 0 << "3.1"
                                         << "8"
                                         << "Same depth of field: B aperture f/3.1";
    QTest::newRow("same background blur") << 1 << "3.07"
                                          << "8"
                                          << "Same background blur: B aperture f/3.07";
    QTest::newRow("same framing") << 2 << "4.5"
                                  << "8.26"
                                  << "Same framing: B focus distance 8.26m";
}

void TestCompareWindow::matches()
{
    QFETCH(int, button);
    QFETCH(QString, aperture);
    QFETCH(QString, distance);
    QFETCH(QString, said);
    CompareWindow* c = open();
    QVERIFY(c);
    chooseB(c, kApsc, QStringLiteral("33"));
    QCOMPARE(c->cocValueB->text(), QStringLiteral("0.019mm"));
    QPushButton* buttons[] = {c->depthButton, c->blurButton, c->framingButton};
    buttons[button]->setFocus();
    QTest::keyClick(buttons[button], Qt::Key_Space);
    QCOMPARE(c->apertureB->text(), aperture);
    QCOMPARE(c->distanceB->text(), distance);
    QVERIFY(c->apertureB->styleSheet().isEmpty());
    QCOMPARE(c->matchLine->text(), said);
    if (button == 0) // the limits are A's to the shown precision
        for (CompareRow r : {CompareRow::Hyperfocal, CompareRow::Near, CompareRow::Far, CompareRow::Depth,
                             CompareRow::Before, CompareRow::After})
            QCOMPARE(c->figure(r, 1)->text(), c->figure(r, 0)->text());
    if (button == 1) // the blur as a share of the frame
        QCOMPARE(c->figure(CompareRow::Blur, 1)->text().section(QLatin1Char(','), 1, 1),
                 c->figure(CompareRow::Blur, 0)->text().section(QLatin1Char(','), 1, 1));
    if (button == 2) { // A's field width, 5.76 m
        QCOMPARE(c->figure(CompareRow::Field, 0)->text(), QStringLiteral("5.76m x 3.84m"));
        QCOMPARE(c->figure(CompareRow::Field, 1)->text(), QStringLiteral("5.76m x 3.76m"));
    }
    // The main window is not touched by a match.
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("4.5"));
    QCOMPARE(Module_engines.gDistance, 8.0);
}

void TestCompareWindow::badEntries_data()
{
    QTest::addColumn<int>("box"); // 0 focal, 1 aperture, 2 distance, 3 background
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("focal text") << 0 << "fifty"
                                << "B's focal length must be whole millimetres from 1 to 5000, or a zoom range such as "
                                   "24-70.";
    QTest::newRow("reversed zoom") << 0 << "70-24"
                                   << "B's focal length must be whole millimetres from 1 to 5000, or a zoom range such "
                                      "as 24-70.";
    QTest::newRow("aperture 0") << 1 << "0"
                                << "B's aperture must be an f-number above 0 and up to 256.";
    QTest::newRow("aperture f/0.5: shown, marked") << 1 << "0.5"
                                                   << "f/0.5 is outside the f-numbers lenses have, f/0.6 to f/64.";
    QTest::newRow("distance 60 m: shown, marked") << 2 << "60"
                                                  << "60.0m is outside the focus distances the main window takes, "
                                                     "40.0cm to 50.0m.";
    QTest::newRow("distance text") << 2 << "far"
                                   << "B's focus distance is not a number.";
    QTest::newRow("background 0") << 3 << "0"
                                  << "The background distance must be above 0.";
}

void TestCompareWindow::badEntries()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    CompareWindow* c = open();
    QVERIFY(c);
    const QStringList before = column(c, 1);
    QLineEdit* boxes[] = {c->focalB, c->apertureB, c->distanceB, c->background};
    // At once, as a paste: typed key by key, the first keys of "70-24" are a good focal length.
    boxes[box]->setFocus();
    boxes[box]->selectAll();
    boxes[box]->insert(typed);
    QCOMPARE(c->reasonB->text(), reason);
    QVERIFY(c->reasonB->isVisibleTo(c));
    QVERIFY(!boxes[box]->styleSheet().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(boxes[box])->text(QAccessible::Description), reason);
    // A refused entry keeps the last good figures; a value only marked is computed with.
    const bool shown = QTest::currentDataTag() == QByteArray("aperture f/0.5: shown, marked") ||
                       QTest::currentDataTag() == QByteArray("distance 60 m: shown, marked");
    QCOMPARE(column(c, 1) == before, !shown);
    QCOMPARE(boxes[box]->text(), typed);
}

void TestCompareWindow::matchBeyondAnyLensIsMarked()
{
    CompareWindow* c = open();
    QVERIFY(c);
    // A phone-sized B at 4 mm matching f/4.5 on 24 x 36 at 50 mm: far wider than any lens.
    typeInto(c->focalB, QStringLiteral("4"));
    c->blurButton->click();
    const double n = 4.5 * (4.0 / 50) * (4.0 / 50);
    QCOMPARE(c->apertureB->text(), formatByMask(n, QStringLiteral("#.##")));
    QVERIFY(!c->apertureB->styleSheet().isEmpty());
    QCOMPARE(c->reasonB->text(), QStringLiteral("f/0.03 is outside the f-numbers lenses have, f/0.6 to f/64."));
    QVERIFY(c->matchLine->text().contains(QStringLiteral("outside")));
    QCOMPARE(recorder->events, QStringList());
}

void TestCompareWindow::swapTwiceIsTheIdentity_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("focal");
    QTest::addColumn<int>("coc");
    QTest::newRow("APS-C at 33 mm") << kApsc << "33" << int(kComparedZeiss);
    QTest::newRow("B on A's CoC") << kApsc << "85" << int(kComparedAsA);
    QTest::newRow("built-in zoom, one pixel") << "Canon PowerShot G7 X"
                                              << "" << int(kComparedOnePixel);
}

void TestCompareWindow::swapTwiceIsTheIdentity()
{
    QFETCH(QString, camera);
    QFETCH(QString, focal);
    QFETCH(int, coc);
    CompareWindow* c = open();
    QVERIFY(c);
    chooseB(c, camera, focal);
    typeInto(c->apertureB, QStringLiteral("5.6"));
    typeInto(c->distanceB, QStringLiteral("3.5"));
    c->cocB->setCurrentIndex(c->cocB->findData(coc));
    handled();
    const ComparedSetup a = c->setupA();
    const ComparedSetup b = c->setupB();
    const QStringList rowsA = column(c, 0);
    const QStringList rowsB = column(c, 1);

    c->swapButton->click();
    handled();
    QCOMPARE(c->setupA().camera, b.camera);
    QCOMPARE(c->setupA().distance, 3.5);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("5.6"));
    ComparedSetup aInB = a;
    if (coc == kComparedAsA) // B goes on following A's CoC
        aInB.cocMode = kComparedAsA;
    QCOMPARE(c->setupB(), aInB);
    // The columns exchange their figures (the background is twice A's focus: set it apart).
    c->swapButton->click();
    handled();
    QCOMPARE(c->setupA(), a);
    QCOMPARE(c->setupB(), b);
    QCOMPARE(column(c, 0), rowsA);
    QCOMPARE(column(c, 1), rowsB);
    QCOMPARE(recorder->events, QStringList());
}

void TestCompareWindow::zoomAndBuiltInLens()
{
    CompareWindow* c = open();
    QVERIFY(c);
    typeInto(c->focalB, QStringLiteral("17-55"));
    QVERIFY(c->zoomB->isVisibleTo(c));
    QCOMPARE(c->zoomB->value(), 17);
    c->zoomB->setFocus();
    QTest::keyClick(c->zoomB, Qt::Key_PageUp);
    QCOMPARE(c->setupB().zoomFocal, 22);
    QCOMPARE(c->figure(CompareRow::EquivalentFocal, 1)->text(), QStringLiteral("\u00B122mm"));
    // A built-in lens sets the focal length, which cannot be typed, and opens the aperture.
    chooseB(c, QStringLiteral("Canon PowerShot G7 X"), QString());
    QCOMPARE(c->focalB->text(), QStringLiteral("9-37"));
    QVERIFY(!c->focalB->isEnabled());
    QCOMPARE(c->apertureB->text(), QStringLiteral("1.8"));
    typeInto(c->apertureB, QStringLiteral("1.4"));
    QCOMPARE(c->reasonB->text(), QStringLiteral("f/1.4 is wider than the built-in lens opens, f/1.8."));
    // Every box named for assistive technology.
    const std::pair<QWidget*, const char*> names[] = {{c->cameraB, "B camera"},
                                                      {c->focalB, "B focal length"},
                                                      {c->apertureB, "B aperture"},
                                                      {c->distanceB, "B focus distance"},
                                                      {c->figure(CompareRow::Near, 0), "A near limit"},
                                                      {c->figure(CompareRow::Blur, 1), "B background blur"}};
    for (const auto& [widget, name] : names) {
        QCOMPARE(widget->accessibleName(), QString::fromUtf8(name));
        if (qobject_cast<QLineEdit*>(widget)) // a box says its name; a box with a list says its value
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), QString::fromUtf8(name));
    }
    // A figure is described by what it says.
    QCOMPARE(QAccessible::queryAccessibleInterface(c->figure(CompareRow::Near, 0))->text(QAccessible::Description),
             QStringLiteral("5.59 metres"));
}

void TestCompareWindow::configurationKeepsBWhileOpen()
{
    CompareWindow* c = open();
    QVERIFY(c);
    chooseB(c, kApsc, QStringLiteral("33"));
    c->depthButton->click();
    const ComparedSetup b = c->setupB();
    QCOMPARE(b.aperture, withPointSeparator(plainText(33.0 * 33 / (0.019 * 2500 / (4.5 * 0.03)))));
    Configuration saved = w->documents().currentConfiguration();
    QCOMPARE(saved.compared, std::optional<ComparedSetup>(b));
    c->close();
    QTRY_VERIFY(!CompareWindow::instance());
    QCOMPARE(w->documents().currentConfiguration().compared, std::optional<ComparedSetup>());

    // Opening a file with a comparison opens the window with it, its figures as they were.
    w->documents().applyConfiguration(saved);
    c = CompareWindow::instance();
    QVERIFY(c);
    QCOMPARE(c->setupB(), b);
    QCOMPARE(c->figure(CompareRow::Near, 1)->text(), c->figure(CompareRow::Near, 0)->text());
    // A file without one leaves B as it is.
    typeInto(c->distanceB, QStringLiteral("3"));
    const ComparedSetup typed = c->setupB();
    saved.compared.reset();
    w->documents().applyConfiguration(saved);
    QCOMPARE(c->setupB(), typed);
}

void TestCompareWindow::followsTheUnit()
{
    CompareWindow* c = open();
    QVERIFY(c);
    typeInto(c->distanceB, QStringLiteral("3"));
    MenuBar1::shared()->DistancesInFeet()->trigger();
    handled();
    // 3 m is 9.84 ft; the distance behind it stays exactly what was typed.
    QCOMPARE(c->distanceB->text(), QStringLiteral("9.84"));
    QCOMPARE(c->setupB().distance, 3.0);
    QCOMPARE(c->figure(CompareRow::Hyperfocal, 0)->text(), w->resultLabel(ResultLabel::Label16)->text());
    // A faulty text is left to be mended.
    typeInto(c->distanceB, QStringLiteral("x"));
    MenuBar1::shared()->DistancesInFeet()->trigger();
    handled();
    QCOMPARE(c->distanceB->text(), QStringLiteral("x"));
}

QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
