// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a person would: real mouse and key events on the offscreen
// platform, over the shipped profiles and pictures.
#include "ApertureDialControl.h"
#include "Canvas.h"
#include "CanvasButton.h"
#include "CustomCheckBox.h"
#include "CustomCanvasSlider.h"
#include "DataFolder.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "MainWindow.h"
#include "MenuBar1.h"
#include "ProfileLoader.h"
#include "OpenedWindow.h"
#include "PictureOps.h"
#include "RecordingFeedback.h"
#include "ShowCounter.h"

#include "Assets.h"
#include "CocModes.h"
#include "DistanceUnits.h"
#include "PopUpCOC.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QEnterEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace tavlor;

namespace {

// Everything of the window that shows a distance.
struct Shown {
    // Texts of the seven result labels in a fixed order, then Label_Cadre's text last. Comparing
    // two lists checks both the values and the order.
    QStringList texts;
    // Tool tips of the same seven labels in the same order. Label_Cadre contributes no tip.
    QStringList tips;
    // A deep copy of Canvas1's picture, so a later redraw of the canvas cannot change a snapshot
    // already taken.
    QImage scene;
    QImage ruler;
    // The slider's ruler picture (RegleBase) on its own. A change there shows even if the grabbed
    // slider happened to look alike.
    QImage sliderRuler;
    // The slider as it renders now through grab(), including whatever its painting adds over the
    // ruler.
    QImage slider;
    // The defaulted comparison checks every field. QImage equality compares pixel contents, so a
    // round trip through another unit must restore every picture exactly.
    bool operator==(const Shown&) const = default;
};

// Takes a snapshot of everything in the window that shows a distance. It is called before and
// after a change of unit, so both snapshots are taken the same way and can be compared field by
// field.
Shown shownBy(MainWindow& w)
{
    Shown s;
    // The same seven labels in the same order on every call. Otherwise the text and tip lists of
    // two snapshots would not line up.
    for (ResultLabel l : {ResultLabel::Label16, ResultLabel::Label17, ResultLabel::Label22, ResultLabel::Label18,
                          ResultLabel::Label19, ResultLabel::LabelEspaceAvant, ResultLabel::LabelEspaceApres}) {
        s.texts << w.resultLabel(l)->text();
        s.tips << w.resultLabel(l)->toolTip();
    }
    s.texts << w.Label_Cadre->text();
    s.scene = w.Canvas1->backdrop().copy();
    s.ruler = w.Canvas2->backdrop().copy();
    s.sliderRuler = w.CanvasSlider1->RegleBase.copy();
    // grab() renders the widget at the moment of the call, so this reflects the state after any
    // refreshNow().
    s.slider = w.CanvasSlider1->grab().toImage();
    return s;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, on one window shared by all of
// them. State carries over from test to test. Several tests therefore put the camera, focal box,
// aperture or unit back as they end, and some tests reset the start state themselves before
// checking.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other slot. If it fails, Qt Test runs none of the tests.
    void initTestCase();
    // Runs first and expects the untouched start: focus 8 m, 50 mm, f/4.5, first camera, nothing
    // recorded.
    void startState();
    void textsInOneNamedFace();
    void switchingToFeetRedrawsAtOnceAndBack_data(); // early: it expects the start's lens
    void switchingToFeetRedrawsAtOnceAndBack();
    // Each row drags one canvas and gives the distance expected after the release.
    void focusDrags_data();
    void focusDrags();
    void rulerTurnsBackAtTheLimit();
    void sceneAndRulerReachTheScreen();
    void sliderLeftEndGivesLimitMinimum();
    void apertureDial_data();
    void apertureDial();
    void apertureDialBeyondItsEnd_data();
    void apertureDialBeyondItsEnd();
    void apertureFloor_data();
    void apertureFloor();
    void halfTypedApertureKeepsTheLastOne_data();
    void halfTypedApertureKeepsTheLastOne();
    void editMenuActsAsItsShortcuts();
    void wheelOnlyWithFocus_data();
    void wheelOnlyWithFocus();
    void zoomRangeAndFocalSlider();
    void builtInLensLocksFocalBox();
    void paging();
    void cameraPictureFillsItsArea();
    void fixedPicturesMatchTheScreen();
    void goToHyperfocal();
    void hyperfocalLink();
    void menuBarAndCocModes();
    void calculatedCocInForce();
    void accessibleNames_data();
    void accessibleNames();
    void keysMoveFocusDistance_data();
    void keysMoveFocusDistance();
    void slidersGiveTheirValueAsShown_data();
    void slidersGiveTheirValueAsShown();
    void keysTurnApertureDial_data();
    void keysTurnApertureDial();
    void keysAndAssistiveTechnologyClick();
    void menusByKeyboard();
    void resultChangesAreSaid_data();
    void resultChangesAreSaid();
    void tabFollowsReadingOrder();
    void quitAsksOnce(); // last: it closes the window

private:
    // The one window every test drives and changes. It stays open until quitAsksOnce closes it.
    MainWindow* w = nullptr;
    // Records what the window reports, such as "beep", "ask:…" and "quit", and answers the quit
    // question according to answerYes, as quitAsksOnce checks.
    RecordingFeedback* recorder = nullptr;

    // Focus back at 8 m with the slider following it.
    void focusAt(double metres)
    {
        // Cleared first: the tests read a false slider_focus as the slider following the distance,
        // as it does after a release.
        w->slider_focus = false;
        // Sets the engine's distance directly, without any mouse or key event, so nothing is
        // recorded and no drag state is involved.
        Module_engines.gDistance = metres;
        // Recomputes every result and redraw from the new distance, the same pass the controls
        // trigger.
        calculation(*w);
        // Redraws the slider at once, so its value and picture match the distance before the next
        // check or snapshot.
        w->CanvasSlider1->refreshNow();
    }
};

void TestMainWindow::initTestCase()
{
    // Created before the window opens; startState then expects its event list to be still empty.
    recorder = new RecordingFeedback;
    // A null window fails here, and with initTestCase failing, no test runs against it.
    w = openMainWindowForTest();
    QVERIFY(w);
}

// Checks the font that is actually resolved, not the one requested.
void TestMainWindow::textsInOneNamedFace()
{
    // The face actually drawn, whatever else the machine has: the layout and every picture
    // test count on Liberation Sans's metrics.
    const QString face = QStringLiteral("Liberation Sans");
    // Covers result labels, a caption, both combo boxes and the menu bar. Each kind of widget
    // could resolve its font on a different path.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             w->resultLabel(ResultLabel::Label16), w->resultLabel(ResultLabel::factorFocale),
             w->findChild<QLabel*>(QStringLiteral("Label20")), w->ComboBox1, w->PopupMenu1, w->menuBar()}) {
        QVERIFY(widget);
        // QFontInfo reports the family the font engine really matched. A fallback face would show
        // here even though the requested name was Liberation Sans.
        QCOMPARE(QFontInfo(widget->font()).family(), face);
    }
    // The font the pictures are painted with must resolve to the same face as the widgets.
    QCOMPARE(QFontInfo(pictures::helvetica(11)).family(), face);
}

void TestMainWindow::startState()
{
    // The fixed size the layout and the picture tests rely on.
    QCOMPARE(w->centralWidget()->size(), QSize(892, 740));
    QCOMPARE(w->windowTitle(), QStringLiteral("Tavlor panel"));
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("4.5"));
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("50"));
    QCOMPARE(w->PopupMenu1->currentIndex(), 0);
    // The camera menu starts on the first loaded profile, whose name it shows.
    QCOMPARE(w->PopupMenu1->currentText(), Module_engines.CameraProfilesList[0].modelName);
    QCOMPARE(Module_engines.gDistance, 8.0);
    QCOMPARE(Module_engines.gFocale, 50);
    QCOMPARE(Module_engines.gOuverture, 4.5);
    QCOMPARE(Module_engines.gCoC, 0.03);
    // ecart holds the whole part of ten times the f-number (apertureDialBeyondItsEnd checks the
    // same rule): f/4.5 gives 45.
    QCOMPARE(mainWindowState.ecart, 45);
    QCOMPARE(w->CanvasAperture->lastEcart, 181);
    // The slider counts in thousandths of a metre: 8 m is 8000 and its 50 m maximum is 50000.
    // goToHyperfocal checks the same scale.
    QCOMPARE(w->CanvasSlider1->value, 8000.0);
    QCOMPARE(w->CanvasSlider1->maximum, 50000);
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), QStringLiteral("8.0m"));
    // The hyperfocal distance for 50 mm at f/4.5 with a CoC of 0.03 mm.
    QCOMPARE(w->resultLabel(ResultLabel::Label16)->text(), QStringLiteral("18.52m"));
    QCOMPARE(w->Label12->text(), QStringLiteral("0.03mm"));
    QVERIFY(w->CameraInfos->text().startsWith(QStringLiteral("Model : ")));
    // "50" names no zoom range, so the focal-range slider starts disabled.
    QVERIFY(!w->SliderFocalRange->isEnabled());
    QVERIFY(!w->LabelTitleWindow->isVisible());
    // Opening the window reported nothing: no beep and no question.
    QVERIFY(recorder->events.isEmpty());
}

