// SPDX-License-Identifier: GPL-3.0-or-later
// The bubble window's shape and placement, and the distance popup driven with real keys.
#include "ClassBubbleWindow.h"
#include "DataFolder.h"
#include "Dialogs.h"
#include "EngineState.h"
#include "PopUpFocal.h"
#include "RecordingFeedback.h"
#include "TestHost.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>

using namespace tavlor;

namespace {

// A bare bubble of the distance popup's size, with the popup's backdrop.
class Bubble final : public ClassBubbleWindow {
public:
    Bubble() { setFixedSize(184, 100); }
};

bool opaqueAt(const ClassBubbleWindow& bubble, QPoint at)
{
    const bool black = qGray(bubble.shapeMask().pixel(at)) < 128;
    const bool shown = qAlpha(bubble.shownImage().pixel(at)) > 128;
    const bool inWindow = bubble.mask().contains(at);
    if (black != shown || black != inWindow)
        qWarning() << "mask, image and window shape disagree at" << at << black << shown << inWindow;
    return black && shown && inWindow;
}

} // namespace

class TestBubble : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showAt_data();
    void showAt();
    void keyFilter_data();
    void keyFilter();
    void pasteIsFiltered_data();
    void pasteIsFiltered();
    void rangeCheck_data();
    void rangeCheck();
    void lowerLimitThenAccept_data();
    void lowerLimitThenAccept();
    void escapeAndDeactivationClose();
    void opensFilledAboveTheLabel();

private:
    TestHost* host = nullptr;
    Bubble* bubble = nullptr;
    PopUpFocal* popup = nullptr;
    RecordingFeedback* recorder = nullptr;

    void type(const QString& text)
    {
        popup->TextField1->clear();
        QTest::keyClicks(popup->TextField1, text);
    }
};

void TestBubble::initTestCase()
{
    setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    host = new TestHost;
    host->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window));
    bubble = new Bubble; // one bubble for every orientation: the shape is rebuilt each time
    popup = new PopUpFocal(*host, &host->window);
}

void TestBubble::cleanupTestCase()
{
    delete popup;
    delete bubble;
    delete host;
}

void TestBubble::init()
{
    resetEngineState();
    QLocale::setDefault(QLocale::c());
    recorder = new RecordingFeedback;
    host->calls.clear();
}

void TestBubble::cleanup()
{
    popup->hide();
    delete recorder;
    QLocale::setDefault(QLocale::c());
}

void TestBubble::showAt_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("arrow");

    // Host window at (100, 200); the label at (300, 400), 61 x 21; the bubble 184 x 100.
    QTest::newRow("0: right of the label") << 0 << QPoint(461, 560) << QPoint(4, 50);
    QTest::newRow("1: left of the label") << 1 << QPoint(216, 560) << QPoint(179, 50);
    QTest::newRow("2: below the label") << 2 << QPoint(338, 621) << QPoint(92, 4);
    QTest::newRow("3: above the label") << 3 << QPoint(338, 500) << QPoint(92, 95);
}

void TestBubble::showAt()
{
    QFETCH(int, orientation);
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, arrow);

    bubble->ShowAt(&host->window, host->label22, orientation);
    QVERIFY(!bubble->isVisible()); // the caller shows it
    bubble->show();
    QCOMPARE(bubble->orientationCode(), orientation);
    QCOMPARE(bubble->pos(), topLeft);
    QVERIFY(bubble->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Body opaque, corners and the 15-point band transparent, except for this arrow.
    QVERIFY(opaqueAt(*bubble, QPoint(92, 50)));
    QVERIFY(opaqueAt(*bubble, QPoint(20, 50)));
    QVERIFY(!opaqueAt(*bubble, QPoint(2, 2)));
    QVERIFY(!opaqueAt(*bubble, QPoint(181, 97)));
    const QPoint arrows[] = {QPoint(4, 50), QPoint(179, 50), QPoint(92, 4), QPoint(92, 95)};
    for (const QPoint& tip : arrows)
        QCOMPARE(opaqueAt(*bubble, tip), tip == arrow);
    // The arrow narrows to its tip.
    const QPoint across = orientation < 2 ? QPoint(0, 8) : QPoint(8, 0);
    QVERIFY(!opaqueAt(*bubble, arrow + across) && !opaqueAt(*bubble, arrow - across));
    bubble->hide();
}

