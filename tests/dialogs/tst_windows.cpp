// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and About box with its timer, the CoC calculator, the preferences window and the
// donation sheet.
#include "DataFolder.h"
#include "EngineState.h"
#include "PopUpCOC.h"
#include "RecordingFeedback.h"
#include "SplashWindow.h"
#include "TestHost.h"
#include "WindowPaypal.h"
#include "WindowPrefs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace tavlor;

namespace {

// Lets deferred deletions run, so a closed window's shared pointer reads null.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A click in the middle of the splash, inside its shape.
void clickSplash(SplashWindow* splash) { QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(283, 125)); }

// Fires Timer1 through its own connection, without waiting four seconds.
void fireSoon(SplashWindow* splash) { splash->Timer1->start(1); }

} // namespace

// TestWindows drives every window against one TestHost made once for the whole run. Each test
// starts from a reset engine state, a fresh RecordingFeedback and an emptied host call list, so it
// sees only the effects it caused itself.
class TestWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void versionText_data();
    void versionText();
    void splashLooks();
    void startupSplashTimesOut();
    void clickClosesStartupSplash();
    void aboutAfterTimeoutStaysUntilClicked_data();
    void aboutAfterTimeoutStaysUntilClicked();
    void aboutAfterClickTimesOut();

    void calculator_data();
    void calculator();
    void calculatorRefusals_data();
    void calculatorRefusals();

    void preferencesPages();
    void preferencesClose_data();
    void preferencesClose();

    void donationMessageFits_data();
    void donationMessageFits();
    void donation_data();
    void donation();

private:
    // Created in initTestCase and kept for every test; the sheets and the preferences window are
    // parented to its window, and the CoC sheet reports the new CoC through its calls list.
    TestHost* host = nullptr;
    // Replaced for each test in init and deleted in cleanup; the tests compare its events with
    // entries such as "beep", "message:…" and "url:…".
    RecordingFeedback* recorder = nullptr;
};

void TestWindows::initTestCase()
{
    // Resources resolve from the test data folder given by the build, before the host or any
    // splash is made.
    setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    host = new TestHost;
    host->window.show();
    // The sheets below are attached to this window, so it is shown and exposed once before any
    // test runs.
    QVERIFY(QTest::qWaitForWindowExposed(&host->window));
}

void TestWindows::init()
{
    // Among other state, resetEngineState sets appState.gSplashscreen_first back to true; the
    // splash tests read and change that flag.
    resetEngineState();
    recorder = new RecordingFeedback;
    host->calls.clear();
}

void TestWindows::cleanup()
{
    // A splash that a test left only hidden, as aboutAfterClickTimesOut does, is closed here.
    // Closing defers its deletion, and flushDeletes runs that deletion, so the check below finds
    // no instance and the next test starts without one.
    if (SplashWindow* splash = SplashWindow::instance())
        splash->close();
    flushDeletes();
    QVERIFY(!SplashWindow::instance());
    delete recorder;
}

// The stage number picks the suffix: 0 "dev", 1 "a", 2 "b", 3 "r". Any other stage, such as 9,
// adds nothing, so the build number 3 follows the patch number 2 directly, as "1.0.23".
void TestWindows::versionText_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");
    QTest::newRow("development") << 0 << "v. 1.0.2dev3";
    QTest::newRow("alpha") << 1 << "v. 1.0.2a3";
    QTest::newRow("beta") << 2 << "v. 1.0.2b3";
    QTest::newRow("final") << 3 << "v. 1.0.2r3";
    QTest::newRow("unknown stage") << 9 << "v. 1.0.23";
}

void TestWindows::versionText()
{
    QFETCH(int, stage);
    QFETCH(QString, text);
    QCOMPARE(tavlor::versionText(1, 0, 2, stage, 3), text);
    // stageCode maps a letter back to a stage: "b" gives 2, as in the beta row, and "f" gives 3,
    // the stage whose text shows "r".
    QCOMPARE(stageCode(QStringLiteral("b")), 2);
    QCOMPARE(stageCode(QStringLiteral("f")), 3);
}