void TestMainWindow::switchingToFeetRedrawsAtOnceAndBack_data()
{
    // The first camera at 50 mm, f/4.5: hyperfocal distance 18.52 m (60.76 ft).
    QTest::addColumn<double>("distance"); // 0: the hyperfocal distance
    QTest::addColumn<QString>("focus");
    // 1 m is 3.28 ft, that is 3 ft 3.4 in. Short distances are expected in feet and inches,
    // written 3' 3".
    QTest::newRow("1 m") << 1.0 << "3' 3\"";
    // 8 / 0.3048 = 26.25 ft, shown with one decimal as 26.2'.
    QTest::newRow("8 m") << 8.0 << "26.2'";
    QTest::newRow("hyperfocal") << 0.0 << "60.8'";
}

void TestMainWindow::switchingToFeetRedrawsAtOnceAndBack()
{
    // Through the Tools menu's item: every distance text and picture follows at once, and
    // metres come back exactly.
    QFETCH(double, distance);
    QFETCH(QString, focus);
    // Sets the row's focus distance before the metric snapshot.
    focusAt(distance > 0 ? distance : Module_engines.gHyperfocale);
    const Shown metric = shownBy(*w);

    // The shared menu bar's action toggles the unit. Triggering it a second time later brings
    // metres back.
    QAction* feet = MenuBar1::shared()->DistancesInFeet();
    feet->trigger();
    QVERIFY(distancesInFeet());
    const Shown inFeet = shownBy(*w);
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), focus);
    // The hyperfocal distance does not depend on the focus, so every row expects 60.8' here.
    QCOMPARE(w->resultLabel(ResultLabel::Label16)->text(), QStringLiteral("60.8'"));
    // The scene also shows the limits as text, so its picture must change with the unit.
    QVERIFY(inFeet.scene != metric.scene); // the limit labels
    QVERIFY(inFeet.ruler != metric.ruler);
    QVERIFY(inFeet.sliderRuler != metric.sliderRuler);
    QVERIFY(inFeet.slider != metric.slider);
    // Only the display changes: the engine keeps its distance in metres, untouched by the unit
    // switch.
    QCOMPARE(Module_engines.gDistance, distance > 0 ? distance : Module_engines.gHyperfocale);

    feet->trigger();
    QVERIFY(!distancesInFeet());
    const Shown back = shownBy(*w);
    // Texts and tips are compared on their own first, so a failure names the text that differs
    // before the full comparison with the pictures.
    QCOMPARE(back.texts, metric.texts);
    QCOMPARE(back.tips, metric.tips);
    QVERIFY(back == metric);
}

void TestMainWindow::focusDrags_data()
{
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("metres");
    // At 8 m, 50 px moves the focus by 0.5 m. The scene moves the distance one way and the ruler
    // the other, so the same drag gives 8.5 m on one and 7.5 m on the other.
    QTest::newRow("scene, 50 px right") << "Canvas1" << 50 << 8.5;
    QTest::newRow("ruler, 50 px right") << "Canvas2" << 50 << 7.5;
    QTest::newRow("scene, 50 px left") << "Canvas1" << -50 << 7.5;
    QTest::newRow("ruler, 50 px left") << "Canvas2" << -50 << 8.5;
    // Drags far past either end stop at the slider's limits, 0.4 m and 50 m, on both canvases.
    QTest::newRow("scene, far left stops at 0.4 m") << "Canvas1" << -2000 << 0.4;
    QTest::newRow("scene, far right stops at 50 m") << "Canvas1" << 6000 << 50.0;
    QTest::newRow("ruler, far left stops at 50 m") << "Canvas2" << -6000 << 50.0;
    QTest::newRow("ruler, far right stops at 0.4 m") << "Canvas2" << 2000 << 0.4;
}

void TestMainWindow::focusDrags()
{
    QFETCH(QString, canvas);
    QFETCH(int, dx);
    QFETCH(double, metres);
    focusAt(8.0);
    // The canvas is found by object name, so the data rows can name either canvas.
    auto* c = w->findChild<Canvas*>(canvas);
    QVERIFY(c);
    // A point inside both canvases, so the same press works for each row.
    const QPoint start(400, 20);
    QTest::mousePress(c, Qt::LeftButton, {}, start);
    // A press puts the dragged canvas in charge of the distance, flagged by slider_focus.
    QVERIFY(w->slider_focus);
    // A single move straight to the end point, so the whole offset counts in one step.
    QTest::mouseMove(c, start + QPoint(dx, 0));
    QTest::mouseRelease(c, Qt::LeftButton, {}, start + QPoint(dx, 0));
    QCOMPARE(Module_engines.gDistance, metres);
    // A release on the scene or the ruler leaves the slider in charge.
    QVERIFY(w->slider_focus);
    // The focus label must show the distance as ConvertUnits formats it in the current unit.
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), ConvertUnits(metres));
}

// The scene and the ruler paint the window's background under their frame's transparent
// corners themselves: what reaches the screen must be their picture over that background, the
// same as the window drawing its background first and the picture over it.
void TestMainWindow::sceneAndRulerReachTheScreen()
{
    // Starts from a known focus, then drags the scene, so the pictures checked are the ones
    // redrawn after a drag and not only the first ones.
    focusAt(8.0);
    const QPoint start(400, 20);
    QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, start);
    QTest::mouseMove(w->Canvas1, start + QPoint(-30, 0));
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, start + QPoint(-30, 0));
    // Paints synchronously, so the screen grab sees the current pictures.
    w->repaint();
    const double dpr = w->devicePixelRatioF();
    // The grab is converted to RGB32, and the expected image is built in the same format, so the
    // two compare pixel by pixel.
    const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // The background version for this device pixel ratio. A null result means no such version
    // exists, and the test stops.
    const QImage* background = forScreen(background_grey(), dpr);
    QVERIFY(background);
    for (Canvas* c : {w->Canvas1, w->Canvas2}) {
        const QImage& picture = c->backdrop();
        QVERIFY(!picture.isNull());
        // The picture has pixels that are not opaque, or this would show nothing.
        bool seeThrough = false;
        // Stops at the first pixel that is not fully opaque. One such pixel is enough.
        for (int y = 0; y < picture.height() && !seeThrough; ++y)
            for (int x = 0; x < picture.width() && !seeThrough; ++x)
                seeThrough = qAlpha(picture.pixel(x, y)) < 255;
        QVERIFY(seeThrough);
        // The background picture covers the central widget, so the canvas's place is taken
        // relative to the central widget.
        const QPoint inContent = c->mapTo(w->centralWidget(), QPoint(0, 0));
        // The place is scaled to device pixels, while picture.size() is already in device pixels,
        // so the copied piece of background matches the picture exactly.
        QImage expected =
            background->copy(QRect(inContent * dpr, picture.size())).convertToFormat(QImage::Format_RGB32);
        // Painting happens with the screen's ratio, so drawImage places the picture over the
        // background in the same logical coordinates the window uses.
        expected.setDevicePixelRatio(dpr);
        QPainter(&expected).drawImage(0, 0, picture);
        // The screen grab covers the whole window, whose origin can differ from the central
        // widget's, so the place is mapped again, this time to the window.
        const QPoint inWindow = c->mapTo(w, QPoint(0, 0));
        const QImage shown = screen.copy(QRect(inWindow * dpr, picture.size()));
        // The ratio goes back to 1 only after the painting, so the painting itself used the
        // screen's ratio.
        expected.setDevicePixelRatio(1);
        QCOMPARE(shown, expected);
    }
}

