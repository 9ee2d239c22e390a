// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"
#include "Pictures.h"

#include <QMouseEvent>
#include <QTest>

using namespace tavlor;

namespace {

// The window the canvas sits in: it records what reaches it, as an owner's window would see
// presses and drags that the canvas leaves alone.
class Parent : public QWidget {
public:
    QList<QPoint> presses;
    QList<QPoint> moves;

protected:
    void mousePressEvent(QMouseEvent* e) override { presses << e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override { moves << e->position().toPoint(); }
    void mouseReleaseEvent(QMouseEvent*) override {}
};

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dragsAndReleaseFollowOnlyATakenPress_data();
    void dragsAndReleaseFollowOnlyATakenPress();
    void reportsEnterAndExit();
    void paintsBackdropAtItsLogicalSize();
    void repaintsOnlyForAnotherPicture();
};

void TestCanvas::dragsAndReleaseFollowOnlyATakenPress_data()
{
    QTest::addColumn<bool>("take");
    QTest::newRow("taken") << true;
    QTest::newRow("left to the parent") << false;
}

void TestCanvas::dragsAndReleaseFollowOnlyATakenPress()
{
    QFETCH(bool, take);
    Parent window;
    window.resize(300, 200);
    Canvas canvas(&window);
    canvas.setGeometry(10, 10, 100, 50);
    QList<QPoint> downs, drags, ups;
    canvas.mouseDown = [&](QPoint p) {
        downs << p;
        return take;
    };
    canvas.mouseDrag = [&](QPoint p) { drags << p; };
    canvas.mouseUp = [&](QPoint p) { ups << p; };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QCOMPARE(canvas.pressTaken(), take);
    // The platform keeps sending to the pressed widget, also beyond its edges.
    QTest::mouseMove(&canvas, QPoint(20, 7));
    QTest::mouseMove(&canvas, QPoint(200, 150));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(200, 150));

    QCOMPARE(downs, QList<QPoint>{QPoint(5, 6)});
    if (take) {
        QCOMPARE(drags, (QList<QPoint>{QPoint(20, 7), QPoint(200, 150)}));
        QCOMPARE(ups, QList<QPoint>{QPoint(200, 150)});
        QVERIFY(window.presses.isEmpty());
        QVERIFY(window.moves.isEmpty());
    } else {
        QVERIFY(drags.isEmpty());
        QVERIFY(ups.isEmpty());
        QCOMPARE(window.presses, QList<QPoint>{QPoint(15, 16)});
        QCOMPARE(window.moves.size(), 2);
    }
    QVERIFY(!canvas.pressTaken());

    // The next press is asked again, whatever the last answer was.
    take = !take;
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(canvas.pressTaken(), take);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(1, 1));
}

void TestCanvas::reportsEnterAndExit()
{
    QWidget window;
    window.resize(300, 200);
    Canvas canvas(&window);
    canvas.setGeometry(10, 10, 100, 50);
    QStringList seen;
    canvas.mouseEnter = [&] { seen << QStringLiteral("enter"); };
    canvas.mouseExit = [&] { seen << QStringLiteral("exit"); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(&window, QPoint(200, 150));
    QTest::mouseMove(&window, QPoint(50, 30));
    QTRY_COMPARE(seen, QStringList{QStringLiteral("enter")});
    QTest::mouseMove(&window, QPoint(200, 150));
    QTRY_COMPARE(seen, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
}

void TestCanvas::paintsBackdropAtItsLogicalSize()
{
    QWidget window;
    Canvas canvas(&window);
    canvas.resize(40, 40);
    QCOMPARE(test::shotOf(canvas).pixelColor(5, 5).alpha(), 0); // no backdrop, nothing drawn

    // A double-resolution picture of 40 x 40 pixels covers 20 x 20 points.
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    picture.setDevicePixelRatio(2);
    canvas.setBackdrop(picture);
    const QImage shot = test::shotOf(canvas);
    QCOMPARE(shot.pixelColor(19, 19), QColor(Qt::red));
    QVERIFY(shot.pixelColor(21, 5) != QColor(Qt::red));
    QVERIFY(shot.pixelColor(5, 21) != QColor(Qt::red));

    canvas.setBackdrop(QImage());
    QCOMPARE(test::shotOf(canvas).pixelColor(5, 5).alpha(), 0);
}

// A pass that changed nothing hands the canvas its own picture again: no paint follows. A
// picture with other pixels, even in the same memory, is painted.
void TestCanvas::repaintsOnlyForAnotherPicture()
{
    Canvas canvas;
    canvas.resize(20, 10);
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    canvas.setBackdrop(picture);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCoreApplication::processEvents();
    PaintCounter counter;
    canvas.installEventFilter(&counter);

    canvas.setBackdrop(picture);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    picture.fill(Qt::blue); // the canvas shares the pixels until this write
    canvas.setBackdrop(picture);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    canvas.setBackdrop(QImage());
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 2);
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