void TestWindows::splashLooks()
{
    SplashWindow::showAtStartup();
    SplashWindow* splash = SplashWindow::instance();
    QVERIFY(splash && splash->isVisible());
    // The fixed 567 x 250 size puts its centre at (283, 125), the point that clickSplash and the
    // mask check use.
    QCOMPARE(splash->size(), QSize(567, 250));
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!splash->isModal());
    // The version label shows the same text as applicationVersionText; the author label shows
    // shortVersionString without its first character.
    QCOMPARE(splash->version->text(), applicationVersionText());
    QVERIFY(splash->version->text().startsWith(QStringLiteral("v. 1.")));
    QCOMPARE(splash->author->text(), shortVersionString().mid(1));
    // Shaped by the mask picture: the middle is shown, not everything is.
    QVERIFY(!splash->shownImage().isNull());
    QVERIFY(splash->mask().contains(QPoint(283, 125)));
    // The mask must hold the centre but must not equal the whole rectangle, which proves the mask
    // picture cut something away.
    QVERIFY(splash->mask() != QRegion(splash->rect()));
    QVERIFY(recorder->events.isEmpty()); // shaping works here: no "Requires Mac OS X!"
}

void TestWindows::startupSplashTimesOut()
{
    SplashWindow::showAtStartup();
    // The QPointer turns null once the window is deleted, which is how this test tells a closed
    // splash from a hidden one.
    QPointer<SplashWindow> splash = SplashWindow::instance();
    QVERIFY(splash->active);
    QVERIFY(splash->Timer1->isActive());
    QVERIFY(splash->Timer1->isSingleShot());
    // A single 4000 ms shot: the four seconds that fireSoon skips.
    QCOMPARE(splash->Timer1->interval(), 4000);

    // Before the time-out, activating the main window leaves the splash alone.
    SplashWindow::mainWindowActivated();
    QVERIFY(splash && splash->isVisible());

    // Calling start(1) on the running timer restarts it with a 1 ms interval. Its time-out slot
    // then runs through its own connection on a later event-loop pass, which QTRY_VERIFY provides
    // while it polls.
    fireSoon(splash);
    QTRY_VERIFY(!splash->isVisible());
    // The time-out clears gSplashscreen_first; the About tests below depend on that flag.
    QVERIFY(!appState.gSplashscreen_first);
    QVERIFY(splash->active); // hidden, not closed

    // Once the time-out has fired, the same activation that was ignored before now closes the
    // splash, and its deletion waits for flushDeletes.
    SplashWindow::mainWindowActivated();
    flushDeletes();
    QVERIFY(!splash);
    SplashWindow::mainWindowActivated(); // and it does not come back
    QVERIFY(!SplashWindow::instance());
}

void TestWindows::clickClosesStartupSplash()
{
    SplashWindow::showAtStartup();
    QPointer<SplashWindow> splash = SplashWindow::instance();
    // A click before the time-out closes the splash and stops Timer1, and it leaves the startup
    // flag untouched.
    clickSplash(splash);
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->active);
    QVERIFY(!splash->Timer1->isActive());
    QVERIFY(appState.gSplashscreen_first); // it never timed out
    flushDeletes();
    QVERIFY(!splash);
}

void TestWindows::aboutAfterTimeoutStaysUntilClicked_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("a click") << false;
    QTest::newRow("Escape") << true; // a keyboard user is not held in the modal box
}