void TestMainWindow::rulerTurnsBackAtTheLimit()
{
    focusAt(8.0);
    const QPoint start(400, 20);
    QTest::mousePress(w->Canvas2, Qt::LeftButton, {}, start);
    // 4300 px to the left on the ruler reaches far past the far end, and the distance stops at 50
    // m.
    QTest::mouseMove(w->Canvas2, start - QPoint(4300, 0));
    QCOMPARE(Module_engines.gDistance, 50.0);
    // Anchored again at the limit: the first move back counts at once.
    QTest::mouseMove(w->Canvas2, start - QPoint(4290, 0));
    // 10 px back from the end gives 0.1 m, the same 0.01 m per pixel as at 8 m. Without the new
    // anchor, the pointer would first have to travel back all the way it overshot.
    QCOMPARE(Module_engines.gDistance, 49.9);
    QTest::mouseRelease(w->Canvas2, Qt::LeftButton, {}, start - QPoint(4290, 0));
}

void TestMainWindow::sliderLeftEndGivesLimitMinimum()
{
    focusAt(8.0);
    // Even a press at the very left edge gives the lower limit, 0.4 m, never zero.
    QTest::mousePress(w->CanvasSlider1, Qt::LeftButton, {}, QPoint(2, 20));
    QCOMPARE(Module_engines.gDistance, 0.4);
    QTest::mouseMove(w->CanvasSlider1, QPoint(30 + 148, 20)); // about 10 m on 14.8 px per metre
    // The move lands near 10 m, not exactly on it, so the check allows 0.1 m.
    QVERIFY(qAbs(Module_engines.gDistance - 10.0) < 0.1);
    QTest::mouseRelease(w->CanvasSlider1, Qt::LeftButton, {}, QPoint(30 + 148, 20));
    // After the release, the slider follows the distance again.
    QVERIFY(!w->slider_focus);
}

void TestMainWindow::apertureDial_data()
{
    QTest::addColumn<QList<int>>("moves"); // successive pointer offsets from the press
    QTest::addColumn<QString>("text");
    // Every row starts at f/5.6. The dial moves 0.1 per pixel: 50 px right gives 5.6 − 5.0 = 0.6,
    // exactly the open end.
    QTest::newRow("no move changes nothing") << QList<int>{} << "5.6";
    QTest::newRow("right opens, stops at 0.6") << QList<int>{50} << "0.6";
    // Overshoot to the right is not banked. From 200 px, only 10 px back (to 190) close the dial
    // by 1.0, to 1.6.
    QTest::newRow("beyond the right end stays 0.6") << QList<int>{50, 200} << "0.6";
    QTest::newRow("back left closes at once") << QList<int>{50, 200, 190} << "1.6";
    // 100 px left would give 15.6, and 400 px would give 45.6, but the dial stops at its closed
    // end, f/22.
    QTest::newRow("left closes, stops at 22") << QList<int>{-100, -400} << "22";
    // At the closed end, the first 6 px back are absorbed. 13 px back from −400 open the dial by
    // only 0.7, to 21.3.
    QTest::newRow("first 6 px back keep 22") << QList<int>{-400, -394} << "22";
    QTest::newRow("then it opens") << QList<int>{-400, -387} << "21.3";
}

void TestMainWindow::apertureDial()
{
    QFETCH(QList<int>, moves);
    // Setting the box's text updates ecart right away, before the dial is touched: 5.6 gives 56.
    w->ComboBox1->setEditText(QStringLiteral("5.6"));
    QCOMPARE(mainWindowState.ecart, 56);
    const QPoint press(70, 70);
    QTest::mousePress(w->CanvasAperture, Qt::LeftButton, {}, press);
    // The press records the dial's starting point in lastEcart.
    QCOMPARE(w->CanvasAperture->lastEcart, 170);
    for (int dx : moves)
        QTest::mouseMove(w->CanvasAperture, press + QPoint(dx, 0));
    // The release happens where the last move ended, or at the press point when a row has no
    // moves.
    QTest::mouseRelease(w->CanvasAperture, Qt::LeftButton, {}, press + QPoint(moves.isEmpty() ? 0 : moves.last(), 0));
    QTEST(w->ComboBox1->currentText(), "text");
    // The engine's aperture must always be the number at the start of the text the box shows.
    QCOMPARE(Module_engines.gOuverture, leadingValue(w->ComboBox1->currentText()));
}

void TestMainWindow::apertureDialBeyondItsEnd_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("text");
    // A start beyond the dial's closed end, f/32, is kept as long as the dial is only touched or
    // closed further.
    QTest::newRow("f/32, a touch") << "32" << QList<int>{0} << "32";
    QTest::newRow("f/32, closing further") << "32" << QList<int>{-20, -40} << "32";
    // Opening from beyond the end counts from f/22, not from the typed value: 10 px right gives 22
    // − 1.0 = 21.
    QTest::newRow("f/32, opening") << "32" << QList<int>{0, 10} << "21";
    // After closing past the end, the 6 px dead zone applies again. 10 px back open the dial by
    // 0.4, to 21.6.
    QTest::newRow("f/32, closing then opening") << "32" << QList<int>{-20, -10} << "21.6";
    QTest::newRow("huge, a touch") << "99999999999" << QList<int>{0} << "99999999999";
    QTest::newRow("huge, closing") << "99999999999" << QList<int>{-5} << "99999999999";
    // A huge typed value also counts from f/22 when opened: 30 px right gives 22 − 3.0 = 19.
    QTest::newRow("huge, opening") << "99999999999" << QList<int>{30} << "19";
    // Between the dial's last two tenths: closing past the end shows the end's f-number.
    QTest::newRow("f/21.95, closing past the end") << "21.95" << QList<int>{-20} << "22";
}

void TestMainWindow::apertureDialBeyondItsEnd()
{
    QFETCH(QString, start);
    QFETCH(QList<int>, moves);
    w->ComboBox1->setEditText(start);
    // ecart is the whole part of ten times the typed value. For example, 21.95 gives 219 and 32
    // gives 320.
    QCOMPARE(mainWindowState.ecart, wholePart(leadingValue(start) * 10));
    const QPoint press(70, 70);
    QTest::mousePress(w->CanvasAperture, Qt::LeftButton, {}, press);
    for (int dx : moves)
        QTest::mouseMove(w->CanvasAperture, press + QPoint(dx, 0));
    // Every row has at least one move, so last() always has an element to read.
    QTest::mouseRelease(w->CanvasAperture, Qt::LeftButton, {}, press + QPoint(moves.last(), 0));
    QTEST(w->ComboBox1->currentText(), "text");
    QCOMPARE(Module_engines.gOuverture, leadingValue(w->ComboBox1->currentText()));
    // Puts a plain aperture back for the tests that follow.
    w->ComboBox1->setEditText(QStringLiteral("4"));
}

void TestMainWindow::apertureFloor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ecart");
    // Typed values below the floor are raised to 0.6 when Return is pressed, with ecart 6.
    QTest::newRow("below the floor") << "0.4"
                                     << "0.6" << 6;
    // 0.95 is above the floor and is kept as typed. Its ecart is the whole part of 9.5, which is
    // 9.
    QTest::newRow("a fast lens is typed whole") << "0.95"
                                                << "0.95" << 9;
    QTest::newRow("no integer part") << ".8"
                                     << ".8" << 8;
    QTest::newRow("left unfinished") << "0."
                                     << "0.6" << 6;
    // The row expects the floor to take the place of the unreadable start while the rest of the
    // typing stays, giving "0.6bc". The aperture is the leading 0.6.
    QTest::newRow("not a number") << "abc"
                                  << "0.6bc" << 6;
}

void TestMainWindow::apertureFloor()
{
    QFETCH(QString, typed);
    // The window must be active for the key clicks to reach the focused line edit.
    w->activateWindow();
    w->ComboBox1->lineEdit()->setFocus();
    // Everything is selected, so the typing replaces the old text instead of adding to it.
    w->ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(w->ComboBox1->lineEdit(), typed);
    // Return commits the typing, and only then do the floor and ecart apply.
    QTest::keyClick(w->ComboBox1->lineEdit(), Qt::Key_Return);
    QTEST(w->ComboBox1->currentText(), "text");
    QTEST(mainWindowState.ecart, "ecart");
    QCOMPARE(Module_engines.gOuverture, leadingValue(w->ComboBox1->currentText()));
    w->ComboBox1->setEditText(QStringLiteral("4"));
}

void TestMainWindow::halfTypedApertureKeepsTheLastOne_data()
{
    QTest::addColumn<QString>("typed");
    // Each row is typing that does not yet make a usable f-number.
    QTest::newRow("emptied") << "";
    QTest::newRow("a zero") << "0";
    QTest::newRow("a zero and the point") << "0.";
    QTest::newRow("the point alone") << ".";
    QTest::newRow("zeros around a comma") << "00,0";
}

