// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its secondary windows as a Wayland compositor (weston) sees them: what the
// title bar's Maximize does, where the popups land, whose windows the splash and the About box
// are. A protocol error ends the process, so a test that goes on has survived it.
#include "../mainwindow/OpenedWindow.h"

#include "Dialogs.h"
#include "PopUpCOC.h"
#include "PopUpFocal.h"
#include "RecordingFeedback.h"
#include "SplashWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace tavlor;

class TestWayland : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void maximizeAndBack();
    void calculatorAndMessageBoxMaximize();
    void distancePopupLandsOverTheValue();
    void splashWaitsThenCentresOverTheWindow();
    void aboutBoxBelongsToTheWindow();
    void cameraListFitsTheScreen();

private:
    MainWindow* w = nullptr;
    RecordingFeedback* recorder = nullptr;

    // What the title bar's Maximize button does, then its Restore: the window must take the
    // compositor's size and come back to its own.
    static void maximizeThenRestore(QWidget& window)
    {
        const QSize normal = window.size();
        QWindow* handle = window.windowHandle();
        QVERIFY(handle);
        handle->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY(window.isMaximized());
        QTRY_VERIFY(window.width() > normal.width() && window.height() > normal.height());
        handle->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!window.isMaximized());
        QTRY_COMPARE(window.size(), normal);
        // Fixed again: no size but its own.
        QCOMPARE(window.minimumSize(), normal);
        QCOMPARE(window.maximumSize(), normal);
    }
};

void TestWayland::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"), "run this under a Wayland compositor");
    recorder = new RecordingFeedback;
    w = openMainWindowForTest();
    QVERIFY(w);
}

void TestWayland::cleanupTestCase()
{
    delete w;
    delete recorder;
}

void TestWayland::maximizeAndBack()
{
    maximizeThenRestore(*w);
    // And once more: the second time round works as the first.
    maximizeThenRestore(*w);
    QCOMPARE(w->centralWidget()->size(), QSize(892, 740));
}

void TestWayland::calculatorAndMessageBoxMaximize()
{
    PopUpCOC& calculator = PopUpCOC::showSheet(*w);
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    maximizeThenRestore(calculator);
    calculator.close();

    // A message box fixes its size only as it shows.
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Do you want really to quit ?"),
                    QMessageBox::Yes | QMessageBox::No, w);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    maximizeThenRestore(box);
}

void TestWayland::distancePopupLandsOverTheValue()
{
    QWidget* label = w->focusDistanceLabel();
    QRect seen;
    QWindow* parentSeen = nullptr;
    bool shaped = false;
    QString typed;
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<PopUpFocal*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QTRY_VERIFY(popup->windowHandle() && popup->windowHandle()->isExposed());
        seen = popup->geometry();
        parentSeen = popup->windowHandle()->transientParent();
        shaped = !popup->mask().isEmpty();
        popup->TextField1->setText(QStringLiteral("12.5"));
        typed = popup->TextField1->text();
        QTest::keyClick(popup->TextField1, Qt::Key_Return);
    });
    openDistancePopup(*w);

    QCOMPARE(parentSeen, w->windowHandle());
    QVERIFY(shaped);
    // Its bottom edge on the label's top, centred over it, in the window's own coordinates.
    const QPoint labelTop = label->mapToGlobal(QPoint(label->width() / 2, 0));
    QCOMPARE(seen.bottom() + 1, labelTop.y());
    QVERIFY(qAbs(seen.center().x() - labelTop.x()) <= 1);
    QCOMPARE(typed, QStringLiteral("12.5"));
    QCOMPARE(Module_engines.gDistance, 12.5);
}

void TestWayland::splashWaitsThenCentresOverTheWindow()
{
    // Before the main window is on screen the splash cannot be placed: it waits for it.
    SplashWindow::showAtStartup();
    QPointer<SplashWindow> splash = SplashWindow::instance();
    QVERIFY(splash);
    QVERIFY(!splash->isVisible());
    SplashWindow::mainWindowShown(*w);
    QTRY_VERIFY(splash->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->windowHandle()->transientParent(), w->windowHandle());
    QVERIFY((splash->geometry().center() - w->frameGeometry().center()).manhattanLength() <= 2);
    splash->close();
    QTRY_VERIFY(!splash);
}

void TestWayland::aboutBoxBelongsToTheWindow()
{
    QWindow* parentSeen = nullptr;
    QPoint centreSeen;
    QTimer::singleShot(0, [&] {
        SplashWindow* about = SplashWindow::instance();
        if (!about)
            return;
        QTRY_VERIFY(about->windowHandle() && about->windowHandle()->isExposed());
        parentSeen = about->windowHandle()->transientParent();
        centreSeen = about->geometry().center();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    SplashWindow::showAbout(w); // returns once Escape closed it
    QCOMPARE(parentSeen, w->windowHandle());
    QVERIFY((centreSeen - w->frameGeometry().center()).manhattanLength() <= 2);
}

void TestWayland::cameraListFitsTheScreen()
{
    w->PopupMenu1->showPopup();
    QWidget* list = w->PopupMenu1->view()->window();
    QTRY_VERIFY(list->isVisible());
    // A drop-down list of a few rows under the box, not every row as tall as the screen.
    QVERIFY(list->height() < w->screen()->availableGeometry().height() / 2);
    QVERIFY(list->geometry().top() >= w->PopupMenu1->mapToGlobal(QPoint(0, 0)).y());
    w->PopupMenu1->hidePopup();
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
