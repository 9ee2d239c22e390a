#include "Assets.h"
#include "CustomCheckBox.h"
#include "DataFolder.h"
#include "Pictures.h"

#include <QTest>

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
        box->label = QStringLiteral("DoF coloured");
        box->value = value;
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

} // namespace

class TestCheckBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setResourcesFolderOverride(test::kAssets);
        QVERIFY(background_checkBox_03() && background_checkBox_Button_03());
    }

    void releaseTogglesWhereverThePointerIs_data();
    void releaseTogglesWhereverThePointerIs();
    void pressShowsTheMiddleKnobOnce();
    void aQuickClickEndsOnTheNewValue();
    void captionStaysOnOneLineWithin80Points();
};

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
    QCOMPARE(w.box->value, value); // nothing changes before the release
    QCOMPARE(w.actions, 0);
    QTest::mouseMove(w.box, releaseAt);
    QTest::mouseRelease(w.box, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(w.box->value, !value);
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

    // An owner's assignment shows at the next paint and raises nothing.
    w.box->value = true;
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
    w.box->label = QStringLiteral("Gradient effect on every edge of the blurred backdrop");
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
    QVERIFY2(ink.left() >= 50 && ink.right() < 50 + 80, qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY(ink.right() > 50 + 60); // shortened to fit, not cut to a stub
    QVERIFY2(ink.bottom() < 26, qPrintable(QString::number(ink.bottom()))); // one line only
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