void TestMainWindow::halfTypedApertureKeepsTheLastOne()
{
    QFETCH(QString, typed);
    focusAt(8.0);
    // Starts from f/2.8 and remembers the hyperfocal text it gives, to show later that the
    // half-typed text was not used.
    w->ComboBox1->setEditText(QStringLiteral("2.8"));
    const QString hyperfocal = w->resultLabel(ResultLabel::Label16)->text();
    w->activateWindow();
    QLineEdit* box = w->ComboBox1->lineEdit();
    box->setFocus();
    box->selectAll();
    // Backspace empties the selection first, so the "emptied" row types nothing further.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    // The box must show exactly what was typed, not a value rewritten over it.
    QCOMPARE(w->ComboBox1->currentText(), typed);

    // Other inputs run passes meanwhile: they compute with f/2.8, and the box keeps the typing.
    QTest::mousePress(w->Canvas1, Qt::LeftButton, {}, QPoint(400, 20));
    QTest::mouseMove(w->Canvas1, QPoint(420, 20));
    QTest::mouseRelease(w->Canvas1, Qt::LeftButton, {}, QPoint(420, 20));
    QCOMPARE(Module_engines.gOuverture, 2.8);
    QCOMPARE(w->resultLabel(ResultLabel::Label16)->text(), hyperfocal);
    // The far limit still comes from f/2.8 at the dragged distance, so it is not the infinity
    // sign.
    QVERIFY(w->resultLabel(ResultLabel::Label18)->text() != QStringLiteral("\u221E"));
    // A click on the hyperfocal link runs another pass. The distance it sets must still be a
    // finite number.
    QTest::mouseClick(w->resultLabel(ResultLabel::Label16), Qt::LeftButton);
    QVERIFY(std::isfinite(Module_engines.gDistance));
    QCOMPARE(w->ComboBox1->currentText(), typed);

    // Finishing the number takes it at once.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("5.6"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Module_engines.gOuverture, 5.6);
    // The finished 5.6 also sets ecart, the whole part of 56.0.
    QCOMPARE(mainWindowState.ecart, 56);
    // A new aperture gives a new hyperfocal distance, so the text differs from the one remembered
    // at f/2.8.
    QVERIFY(w->resultLabel(ResultLabel::Label16)->text() != hyperfocal);
}

void TestMainWindow::editMenuActsAsItsShortcuts()
{
    // Cut and paste through the Edition menu: opening the menu takes the focus for a moment,
    // which must leave the emptied box as it is.
    auto fromMenu = [](const char* item) {
        // The Edition menu belongs to the shared menu bar, not to the window, and is found there
        // by object name.
        auto* menu = MenuBar1::shared()->findChild<QMenu*>(QStringLiteral("EditMenu"));
        // A failed check inside this lambda returns from the lambda only. The failure is still
        // recorded, but the code after the fromMenu call keeps running.
        QVERIFY(menu);
        menu->popup(QPoint(10, 10));
        // The menu must really be the active popup, since that is what takes the focus away from
        // the box.
        QVERIFY(QApplication::activePopupWidget() == menu);
        QAction* action = menu->findChild<QAction*>(QLatin1String(item));
        // An action shown in a menu is not necessarily that menu's child object, so its action
        // list is also searched by name.
        if (!action) {
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String(item))
                    action = a;
        }
        QVERIFY(action);
        action->trigger();
        // The menu is closed after each use, so the next call opens it fresh.
        menu->close();
    };
    w->ComboBox1->setEditText(QStringLiteral("2.4"));
    w->activateWindow();
    QLineEdit* box = w->ComboBox1->lineEdit();
    box->setFocus();
    box->selectAll();
    fromMenu("EditCut");
    // Cut empties the box, and the menu taking the focus leaves it empty.
    QCOMPARE(w->ComboBox1->currentText(), QString());
    fromMenu("EditPaste");
    // Paste brings back the cut text from the clipboard, and the window takes it as the aperture.
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("2.4"));
    QCOMPARE(Module_engines.gOuverture, 2.4);
    w->ComboBox1->setEditText(QStringLiteral("4"));
}

void TestMainWindow::wheelOnlyWithFocus_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("camera menu") << "PopupMenu1";
    QTest::newRow("focal length") << "ComboBox2";
    QTest::newRow("aperture") << "ComboBox1";
}

void TestMainWindow::wheelOnlyWithFocus()
{
    QFETCH(QString, box);
    auto* combo = w->findChild<QComboBox*>(box);
    QVERIFY(combo);
    // Starts every box at index 2, so a step of one index is easy to see.
    combo->setCurrentIndex(2);
    auto wheel = [&] {
        const QPointF at(10, 10);
        // An angle delta of −120 is one wheel notch downward, which moves a combo box to the next
        // item.
        QWheelEvent event(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The event is sent straight to the box, without depending on where the pointer is.
        QApplication::sendEvent(combo, &event);
    };
    w->activateWindow();
    combo->clearFocus();
    QVERIFY(!combo->hasFocus());
    wheel();
    wheel();
    // Two notches on a box without focus change nothing, and they do not give it focus either.
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(!combo->hasFocus());

    combo->setFocus();
    wheel();
    // With focus, one notch moves the box from 2 to 3.
    QCOMPARE(combo->currentIndex(), 3);
    // Puts the camera, aperture and focal length back for the tests that follow.
    w->PopupMenu1->setCurrentIndex(0);
    w->ComboBox1->setEditText(QStringLiteral("4"));
    w->ComboBox2->setEditText(QStringLiteral("50"));
}

void TestMainWindow::zoomRangeAndFocalSlider()
{
    // Choosing a range item sets the focal length to the range's lower end and opens the slider
    // over the whole range.
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(QStringLiteral("17-55")));
    QCOMPARE(Module_engines.gFocale, 17);
    QVERIFY(w->SliderFocalRange->isEnabled());
    QCOMPARE(w->SliderFocalRange->minimum(), 17);
    QCOMPARE(w->SliderFocalRange->maximum(), 55);
    QCOMPARE(w->SliderFocalRange->value(), 17);
    QCOMPARE(w->SliderFocalRange->singleStep(), 1);
    QCOMPARE(w->SliderFocalRange->pageStep(), 5);
    QCOMPARE(w->LabelFocalRange->text(), QStringLiteral("17mm"));

    w->SliderFocalRange->setValue(35);
    QCOMPARE(Module_engines.gFocale, 35);
    QCOMPARE(w->LabelFocalRange->text(), QStringLiteral("35mm"));
    // Moving the slider changes the focal length but leaves the range text in the box.
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("17-55"));
    QCOMPARE(w->resultLabel(ResultLabel::factorFocale)->text(), QStringLiteral("Equ.: \u00B135mm"));

    w->ComboBox2->lineEdit()->selectAll();
    // Typing alone, without Return, already applies the new range: 70 mm, with 200 as the slider's
    // top.
    QTest::keyClicks(w->ComboBox2->lineEdit(), QStringLiteral("70-200mm"));
    QCOMPARE(Module_engines.gFocale, 70);
    QCOMPARE(w->SliderFocalRange->maximum(), 200);
    // The keys reach every focal length of the range, not only its ends.
    QTest::keyClick(w->SliderFocalRange, Qt::Key_Right);
    QCOMPARE(Module_engines.gFocale, 71);
    // A page step is 5 mm: from 71 to 76.
    QTest::keyClick(w->SliderFocalRange, Qt::Key_PageUp);
    QCOMPARE(Module_engines.gFocale, 76);
    QTest::keyClick(w->SliderFocalRange, Qt::Key_End);
    QCOMPARE(Module_engines.gFocale, 200);

    // A single focal length again disables the slider and empties its label.
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(QStringLiteral("50")));
    QCOMPARE(Module_engines.gFocale, 50);
    QVERIFY(!w->SliderFocalRange->isEnabled());
    QCOMPARE(w->LabelFocalRange->text(), QString());
}