// showAbout shows the box modally and does not return until it closes. The checks and the
// dismissal therefore run from a zero-delay single shot, which fires inside that modal loop.
void TestWindows::aboutAfterTimeoutStaysUntilClicked()
{
    QFETCH(bool, escape);
    // A false flag stands for a startup splash that has already timed out; in that case the About
    // box shows without its timer and waits for the user.
    appState.gSplashscreen_first = false;
    bool keyClosedIt = false;
    bool timerWasOff = false;
    bool wasModal = false;
    // Capturing by reference works here because the lambda runs, and finishes, before showAbout
    // returns.
    QTimer::singleShot(0, [&] {
        SplashWindow* splash = SplashWindow::instance();
        timerWasOff = splash && !splash->Timer1->isActive();
        wasModal = splash && splash->isModal() && splash->isVisible();
        if (escape) {
            QTest::keyClick(splash, Qt::Key_Escape);
            keyClosedIt = !splash->isVisible();
            if (!keyClosedIt)
                clickSplash(splash); // so that the modal showing ends and the failure shows
        } else {
            clickSplash(splash);
        }
    });
    SplashWindow::showAbout(); // returns once the click or the key closed it
    QVERIFY(timerWasOff);
    QVERIFY(wasModal);
    // Only the Escape row needs keyClosedIt; the click row never sets it.
    QVERIFY(!escape || keyClosedIt);
    QVERIFY(!appState.gSplashscreen_first);
    flushDeletes();
    QVERIFY(!SplashWindow::instance()); // closed, not merely hidden
}

// The opposite order: a click dismissed the startup splash before its time-out, so
// gSplashscreen_first is still true and the About box starts the 4000 ms timer.
void TestWindows::aboutAfterClickTimesOut()
{
    SplashWindow::showAtStartup();
    clickSplash(SplashWindow::instance());
    flushDeletes();
    QVERIFY(appState.gSplashscreen_first);

    bool timerRan = false;
    QTimer::singleShot(0, [&] {
        SplashWindow* splash = SplashWindow::instance();
        // The timer must already be running with its full interval when the box appears, before
        // fireSoon shortens it.
        timerRan = splash && splash->Timer1->isActive() && splash->Timer1->interval() == 4000;
        if (splash)
            fireSoon(splash);
    });
    SplashWindow::showAbout(); // returns when the time-out hides it
    QVERIFY(timerRan);
    QVERIFY(!appState.gSplashscreen_first);
    // The time-out hides the box and does not close it, so the instance outlives the test body;
    // cleanup closes it.
    QVERIFY(SplashWindow::instance() && !SplashWindow::instance()->isVisible());
}

// The expected CoC is the frame diagonal divided by 1442. For 24 x 36 mm the diagonal is about
// 43.267 mm, which gives about 0.0300046 mm; with 36.5 mm the diagonal is about 43.684 mm, which
// gives about 0.0302937 mm.
void TestWindows::calculator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<double>("coc");
    QTest::addColumn<QString>("shown");

    const double fullFrame = std::hypot(24.0, 36.0) * (1.0 / 1442);
    QTest::newRow("initial 24 x 36") << "C"
                                     << "24"
                                     << "36" << fullFrame << "0.03000459mm";
    // Only the leading number of an entry counts: "24mm" reads as 24 and " 36,5" reads as 36 in
    // the C locale, so this row gives the same CoC as a plain 24 x 36 frame.
    QTest::newRow("leading numbers") << "C"
                                     << "24mm"
                                     << " 36,5" << fullFrame << "0.03000459mm";
    // In fr_FR the comma is the decimal separator, so "36,5" reads as 36.5, and the result is
    // shown with a comma as well.
    QTest::newRow("comma locale, comma") << "fr_FR"
                                         << "24"
                                         << "36,5" << std::hypot(24.0, 36.5) * (1.0 / 1442) << "0,0302937mm";
    // In de_DE the point form "36.5" reads as the same 36.5, while the result is still shown with
    // the locale's comma.
    QTest::newRow("comma locale, point") << "de_DE"
                                         << "24"
                                         << "36.5" << std::hypot(24.0, 36.5) * (1.0 / 1442) << "0,0302937mm";
}