void TestBubble::keyFilter_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits and point") << "C"
                                      << "12.5"
                                      << "12.5";
    QTest::newRow("letters dropped") << "C"
                                     << "a1b2c.d5e"
                                     << "12.5";
    QTest::newRow("minus, comma, blank dropped") << "C"
                                                 << "-1,2 5"
                                                 << "125";
    QTest::newRow("two points reach the field") << "C"
                                                << "1.2.3"
                                                << "1.2.3";
    // Where the comma is the decimal separator it is typed as one; the point still is one.
    QTest::newRow("comma locale: minus, blank dropped") << "fr_FR"
                                                        << "-1,2 5"
                                                        << "1,25";
    QTest::newRow("comma locale: point") << "de_DE"
                                         << "12.5"
                                         << "12.5";
}

void TestBubble::keyFilter()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    QLocale::setDefault(QLocale(locale));
    popup->show();
    type(typed);
    QCOMPARE(popup->TextField1->text(), shown);

    // Backspace and delete edit; tab and the arrows are dropped (the cursor stays at the end).
    QTest::keyClick(popup->TextField1, Qt::Key_Left);
    QTest::keyClick(popup->TextField1, Qt::Key_Tab);
    QTest::keyClick(popup->TextField1, Qt::Key_Backspace);
    QCOMPARE(popup->TextField1->text(), shown.chopped(1));
    popup->TextField1->setCursorPosition(0);
    QTest::keyClick(popup->TextField1, Qt::Key_Delete);
    QCOMPARE(popup->TextField1->text(), shown.chopped(1).mid(1));
    QVERIFY(recorder->events.isEmpty());
    QVERIFY(popup->isVisible());
}

void TestBubble::pasteIsFiltered_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters and a sign") << "C"
                                        << "abc-9"
                                        << "19";
    QTest::newRow("a distance with its unit") << "C"
                                              << "12.5 m"
                                              << "112.5";
    QTest::newRow("nothing usable") << "C"
                                    << "abc"
                                    << "1";
    QTest::newRow("a comma") << "C"
                             << "2,5"
                             << "125";
    QTest::newRow("comma locale: a comma") << "fr_FR"
                                           << "2,5 m"
                                           << "12,5";
}

void TestBubble::pasteIsFiltered()
{
    QFETCH(QString, locale);
    QFETCH(QString, pasted);
    QLocale::setDefault(QLocale(locale));
    popup->show();
    type(QStringLiteral("1"));
    // Pasting from the clipboard, the way the context menu's Paste does.
    QApplication::clipboard()->setText(pasted);
    popup->TextField1->paste();
    QTEST(popup->TextField1->text(), "shown");
    // A middle click pastes the selection; the selection carries the same text here.
    if (QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->setText(pasted, QClipboard::Selection);
        type(QStringLiteral("1"));
        QTest::mouseClick(popup->TextField1, Qt::MiddleButton, {}, QPoint(70, 10));
        QTEST(popup->TextField1->text(), "shown");
    }
}