void TestMainWindow::builtInLensLocksFocalBox()
{
    // Finds the first camera item whose profile has a fixed focal length. Each item's data holds
    // an index into CameraProfilesList, and items without data are passed over.
    int compact = -1;
    for (int i = 0; i < w->PopupMenu1->count() && compact < 0; ++i) {
        const QVariant tag = w->PopupMenu1->itemData(i);
        if (tag.isValid() && !Module_engines.CameraProfilesList[tag.toInt()].fixedFocal.isEmpty())
            compact = i;
    }
    // The shipped profiles must include at least one such camera.
    QVERIFY(compact >= 0);
    const CameraProfile& p = Module_engines.CameraProfilesList[w->PopupMenu1->itemData(compact).toInt()];
    w->PopupMenu1->setCurrentIndex(compact);
    QCOMPARE(w->ComboBox2->currentText(), p.fixedFocal);
    QVERIFY(!w->ComboBox2->isEnabled());
    // The aperture box takes the fixed aperture up to its first '-'. A text such as "2.8-5.6"
    // would give "2.8".
    QCOMPARE(w->ComboBox1->currentText(), p.fixedAperture.section(QLatin1Char('-'), 0, 0));
    // The engine's focal length is the whole part of the number at the start of the fixed focal
    // text.
    QCOMPARE(Module_engines.gFocale, static_cast<int>(leadingValue(p.fixedFocal)));

    w->PopupMenu1->setCurrentIndex(0);
    // Back at the first camera, the focal box is enabled again but keeps the fixed focal text.
    QVERIFY(w->ComboBox2->isEnabled());
    QCOMPARE(w->ComboBox2->currentText(), p.fixedFocal);
}

void TestMainWindow::paging()
{
    // In the version for the button's screen (the paging runs once more on a 2x screen).
    auto shows = [](CanvasButton* c, QImage* picture) {
        // Equal cache keys mean the canvas shows that very image, not just one that looks the
        // same.
        return c->backdrop().cacheKey() == forScreen(picture, c->devicePixelRatioF())->cacheKey();
    };
    // A button whose arrow is dimmed is off for the keyboard and assistive technology too,
    // and both say which page shows.
    auto says = [](QWidget* c) { return QAccessible::queryAccessibleInterface(c)->text(QAccessible::Description); };
    // The panel starts on its first page, with Previous dimmed and disabled.
    QCOMPARE(w->PagePanelInfos->currentIndex(), 0);
    QVERIFY(shows(w->ButPrevious, PreviousDisabled()));
    QVERIFY(!w->ButPrevious->isEnabled());
    QCOMPARE(says(w->ButNext), QStringLiteral("page 1 of 2"));
    // Next moves to the second and last page, so Next dims and Previous lights up.
    QTest::mouseClick(w->ButNext, Qt::LeftButton);
    QCOMPARE(w->PagePanelInfos->currentIndex(), 1);
    QVERIFY(shows(w->ButNext, NextDisabled()));
    QVERIFY(shows(w->ButPrevious, Previous()));
    QVERIFY(!w->ButNext->isEnabled());
    QVERIFY(w->ButPrevious->isEnabled());
    QCOMPARE(says(w->ButPrevious), QStringLiteral("page 2 of 2"));
    QTest::mouseClick(w->ButNext, Qt::LeftButton); // no page further: ignored
    QCOMPARE(w->PagePanelInfos->currentIndex(), 1);
    QVERIFY(shows(w->ButNext, NextDisabled()));
    // Previous returns to the first page, and Next shows its enabled picture again.
    QTest::mouseClick(w->ButPrevious, Qt::LeftButton);
    QCOMPARE(w->PagePanelInfos->currentIndex(), 0);
    QVERIFY(shows(w->ButPrevious, PreviousDisabled()));
    QVERIFY(shows(w->ButNext, Next1()));
}

// Body pictures have twice the picture area's pixels; the panel shows them at the area's size,
// with as many pixels as the screen has there (run once more on a 2x screen by ctest).
void TestMainWindow::cameraPictureFillsItsArea()
{
    // Picks the first camera whose picture is wider than Canvas9, so the picture has to be scaled
    // to fit.
    int item = -1;
    for (int i = 0; i < w->PopupMenu1->count() && item < 0; ++i) {
        const QVariant tag = w->PopupMenu1->itemData(i);
        if (tag.isValid() && Module_engines.CameraProfilesList[tag.toInt()].picture.width() > w->Canvas9->width())
            item = i;
    }
    // The shipped profiles must include at least one such camera.
    QVERIFY(item >= 0);
    w->PopupMenu1->setCurrentIndex(item);
    const QImage& shown = w->Canvas9->backdrop();
    // The shown picture's size divided by its ratio must equal the canvas size exactly.
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(w->Canvas9->size()));
    // The ratio of the picture must be the screen's own, so each screen pixel gets one picture
    // pixel.
    QCOMPARE(shown.devicePixelRatio(), w->Canvas9->devicePixelRatioF());
    // Puts the first camera back for the tests that follow.
    w->PopupMenu1->setCurrentIndex(0);
}

// The icons and panels fill their canvases with the screen's own pixels: on a 2x screen their
// @2x versions, not the 1x ones scaled up (run once more on a 2x screen by ctest).
void TestMainWindow::fixedPicturesMatchTheScreen()
{
    // A failed comparison here returns from the lambda only, so the loop still goes on to the
    // other widgets. The failure is recorded all the same.
    auto fills = [](QWidget* c, const QImage& shown) {
        // The message names the canvas whose picture is missing.
        QVERIFY2(!shown.isNull(), qPrintable(c->objectName()));
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(c->size()));
        QCOMPARE(shown.devicePixelRatio(), c->devicePixelRatioF());
    };
    for (Canvas* c : {w->Canvas3, w->Canvas4, w->Canvas5, w->Canvas6, w->Canvas7, w->Canvas8, w->Canvas10, w->Canvas11,
                      w->Canvas12, w->Canvas13, w->Canvas16, w->Canvas17, w->Canvas18, w->Canvas19})
        fills(c, c->backdrop());
    // The paging buttons are held to the same rule as the canvases.
    for (CanvasButton* b : {w->ButNext, w->ButPrevious})
        fills(b, b->backdrop());
}

void TestMainWindow::goToHyperfocal()
{
    focusAt(8.0);
    // Set to true beforehand, so the test shows that going to the hyperfocal distance clears it.
    w->slider_focus = true;
    w->goToHyperfocal();
    QCOMPARE(Module_engines.gDistance, Module_engines.gHyperfocale);
    QVERIFY(!w->slider_focus);
    // Focused at the hyperfocal distance, the far limit reaches infinity.
    QCOMPARE(w->resultLabel(ResultLabel::Label18)->text(), QStringLiteral("\u221E"));
    // The slider follows in its thousandths-of-a-metre scale.
    QCOMPARE(w->CanvasSlider1->value, Module_engines.gHyperfocale * 1000);
}

void TestMainWindow::hyperfocalLink()
{
    focusAt(8.0);
    QLabel* link = w->resultLabel(ResultLabel::Label16);
    // The link draws its text itself: the same pixels as a plain label of its face, colour,
    // alignment and place.
    const auto drawnAsAPlainLabel = [link] {
        // The plain label shares the link's parent and geometry, so both grabs have the same size
        // and background. It is destroyed when the lambda returns.
        QLabel plain(link->text(), link->parentWidget());
        plain.setGeometry(link->geometry());
        plain.setFont(link->font());
        plain.setPalette(link->palette());
        plain.setAlignment(link->alignment());
        return plain.grab().toImage() == link->grab().toImage();
    };
    // The enter event is sent straight to the link, so the hover colour applies without moving any
    // pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(link, &enter);
    // Hovering turns the link orange, and its drawing must still match a plain label in that
    // colour.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(QStringLiteral("#ffa84b")));
    QVERIFY(drawnAsAPlainLabel());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    // Leaving the link brings white back.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(drawnAsAPlainLabel());

    w->slider_focus = true;
    // Clicking the link focuses at the hyperfocal distance and gives the distance back to the
    // slider.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(Module_engines.gDistance, Module_engines.gHyperfocale);
    QVERIFY(!w->slider_focus);
    QCOMPARE(w->resultLabel(ResultLabel::Label18)->text(), QStringLiteral("\u221E"));
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("textIsValue");
    QTest::addColumn<QString>("unit"); // of a box's text field
    // Each row is checked against the start state. textIsValue marks results whose spoken name
    // includes the shown value.
    QTest::newRow("focal box") << "ComboBox2"
                               << "Focal length" << false << "in millimetres";
    QTest::newRow("aperture box") << "ComboBox1"
                                  << "Aperture" << false << "f-number";
    QTest::newRow("camera menu") << "PopupMenu1"
                                 << "Camera or sensor type" << false << QString();
    QTest::newRow("distance slider") << "CanvasSlider1"
                                     << "Focus distance in metres" << false << QString();
    // A result's name is its caption and the text shown, its units and signs in words.
    QTest::newRow("hyperfocal") << "Label16"
                                << "Hyperfocal distance: 18.52 metres" << true << QString();
    QTest::newRow("near limit") << "Label17"
                                << "Near limit of sharpness: 5.59 metres" << true << QString();
    QTest::newRow("far limit") << "Label18"
                               << "Far limit of sharpness: 14.08 metres" << true << QString();
    QTest::newRow("depth of field") << "Label19"
                                    << "Depth of field: 8.5 metres" << true << QString();
    QTest::newRow("depth in front") << "LabelEspaceAvant"
                                    << "Depth in front of the subject: 2.41 metres (28%)" << true << QString();
    QTest::newRow("equivalent") << "factorFocale"
                                << "24x36 equivalent focal length: about 50 millimetres" << true << QString();
    QTest::newRow("circle of confusion") << "Label12"
                                         << "Circle of confusion: 0.03 millimetres" << true << QString();
    // Their own caption is not said twice.
    QTest::newRow("crop factor") << "factorCrop"
                                 << "Crop factor: x1" << true << QString();
    // At 8 m with 50 mm, 24 mm × 8 / 50 = 3.84 and 36 mm × 8 / 50 = 5.76, the figures given here.
    QTest::newRow("real frame") << "Label_Cadre"
                                << "Real frame: 3.84 metres by 5.76 metres" << true << QString();
    // 2·atan(12/50) ≈ 27.0°, 2·atan(18/50) ≈ 39.6°, and 2·atan(21.63/50) ≈ 46.8° over the 43.27 mm
    // diagonal, the figures given here.
    QTest::newRow("angles") << "Label_Angle"
                            << "Angles of view: diagonal 46.8 degrees, vertical 27 degrees, horizontal 39.6 degrees"
                            << true << QString();
}