void TestWindows::calculator()
{
    QFETCH(QString, locale);
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(double, coc);
    QFETCH(QString, shown);
    // This row's locale is used for both the parsing and the display, and it is set back to C at
    // the end.
    QLocale::setDefault(QLocale(locale));

    PopUpCOC& sheet = PopUpCOC::showSheet(*host);
    QCOMPARE(sheet.windowModality(), Qt::WindowModal);
    QCOMPARE(sheet.TextField1->text(), QStringLiteral("24")); // every showing starts afresh
    QCOMPARE(sheet.TextField2->text(), QStringLiteral("36"));
    QVERIFY(sheet.TextField3->text().isEmpty());
    sheet.TextField1->clear();
    QTest::keyClicks(sheet.TextField1, height);
    sheet.TextField2->clear();
    QTest::keyClicks(sheet.TextField2, width);
    QTest::keyClick(sheet.TextField2, Qt::Key_Return); // the default button

    // The host is handed the CoC to put in force.
    QCOMPARE(host->calls, QStringList{QStringLiteral("coc:%1").arg(coc, 0, 'g', 17)});
    QCOMPARE(sheet.TextField3->text(), shown);
    QVERIFY(sheet.LabelReason->text().isEmpty());
    QVERIFY(recorder->events.isEmpty());
    QVERIFY(sheet.isVisible());
    // The entries are millimetres, as the result is.
    for (const char* unit : {"Label5", "Label6"})
        QCOMPARE(sheet.findChild<QLabel*>(QLatin1String(unit))->text(), QStringLiteral("mm"));

    // The sheet is deleted after Close, not just hidden; QTRY_VERIFY waits until the deferred
    // deletion empties the pointer.
    QPointer<PopUpCOC> open = &sheet;
    QTest::mouseClick(sheet.PushButton2, Qt::LeftButton); // "Close"
    QTRY_VERIFY(!open);
    QLocale::setDefault(QLocale::c());
}

// Each row gives what was typed, the reason shown and the field that takes the focus. The height
// is checked before the width, so "both zero" blames the height. Text that is not a number gets
// the same reason as zero, while "1e999" counts as too large.
void TestWindows::calculatorRefusals_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("faulty"); // the field given the focus

    const QString h = QStringLiteral("TextField1");
    const QString w = QStringLiteral("TextField2");
    QTest::newRow("empty height") << ""
                                  << "36"
                                  << "Enter the frame's height." << h;
    QTest::newRow("blank width") << "24"
                                 << "  "
                                 << "Enter the frame's width." << w;
    QTest::newRow("zero height") << "0"
                                 << "36"
                                 << "The height must be a size above 0 mm." << h;
    QTest::newRow("negative width") << "24"
                                    << "-36"
                                    << "The width must be a size above 0 mm." << w;
    QTest::newRow("not a number") << "abc"
                                  << "36"
                                  << "The height must be a size above 0 mm." << h;
    QTest::newRow("both zero") << "0"
                               << "0"
                               << "The height must be a size above 0 mm." << h;
    QTest::newRow("infinite width") << "24"
                                    << "1e999"
                                    << "The width is too large." << w;
    // Each side, 1.5e308, is a finite double, but their diagonal of about 2.12e308 exceeds the
    // largest double (about 1.8e308). The refusal therefore comes from the diagonal, and the focus
    // goes to the height.
    QTest::newRow("diagonal overflows") << "1.5e308"
                                        << "1.5e308"
                                        << "This frame is too large to give a CoC." << h;
    // The sides are tiny subnormal doubles; their diagonal divided by 1442 falls below the
    // smallest double and becomes zero, so the sheet reports the frame as too small.
    QTest::newRow("CoC underflows") << "1e-323"
                                    << "1e-323"
                                    << "This frame is too small to give a CoC." << h;
}

