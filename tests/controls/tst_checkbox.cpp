// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "CustomCheckBox.h"
#include "DataFolder.h"
#include "Pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace tavlor;

namespace {

// A toggle as the main window places them, in a window with room around it.
struct Window {
    QWidget window;
    CustomCheckBox* box = new CustomCheckBox(&window);
    int actions = 0;

    explicit Window(bool value)
    {
        window.resize(300, 120);
        box->setGeometry(56, 35, 131, 26);
        box->setText(QStringLiteral("DoF coloured"));
        box->setChecked(value); // before the action: the start is no switch
        box->action = [this] { ++actions; };
        // Alone in its window it would take the keyboard focus, and the focus outline would
        // lie over the knob these tests look for.
        box->setFocusPolicy(Qt::NoFocus);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// Where the knob is drawn: 0 (on), 18 (off), 9 (half-way while pressed), or -1.
int knobAt(const QImage& shot)
{
    const QImage* knob = background_checkBox_Button_03();
    for (int x : {0, 9, 18})
        if (test::drawnAt(shot, *knob, QPoint(x, 0)))
            return x;
    return -1;
}

// A sound server that takes every connection and never answers: a listening Unix socket whose
// connections are accepted and never read. It stays open until the process ends, so that the
// program also leaves while a call to it is still waiting.
class StalledSoundServer {
public:
    bool listen(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        return m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(m_fd, 64) == 0;
    }
    // Takes the connections waiting; how many it has taken so far.
    int acceptWaiting()
    {
        while (::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK) >= 0)
            ++m_accepted;
        return m_accepted;
    }

private:
    int m_fd = -1;
    int m_accepted = 0;
};

} // namespace

class TestCheckBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setResourcesFolderOverride(test::kAssets);
        QVERIFY(background_checkBox_03() && background_checkBox_Button_03());
    }

    // First of all: the sound server is chosen when the click is first played.
    void aStalledSoundServerNeverHoldsTheWindow();
    void releaseTogglesWhereverThePointerIs_data();
    void releaseTogglesWhereverThePointerIs();
    void pressShowsTheMiddleKnobOnce();
    void aQuickClickEndsOnTheNewValue();
    void captionStaysOnOneLineWithin80Points();
};

void TestCheckBox::aStalledSoundServerNeverHoldsTheWindow()
{
    // Every later test clicks against the same server, and the program ends with the server's
    // connections still unanswered.
    static QTemporaryDir folder;
    static StalledSoundServer server;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("pulse"));
    QVERIFY(server.listen(socket));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));

    Window w(true);
    QVERIFY(w.show());
    for (int click = 1; click <= 3; ++click) {
        // The click and a round through the event loop: a hang is many seconds, a click is none.
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(10, 10));
        bool answered = false;
        QTimer::singleShot(0, w.box, [&answered] { answered = true; });
        QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 2000));
        QVERIFY2(elapsed.elapsed() < 2000,
                 qPrintable(QStringLiteral("click %1 took %2 ms").arg(click).arg(elapsed.elapsed())));
        QCOMPARE(w.box->isChecked(), click % 2 == 0);
        QCOMPARE(w.actions, click);
    }
    // The clicks did reach the server, so the window answered while a call to it was waiting.
    QTRY_VERIFY_WITH_TIMEOUT(server.acceptWaiting() > 0, 10000);
}

void TestCheckBox::releaseTogglesWhereverThePointerIs_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("on, released on it") << true << QPoint(10, 10);
    QTest::newRow("off, released on it") << false << QPoint(10, 10);
    QTest::newRow("on, released far off") << true << QPoint(220, 70);
    QTest::newRow("off, released left of the window") << false << QPoint(-100, -30);
}

void TestCheckBox::releaseTogglesWhereverThePointerIs()
{
    QFETCH(bool, value);
    QFETCH(QPoint, releaseAt);
    Window w(value);
    QVERIFY(w.show());
    QTest::mousePress(w.box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(w.box->isChecked(), value); // nothing changes before the release
    QCOMPARE(w.actions, 0);
    QTest::mouseMove(w.box, releaseAt);
    QTest::mouseRelease(w.box, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(w.box->isChecked(), !value);
    QCOMPARE(w.actions, 1);
    QCoreApplication::processEvents();
    QCOMPARE(knobAt(test::shotOf(*w.box)), value ? 18 : 0);
}

void TestCheckBox::pressShowsTheMiddleKnobOnce()
{
    Window w(true);
    QVERIFY(w.show());
    QCoreApplication::processEvents();
    QCOMPARE(knobAt(test::shotOf(*w.box)), 0);

    QTest::mousePress(w.box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(knobAt(test::shotOf(*w.box)), 9);
    QCOMPARE(knobAt(test::shotOf(*w.box)), 0); // the next paint shows the value again
    QTest::mouseRelease(w.box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(knobAt(test::shotOf(*w.box)), 18);

    // An owner's quiet assignment shows at the next paint and raises nothing.
    {
        const QSignalBlocker quiet(w.box);
        w.box->setChecked(true);
    }
    QCOMPARE(knobAt(test::shotOf(*w.box)), 0);
    QCOMPARE(w.actions, 1);
    w.box->currentaction();
    QCOMPARE(w.actions, 2);
}

void TestCheckBox::aQuickClickEndsOnTheNewValue()
{
    // Press and release before any paint: the half-way knob was never due, and must not be
    // what the switch is left showing.
    Window w(true);
    QVERIFY(w.show());
    QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(knobAt(test::shotOf(*w.box)), 18);
    QCOMPARE(knobAt(test::shotOf(*w.box)), 18);
}

void TestCheckBox::captionStaysOnOneLineWithin80Points()
{
    Window w(true);
    w.box->setGeometry(20, 20, 280, 60); // room to spill, right and below
    w.box->setText(QStringLiteral("Gradient effect on every edge of the blurred backdrop"));
    QVERIFY(w.show());
    const QImage shot = test::shotOf(*w.box);
    // The track is 40 x 20: the caption starts at 50 and its baseline is at 14.
    const QColor grey(0x71, 0x71, 0x71);
    QVERIFY(shot.pixelColor(40, 11) == grey && shot.pixelColor(47, 11) == grey); // the joining line
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 48; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).alpha() > 0)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 50 && ink.right() < 50 + 80,
             qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY(ink.right() > 50 + 60);                                         // shortened to fit, not cut to a stub
    QVERIFY2(ink.bottom() < 26, qPrintable(QString::number(ink.bottom()))); // one line only
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