void TestMainWindow::accessibleNames()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(bool, textIsValue);
    // The start state: the first camera, 50 mm, f/4.5, focus at 8 m.
    w->PopupMenu1->setCurrentIndex(0);
    w->ComboBox2->setEditText(QStringLiteral("50"));
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
    focusAt(8);
    auto* widget = w->findChild<QWidget*>(object);
    QVERIFY(widget);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(a);
    // For a result, its name, its value and its text interface are checked; for other widgets, the
    // branch below checks the name instead.
    if (textIsValue) {
        // A result is spoken in full from its name; its text is the text shown.
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Value), label->text());
        QAccessibleTextInterface* text = a->textInterface();
        QVERIFY(text);
        // The text interface must give back the whole shown text, from its first character to its
        // last.
        QCOMPARE(text->text(0, text->characterCount()), label->text());
        // A result needs none of the checks below.
        return;
    }
    // Boxes and the slider carry their name as their accessibleName property.
    QCOMPARE(widget->accessibleName(), name);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // Some platforms name a box by its value and its caption through a label relation.
        const auto labels = a->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        // The text field that takes the keys carries the box's name, and its unit.
        if (QLineEdit* field = box->lineEdit()) {
            QAccessibleInterface* f = QAccessible::queryAccessibleInterface(field);
            QCOMPARE(f->text(QAccessible::Name), name);
            QTEST(f->text(QAccessible::Description), "unit");
        }
    } else {
        // Other controls, such as the distance slider, must expose the same name through their
        // interface.
        QCOMPARE(a->text(QAccessible::Name), name);
    }
}

void TestMainWindow::keysMoveFocusDistance_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("metres");
    // At 8 m, an arrow key moves 0.1 m, a page key 1 m, and Home and End reach the limits.
    QTest::newRow("Right") << int(Qt::Key_Right) << 8.1;
    QTest::newRow("Up") << int(Qt::Key_Up) << 8.1;
    QTest::newRow("Left") << int(Qt::Key_Left) << 7.9;
    QTest::newRow("Down") << int(Qt::Key_Down) << 7.9;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 9.0;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 7.0;
    QTest::newRow("Home: the slider's lower limit") << int(Qt::Key_Home) << 0.4;
    QTest::newRow("End") << int(Qt::Key_End) << 50.0;
}

void TestMainWindow::keysMoveFocusDistance()
{
    QFETCH(int, key);
    QFETCH(double, metres);
    focusAt(8.0);
    // Key codes are stored as int in the data, so each one is cast back to a key.
    QTest::keyClick(w->CanvasSlider1, Qt::Key(key));
    QCOMPARE(Module_engines.gDistance, metres);
    QCOMPARE(w->resultLabel(ResultLabel::Label22)->text(), ConvertUnits(metres));
    // As after a release of the mouse, the slider follows the distance again.
    QVERIFY(!w->slider_focus);
    // The slider exposes its value in metres, 0.4 to 50, not in its internal thousandths.
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(w->CanvasSlider1)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), metres);
    QCOMPARE(value->minimumValue().toDouble(), 0.4);
    QCOMPARE(value->maximumValue().toDouble(), 50.0);
}

void TestMainWindow::slidersGiveTheirValueAsShown_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<bool>("feet");
    QTest::addColumn<QString>("text");
    QTest::newRow("distance slider") << "CanvasSlider1" << false << "8.0 metres";
    QTest::newRow("distance slider in feet") << "CanvasSlider1" << true << "26.2 feet";
    QTest::newRow("aperture dial") << "CanvasAperture" << false << "f/4.5";
    QTest::newRow("zoom slider") << "SliderFocalRange" << false << "25 millimetres";
}

void TestMainWindow::slidersGiveTheirValueAsShown()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Builds against older Qt still run, and this check is skipped there.
    QSKIP("Qt passes object attributes on to assistive technology from 6.8 on");
#else
    QFETCH(QString, slider);
    QFETCH(bool, feet);
    // Sets up the first camera with a 24-70 range and the zoom slider at 25 mm.
    w->PopupMenu1->setCurrentIndex(0);
    w->ComboBox2->setEditText(QStringLiteral("24-70"));
    w->SliderFocalRange->setValue(25);
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
    // Runs even when a QTEST below fails and returns early, so metres and a 50 mm lens are always
    // restored for the tests that follow.
    const auto metresAgain = qScopeGuard([this] {
        setDistanceUnit(DistanceUnit::Metres);
        w->distanceUnitChanged();
        w->ComboBox2->setEditText(QStringLiteral("50"));
    });
    if (feet) {
        setDistanceUnit(DistanceUnit::Feet);
        w->distanceUnitChanged();
    }
    // Focus is set after the unit, so the distance slider's value text is in the chosen unit: 8 m
    // gives 26.2 feet.
    focusAt(8);
    // Orca reads a value from the "valuetext" attribute before it asks for the number.
    QAccessibleAttributesInterface* attributes =
        QAccessible::queryAccessibleInterface(w->findChild<QWidget*>(slider))->attributesInterface();
    QVERIFY(attributes);
    // The custom attributes come as a hash of names to strings, and valuetext is read from it.
    const auto custom = attributes->attributeValue(QAccessible::Attribute::Custom).value<QHash<QString, QString>>();
    QTEST(custom.value(QStringLiteral("valuetext")), "text");
#endif
}

void TestMainWindow::resultChangesAreSaid_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("focal");
    QTest::addColumn<bool>("feet");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said");
    const QList<int> right{Qt::Key_Right};
    // One Right key from 8 m: 8.1 m, and each limit said along with it.
    QTest::newRow("distance slider") << "CanvasSlider1"
                                     << "50" << false << right
                                     << "focus 8.1 metres, near 5.64 metres, far 14.4 metres, depth 8.76 metres";
    // A key held down: said once, for where it stopped.
    QTest::newRow("key repeat") << "CanvasSlider1"
                                << "50" << false << QList<int>(5, Qt::Key_Right)
                                << "focus 8.5 metres, near 5.83 metres, far 15.71 metres, depth 9.89 metres";
    // 8.1 m is 26.57 ft, said as 26.6 feet.
    QTest::newRow("feet") << "CanvasSlider1"
                          << "50" << true << right << "focus 26.6 feet, near 18.5 feet, far 47.2 feet, depth 28.7 feet";
    // One Right key opens the dial by 0.5: from f/4.5 to f/4.
    QTest::newRow("aperture dial") << "CanvasAperture"
                                   << "50" << false << right
                                   << "f/4, near 5.78 metres, far 12.99 metres, depth 7.21 metres";
    // From 24 mm on the 24-70 range, one Right key gives 25 mm.
    QTest::newRow("zoom slider") << "SliderFocalRange"
                                 << "24-70" << false << right
                                 << "25 millimetres, near 2.93 metres, far infinity, depth infinity";
}