void TestWindows::calculatorRefusals()
{
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QString, faulty);

    PopUpCOC& sheet = PopUpCOC::showSheet(*host);
    sheet.TextField1->setText(height);
    sheet.TextField2->setText(width);
    // Return in the width field triggers the default button, the same one that is clicked below.
    QTest::keyClick(sheet.TextField2, Qt::Key_Return);

    // Refused in the sheet, with its reason; nothing reaches the main window.
    QTEST(sheet.LabelReason->text(), "reason");
    QVERIFY(sheet.LabelReason->isVisible());
    // Each refusal makes exactly one beep and no other feedback event.
    QCOMPARE(recorder->events, QStringList{QStringLiteral("beep")});
    QVERIFY(host->calls.isEmpty());
    QVERIFY(sheet.TextField3->text().isEmpty());
    QCOMPARE(sheet.focusWidget()->objectName(), faulty);
    QVERIFY(sheet.isVisible());

    // A frame that gives a CoC afterwards clears the reason.
    sheet.TextField1->setText(QStringLiteral("24"));
    sheet.TextField2->setText(QStringLiteral("36"));
    // Clicking PushButton1 runs the same calculation that Return did, and one accepted frame gives
    // exactly one host call.
    QTest::mouseClick(sheet.PushButton1, Qt::LeftButton);
    QVERIFY(sheet.LabelReason->text().isEmpty());
    QCOMPARE(host->calls.size(), 1);
    sheet.close();
}

// The toolbar has three items but the panel has only two pages; each page is recognised by which
// widgets are visible: CheckBox1 on page 0, Listbox1 and PushButton1 on page 1.
void TestWindows::preferencesPages()
{
    WindowPrefs prefs(&host->window);
    prefs.show();
    // The test clicks the button that the toolbar made for the action, the way a user would.
    auto click = [&prefs](QAction* item) {
        QTest::mouseClick(prefs.ToolbarPrefs1->widgetForAction(item), Qt::LeftButton);
    };
    const QList<QAction*> items = prefs.ToolbarPrefs1->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[2]->text(), QStringLiteral("Lens"));
    QCOMPARE(prefs.PagePanel1->count(), 2);
    QCOMPARE(prefs.PagePanel1->currentIndex(), 0);
    QVERIFY(prefs.CheckBox1->isVisible() && !prefs.PushButton1->isVisible());

    click(prefs.ToolbarPrefs1->ToolItem_CameraList);
    QCOMPARE(prefs.PagePanel1->currentIndex(), 1);
    // In this setup the camera list starts empty.
    QVERIFY(prefs.Listbox1->isVisible() && prefs.Listbox1->count() == 0);
    QVERIFY(prefs.PushButton1->isVisible() && !prefs.CheckBox1->isVisible());

    // "Lens" asks for a page the panel lacks: the panel keeps working as before.
    click(prefs.ToolbarPrefs1->ToolItem_lens);
    QCOMPARE(prefs.PagePanel1->count(), 2);
    QCOMPARE(prefs.PagePanel1->currentIndex(), 1);
    QVERIFY(prefs.Listbox1->isVisible());
    click(prefs.ToolbarPrefs1->ToolItem_general);
    QCOMPARE(prefs.PagePanel1->currentIndex(), 0);
    // On the initial values, CheckBox1 is checked and CheckBox3 is not; preferencesClose relies on
    // the first of these.
    QVERIFY(prefs.CheckBox1->isVisible() && prefs.CheckBox1->isChecked() && !prefs.CheckBox3->isChecked());
}

void TestWindows::preferencesClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Save") << "Save";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
}