void TestBubble::rangeCheck_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("distance"); // 8 when refused
    QTest::addColumn<QString>("shown");

    for (const char* locale : {"en_US", "fr_FR"}) {
        const QString l = QString::fromLatin1(locale);
        const bool comma = l == QLatin1String("fr_FR");
        const QString lowest = comma ? QStringLiteral("0,4") : QStringLiteral("0.4");
        QTest::addRow("%s below", locale) << l << "0.3" << int(Qt::Key_Return) << 8.0 << lowest;
        QTest::addRow("%s above", locale) << l << "60" << int(Qt::Key_Return) << 8.0 << "50";
        QTest::addRow("%s empty", locale) << l << "" << int(Qt::Key_Return) << 8.0 << lowest;
        QTest::addRow("%s lower limit", locale) << l << "0.4" << int(Qt::Key_Return) << 0.4 << "0.4";
        QTest::addRow("%s upper limit", locale) << l << "50" << int(Qt::Key_Enter) << 50.0 << "50";
        QTest::addRow("%s inside", locale) << l << "12.5" << int(Qt::Key_Enter) << 12.5 << "12.5";
    }
    // The comma is the decimal separator only where the locale says so; elsewhere it is dropped.
    QTest::newRow("en_US comma") << "en_US"
                                 << "12,5" << int(Qt::Key_Return) << 8.0 << "50";
    QTest::newRow("fr_FR comma") << "fr_FR"
                                 << "12,5" << int(Qt::Key_Return) << 12.5 << "12,5";
    QTest::newRow("fr_FR comma below") << "fr_FR"
                                       << "0,3" << int(Qt::Key_Return) << 8.0 << "0,4";
}

void TestBubble::rangeCheck()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(double, distance);
    QFETCH(QString, shown);
    const bool accepted = distance != 8.0;

    QLocale::setDefault(QLocale(locale));
    Module_engines.gDistance = 8;
    popup->show();
    type(typed);
    QTest::keyClick(popup->TextField1, Qt::Key(key));

    QCOMPARE(popup->TextField1->text(), shown);
    QCOMPARE(popup->isVisible(), !accepted);
    QCOMPARE(recorder->events, accepted ? QStringList{} : QStringList{QStringLiteral("beep")});
    QCOMPARE(Module_engines.gDistance, distance);
    QCOMPARE(host->calls, accepted ? QStringList{QStringLiteral("distance:%1").arg(distance)} : QStringList{});
}

void TestBubble::lowerLimitThenAccept_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lowest");
    QTest::newRow("point") << "en_GB"
                           << "0.4";
    QTest::newRow("comma") << "de_DE"
                           << "0,4";
}

void TestBubble::lowerLimitThenAccept()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    popup->show();
    type(QStringLiteral("0.25"));
    QTest::keyClick(popup->TextField1, Qt::Key_Return);
    QTEST(popup->TextField1->text(), "lowest");
    QVERIFY(popup->isVisible());
    QTest::keyClick(popup->TextField1, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(Module_engines.gDistance, 0.4);
    QCOMPARE(recorder->events, QStringList{QStringLiteral("beep")});
}

void TestBubble::escapeAndDeactivationClose()
{
    Module_engines.gDistance = 8;
    popup->show();
    type(QStringLiteral("20"));
    QTest::keyClick(popup->TextField1, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());

    // Another window becoming active closes the popup. (The popup is modal: only a window of its
    // own may take the focus inside this application, as another application's would.)
    popup->prepare();
    popup->show();
    popup->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(popup));
    type(QStringLiteral("20"));
    QWidget other(popup, Qt::Window);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(!popup->isVisible());

    QCOMPARE(Module_engines.gDistance, 8.0);
    QVERIFY(host->calls.isEmpty());
    QVERIFY(recorder->events.isEmpty());
}

void TestBubble::opensFilledAboveTheLabel()
{
    Module_engines.gDistance = 12.345;
    QString seen;
    QPoint where;
    // Runs while the popup shows: looks, then accepts what is shown.
    QTimer::singleShot(0, [&] {
        PopUpFocal* shown = qobject_cast<PopUpFocal*>(QApplication::activePopupWidget());
        if (!shown)
            return;
        seen = shown->TextField1->text();
        where = shown->pos();
        QTest::keyClick(shown->TextField1, Qt::Key_Return);
    });
    openDistancePopup(*host);

    QCOMPARE(seen, QStringLiteral("12.345"));
    QCOMPARE(where, QPoint(338, 500)); // bottom edge on the label's top, centred over it
    QCOMPARE(host->calls, QStringList{QStringLiteral("distance:12.345")});
}

QTEST_MAIN(TestBubble)
#include "tst_bubble.moc"