void TestMainWindow::resultChangesAreSaid()
{
    QFETCH(QString, control);
    QFETCH(QString, focal);
    QFETCH(bool, feet);
    QFETCH(QList<int>, keys);
    w->PopupMenu1->setCurrentIndex(0);
    w->ComboBox2->setEditText(focal);
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
    // Puts metres back even if a check below fails first.
    const auto metresAgain = qScopeGuard([this] {
        setDistanceUnit(DistanceUnit::Metres);
        w->distanceUnitChanged();
    });
    if (feet) {
        setDistanceUnit(DistanceUnit::Feet);
        w->distanceUnitChanged();
    }
    focusAt(8);
    w->activateWindow();
    // The window must be active, or the key clicks would not reach the focused control.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* target = w->findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    // The notice is the widget whose shows are counted and whose name carries the said text.
    auto* notice = w->findChild<QWidget*>(QStringLiteral("ChangeNotice"));
    QVERIFY(notice);
    // Whatever the setting up said has been said before the keys.
    QTest::qWait(2 * 350);
    // Counts each show of the notice from here on, through an event filter.
    ShowCounter counter;
    notice->installEventFilter(&counter);
    for (int key : keys)
        QTest::keyClick(target, Qt::Key(key));
    // Polls until the notice has been shown once, since it does not show as soon as the keys
    // arrive.
    QTRY_COMPARE(counter.shows, 1);
    QTEST(notice->accessibleName(), "said");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(notice);
    // It must be exposed as a notification, with the said text as its name.
    QCOMPARE(a->role(), QAccessible::Notification);
    QCOMPARE(a->text(QAccessible::Name), notice->accessibleName());
    // Said once, after the last key.
    QTest::qWait(2 * 350);
    QCOMPARE(counter.shows, 1);
}

void TestMainWindow::keysTurnApertureDial_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // From f/5.6, arrows move the dial by 0.5, page keys by 2.0, and Home and End jump to f/0.6
    // and f/22.
    QTest::newRow("Right opens") << int(Qt::Key_Right) << "5.1";
    QTest::newRow("Up opens") << int(Qt::Key_Up) << "5.1";
    QTest::newRow("Left closes") << int(Qt::Key_Left) << "6.1";
    QTest::newRow("Down closes") << int(Qt::Key_Down) << "6.1";
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "3.6";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "7.6";
    QTest::newRow("Home: fully open") << int(Qt::Key_Home) << "0.6";
    QTest::newRow("End: fully closed") << int(Qt::Key_End) << "22";
}

void TestMainWindow::keysTurnApertureDial()
{
    QFETCH(int, key);
    w->ComboBox1->setEditText(QStringLiteral("5.6"));
    // The dial needs no focus here: the key click is sent straight to it.
    QTest::keyClick(w->CanvasAperture, Qt::Key(key));
    QTEST(w->ComboBox1->currentText(), "text");
    QCOMPARE(Module_engines.gOuverture, leadingValue(w->ComboBox1->currentText()));
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(w->CanvasAperture)->valueInterface();
    QVERIFY(value);
    // The dial's accessible value is the f-number itself.
    QCOMPARE(value->currentValue().toDouble(), Module_engines.gOuverture);
    // Assistive technology sets an f-number through the same drag.
    value->setCurrentValue(8.0);
    // A whole f-number is shown without decimals.
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("8"));
    // Puts the start aperture back for the tests that follow.
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
}

void TestMainWindow::keysAndAssistiveTechnologyClick()
{
    // A toggle: Space is a click, with its pass (the scene is drawn anew).
    auto checked = [](QWidget* t) { return QAccessible::queryAccessibleInterface(t)->state().checked; };
    QVERIFY(w->FlouEngine->isChecked() && checked(w->FlouEngine));
    // A new scene picture gets a new cache key, so a changed key shows the scene was drawn again.
    const qint64 scene = w->Canvas1->backdrop().cacheKey();
    QTest::keyClick(w->FlouEngine, Qt::Key_Space);
    QVERIFY(!w->FlouEngine->isChecked());
    QVERIFY(!checked(w->FlouEngine));
    QVERIFY(w->Canvas1->backdrop().cacheKey() != scene);
    // Toggling FlouEngine leaves Back3D checked.
    QVERIFY(w->Back3D->isChecked());
    // Assistive technology's toggle switches it as a click does, pass and all.
    const qint64 sceneOff = w->Canvas1->backdrop().cacheKey();
    QAccessible::queryAccessibleInterface(w->FlouEngine)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(w->FlouEngine->isChecked());
    QVERIFY(w->Canvas1->backdrop().cacheKey() != sceneOff);

    // The paging buttons: Enter and Space, and a press from assistive technology.
    QTest::keyClick(w->ButNext, Qt::Key_Return);
    QCOMPARE(w->PagePanelInfos->currentIndex(), 1);
    QTest::keyClick(w->ButPrevious, Qt::Key_Space);
    QCOMPARE(w->PagePanelInfos->currentIndex(), 0);
    QAccessibleInterface* next = QAccessible::queryAccessibleInterface(w->ButNext);
    QCOMPARE(next->role(), QAccessible::Button);
    // An assistive technology press on Next turns the page as a click would.
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w->PagePanelInfos->currentIndex(), 1);
    QTest::keyClick(w->ButPrevious, Qt::Key_Return);
    QCOMPARE(w->PagePanelInfos->currentIndex(), 0);

    // The hyperfocal link: Enter focuses there, as its click does.
    focusAt(8.0);
    QLabel* hyperfocal = w->resultLabel(ResultLabel::Label16);
    // The hyperfocal result is exposed as a link, which is why Return acts on it.
    QCOMPARE(QAccessible::queryAccessibleInterface(hyperfocal)->role(), QAccessible::Link);
    QTest::keyClick(hyperfocal, Qt::Key_Return);
    QCOMPARE(Module_engines.gDistance, Module_engines.gHyperfocale);
    QCOMPARE(w->resultLabel(ResultLabel::Label18)->text(), QStringLiteral("\u221E"));
}

void TestMainWindow::tabFollowsReadingOrder()
{
    // With a single focal length, the focal-range slider is disabled and cannot take a place in
    // the tab order.
    w->ComboBox2->setEditText(QStringLiteral("50")); // no zoom range: the focal-range slider is off
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // On the first page "Previous page" does nothing and is passed over.
    const QList<QWidget*> order = {w->PdCcolor,
                                   w->Back3D,
                                   w->BackGround,
                                   w->FlouEngine,
                                   w->dynamicflou,
                                   w->PopupMenu1,
                                   w->ComboBox2,
                                   w->ComboBox1,
                                   w->ButNext,
                                   w->CanvasAperture,
                                   w->CanvasSlider1,
                                   w->resultLabel(ResultLabel::Label22),
                                   w->resultLabel(ResultLabel::Label16)};
    // The tour starts at the first control with a tab focus reason.
    w->PdCcolor->setFocus(Qt::TabFocusReason);
    for (QWidget* expected : order) {
        QWidget* focused = QApplication::focusWidget();
        // The focus may land on a child of the expected widget, such as a box's line edit, which
        // also counts.
        QVERIFY2(
            focused == expected || expected->isAncestorOf(focused),
            qPrintable(QStringLiteral("%1 has the focus instead of %2")
                           .arg(focused ? focused->objectName() : QStringLiteral("nothing"), expected->objectName())));
        // Tab is sent to whatever holds the focus, so the window's own tab chain decides where it
        // goes next.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void TestMainWindow::menusByKeyboard()
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    MenuBar1* bar = MenuBar1::shared();
    // Returns the menu that is open, or null when none is.
    auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };

    // F10 opens the first menu.
    QTest::keyClick(w, Qt::Key_F10);
    QTRY_VERIFY(openMenu());
    QCOMPARE(openMenu(), bar->menu(QStringLiteral("FileMenu")));
    // The first Escape closes the menu. The second goes to the menu if one is still open, or else
    // to the bar, so that the bar is left too.
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTest::keyClick(openMenu() ? static_cast<QWidget*>(openMenu()) : bar, Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());

    // Alt+T opens Tools, whose title has no mnemonic; a first letter chooses the one item
    // that begins with it.
    QVERIFY(!distancesInFeet());
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(openMenu(), bar->menu(QStringLiteral("ToolsMenu")));
    // Read as a check box with its state while the menu shows.
    QAccessibleInterface* feet = QAccessible::queryAccessibleInterface(bar->DistancesInFeet());
    QVERIFY(feet);
    QCOMPARE(feet->role(), QAccessible::CheckBox);
    QCOMPARE(feet->text(QAccessible::Name), QStringLiteral("Distances in feet"));
    QVERIFY(feet->state().checkable);
    QVERIFY(!feet->state().checked);
    // Two items begin with D: the first is chosen by Return.
    QTest::keyClick(openMenu(), Qt::Key_D);
    QCOMPARE(openMenu()->activeAction(), bar->DistancesInFeet());
    QTest::keyClick(openMenu(), Qt::Key_Return);
    QTRY_VERIFY(!openMenu());
    QVERIFY(distancesInFeet());
    QVERIFY(feet->state().checked);
    // Triggered again to bring metres back.
    bar->DistancesInFeet()->trigger();
    QVERIFY(!distancesInFeet());

    // C moves between the two items that begin with it; G, the only one, is chosen at once.
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(openMenu());
    QMenu* tools = openMenu();
    QTest::keyClick(tools, Qt::Key_C);
    // The first C goes to the first item beginning with C, and the second C to the next such item.
    QCOMPARE(tools->activeAction()->text(), QStringLiteral("CoC Mode"));
    QTest::keyClick(tools, Qt::Key_C);
    QCOMPARE(tools->activeAction()->text(), QStringLiteral("CoC calculator..."));
    // Focus is set at 8 m just before G, so the jump to the hyperfocal distance can be seen.
    focusAt(8.0);
    QTest::keyClick(tools, Qt::Key_G);
    QTRY_VERIFY(!openMenu());
    QCOMPARE(Module_engines.gDistance, Module_engines.gHyperfocale);
}