// Each way of closing runs after CheckBox1 has been unchecked in the open window; showModal
// blocks, so the zero-delay shot does the work inside its loop.
void TestWindows::preferencesClose()
{
    QFETCH(QString, how);
    bool closed = false;
    QTimer::singleShot(0, [&] {
        // The test holds no pointer to the window, so it finds it as the active modal widget; if
        // there is none, closed stays false and the check below fails.
        auto* prefs = qobject_cast<WindowPrefs*>(QApplication::activeModalWidget());
        if (!prefs)
            return;
        prefs->CheckBox1->setChecked(false);
        if (how == QLatin1String("Escape"))
            QTest::keyClick(prefs, Qt::Key_Escape);
        else
            QTest::mouseClick(how == QLatin1String("Save") ? prefs->PushButton2 : prefs->PushButton3, Qt::LeftButton);
        closed = true;
    });
    WindowPrefs::showModal(&host->window);
    QVERIFY(closed);
    // None of the three ways of closing calls into the host.
    QVERIFY(host->calls.isEmpty());

    // The next showing starts from the initial values again.
    bool soundOn = false;
    // This holds for the Save row as well: the unchecked box does not carry over to the next
    // showing.
    QTimer::singleShot(0, [&] {
        auto* prefs = qobject_cast<WindowPrefs*>(QApplication::activeModalWidget());
        soundOn = prefs && prefs->CheckBox1->isChecked();
        if (prefs)
            prefs->close();
    });
    WindowPrefs::showModal(&host->window);
    QVERIFY(soundOn);
}

void TestWindows::donationMessageFits_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::newRow("Helvetica, as laid out") << "Helvetica" << 13;
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << 13;
    QTest::newRow("a serif face") << "Liberation Serif" << 13;
    QTest::newRow("a larger face") << "DejaVu Sans" << 16;
}

// Each row changes the application font; the label's box stays the same size, so only the space
// the text needs can grow.
void TestWindows::donationMessageFits()
{
    // All seven lines of the message inside the label's box, in whatever face the platform gives.
    QFETCH(QString, face);
    QFETCH(int, pixels);
    // The application font is saved here and put back at the end, so later tests lay out in the
    // font they had before.
    const QFont previous = QApplication::font();
    QFont font(face);
    font.setPixelSize(pixels);
    QApplication::setFont(font);
    QPointer<WindowPaypal> sheet = &WindowPaypal::showSheet(&host->window);
    const QLabel* message = sheet->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(message->size(), QSize(397, 118));
    // boundingRect with the label's own rectangle and alignment flags measures the room the text
    // needs when it is laid out the way the label lays it out.
    const QRect needed =
        message->fontMetrics().boundingRect(message->rect(), int(message->alignment()), message->text());
    // On failure, the message prints the height the text needed.
    QVERIFY2(needed.height() <= message->height(), qPrintable(QString::number(needed.height())));
    QVERIFY(needed.width() <= message->width());
    sheet->close();
    QTRY_VERIFY(!sheet);
    QApplication::setFont(previous);
}

// Return and "Donate…" open the donation address, while Cancel and Escape open nothing; in every
// case the sheet is closed and deleted.
void TestWindows::donation_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("Donate...") << "Donate" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Escape") << "Escape" << false;
}

void TestWindows::donation()
{
    QFETCH(QString, how);
    QFETCH(bool, opens);

    QPointer<WindowPaypal> sheet = &WindowPaypal::showSheet(&host->window);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->parentWidget(), &host->window);
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    // The message has seven lines split at newline characters, the same lines whose fit
    // donationMessageFits checks.
    QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("Label1"))->text().split(QLatin1Char('\n')).size(), 7);

    if (how == QLatin1String("Return"))
        QTest::keyClick(sheet, Qt::Key_Return);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(sheet, Qt::Key_Escape);
    else
        QTest::mouseClick(how == QLatin1String("Donate") ? sheet->PushButton1 : sheet->PushButton2, Qt::LeftButton);

    QTRY_VERIFY(!sheet);
    const QString address = QStringLiteral(TAVLOR_DONATION_URL);
    QVERIFY(address.startsWith(QStringLiteral("https://")));
    // Opening the address shows up as a single "url:" event; when nothing opens, there is no event
    // at all.
    QCOMPARE(recorder->events, opens ? QStringList{QStringLiteral("url:") + address} : QStringList{});
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