void TestMainWindow::menuBarAndCocModes()
{
    // The window uses the shared menu bar, and the central widget keeps its size under it.
    QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(MenuBar1::shared()));
    QCOMPARE(w->centralWidget()->size(), QSize(892, 740));
    QMenu* modes = MenuBar1::shared()->cocModeSubmenu();
    // The CoC Mode submenu holds exactly three modes.
    QCOMPARE(modes->actions().size(), 3);

    // Choosing a mode from the submenu applies it to the window's camera.
    w->PopupMenu1->setCurrentIndex(0);
    // The first mode sets gCoC_type 0, and for the first camera it gives 0.03 mm, with its name as
    // the tip.
    modes->actions().at(0)->trigger();
    QCOMPARE(mainWindowState.gCoC_type, 0);
    QCOMPARE(w->Label12->text(), QStringLiteral("0.03mm"));
    QCOMPARE(w->Label12->toolTip(), QStringLiteral("Zeiss Formula"));
}

void TestMainWindow::calculatedCocInForce()
{
    w->PopupMenu1->setCurrentIndex(0);
    // Starts from the Zeiss mode with the first camera at 50 mm, f/4 and 8 m.
    MenuCoCtype_check(*w, kCocZeiss);
    w->ComboBox2->setEditText(QStringLiteral("50"));
    w->ComboBox1->setEditText(QStringLiteral("4"));
    focusAt(8.0);
    auto texts = [this] {
        return QStringList{w->Label12->text(), w->resultLabel(ResultLabel::Label16)->text(),
                           w->resultLabel(ResultLabel::Label17)->text(), w->resultLabel(ResultLabel::Label18)->text()};
    };
    const QStringList zeiss{"0.03mm", "20.83m", "5.78m", "12.99m"};
    QCOMPARE(texts(), zeiss);
    // Cleared, so only what the calculator causes is recorded below.
    recorder->events.clear();

    PopUpCOC& sheet = PopUpCOC::showSheet(*w);
    // The guarded pointer becomes null when the sheet is destroyed, which is waited for after
    // closing.
    QPointer<PopUpCOC> open = &sheet;
    // A frame refused in the calculator changes nothing in the window.
    sheet.TextField1->setText(QStringLiteral("0"));
    QTest::keyClick(sheet.TextField1, Qt::Key_Return);
    QCOMPARE(sheet.LabelReason->text(), QStringLiteral("The height must be a size above 0 mm."));
    // A refused frame gives exactly one beep and leaves the CoC and results as they were.
    QCOMPARE(recorder->events, QStringList{QStringLiteral("beep")});
    QCOMPARE(texts(), zeiss);
    QCOMPARE(Module_engines.gCoC, 0.03);

    // 18 x 24 mm: a 30 mm diagonal, so 0.0208 mm. The label, the hyperfocal distance and the
    // limits change together (by hand: H = 2500 / (4 x 0.0208044) / 1000 = 30.04 m, near
    // 6.32 m, far 10.90 m).
    sheet.TextField1->setText(QStringLiteral("18"));
    sheet.TextField2->setText(QStringLiteral("24"));
    QTest::keyClick(sheet.TextField2, Qt::Key_Return);
    const QStringList calculated{"0.02080444mm", "30.04m", "6.32m", "10.9m"};
    QCOMPARE(texts(), calculated);
    // An exact double comparison: the expected value is written as the same product the CoC is
    // expected to come from.
    QCOMPARE(Module_engines.gCoC, 30 * (1.0 / 1442));
    QCOMPARE(w->Label12->toolTip(), QStringLiteral("Calculated CoC"));
    QCOMPARE(sheet.TextField3->text(), QStringLiteral("0.02080444mm"));
    sheet.close();
    // Closing destroys the sheet, and the guarded pointer turns null once that happens.
    QTRY_VERIFY(!open);

    // The CoC Mode submenu names it, checked.
    MenuBar1* bar = MenuBar1::shared();
    auto submenuChecks = [bar] {
        // Brings the submenu's checks up to date before they are read.
        bar->EnableMenuItems();
        QStringList checked;
        for (QAction* item : bar->cocModeSubmenu()->actions())
            if (item->isVisible() && item->isChecked())
                checked << item->text();
        return checked;
    };
    QCOMPARE(submenuChecks(), QStringList{QStringLiteral("Calculated CoC (0.02080444mm)")});

    // Another camera keeps it, film without pixel data too.
    const int film = w->PopupMenu1->findText(QStringLiteral("135 film 24 x 36"));
    // The film profile is not the first item, so choosing it really changes the camera.
    QVERIFY(film > 0);
    w->PopupMenu1->setCurrentIndex(film);
    QCOMPARE(Module_engines.gCoC, 30 * (1.0 / 1442));
    QCOMPARE(texts(), calculated);
    QCOMPARE(submenuChecks(), QStringList{QStringLiteral("Calculated CoC (0.02080444mm)")});

    // Choosing a mode again returns to that mode's CoC for the camera; back at the first camera,
    // everything is as before.
    bar->cocModeSubmenu()->actions().at(kCocZeiss)->trigger();
    QCOMPARE(mainWindowState.gCoC_type, int(kCocZeiss));
    // The Zeiss CoC for the camera still chosen, the film profile, differs from the first camera's
    // 0.03 mm.
    QCOMPARE(w->Label12->text(), QStringLiteral("0.025mm"));
    QCOMPARE(submenuChecks(), QStringList{QStringLiteral("Zeiss Formula (default)")});
    w->PopupMenu1->setCurrentIndex(0);
    // Back at the first camera, all four texts are the Zeiss ones seen at the start.
    QCOMPARE(texts(), zeiss);

    // A 1 x 1 mm frame's CoC, among the longest texts, shows whole.
    w->useCalculatedCoC(std::hypot(1.0, 1.0) * (1.0 / 1442));
    QCOMPARE(w->Label12->text(), QStringLiteral("0.0009807306mm"));
    // The label's text must fit within its content width, so no digits are cut off.
    QVERIFY(w->Label12->fontMetrics().horizontalAdvance(w->Label12->text()) <= w->Label12->contentsRect().width());
    // Puts the Zeiss mode and f/4.5 back for the tests that follow.
    MenuCoCtype_check(*w, kCocZeiss);
    w->ComboBox1->setEditText(QStringLiteral("4.5"));
}

void TestMainWindow::quitAsksOnce()
{
    recorder->events.clear();
    // Answering no: the close beeps, asks, and leaves the window open without quitting.
    recorder->answerYes = false;
    w->close();
    QCOMPARE(recorder->events, (QStringList{"beep", "ask:Do you want really to quit ?"}));
    QVERIFY(w->isVisible());
    QVERIFY(!globals.gQuitNow);

    recorder->events.clear();
    recorder->answerYes = true;
    // Answering yes records "quit" after the question and sets the global quit flag.
    w->close();
    QCOMPARE(recorder->events, (QStringList{"beep", "ask:Do you want really to quit ?", "quit"}));
    QVERIFY(globals.gQuitNow);
    // Quitting closes the remaining windows: no second question.
    recorder->events.clear();
    // Once quitting has started, another close must not ask again.
    w->close();
    QVERIFY(!recorder->events.contains(QStringLiteral("ask:Do you want really to quit ?")));
}

// Creates the application object and runs every private slot of TestMainWindow in declaration
// order.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
