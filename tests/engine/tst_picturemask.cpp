// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMask.h"

#include <QTest>

using namespace tavlor;

class TestPictureMask : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void greyGivesOpacity_data();
    void greyGivesOpacity();
    void maskRoundTrip();
};

void TestPictureMask::greyGivesOpacity_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("alpha");
    QTest::newRow("black is opaque") << 0 << 255;
    QTest::newRow("white is transparent") << 255 << 0;
    QTest::newRow("mid grey") << 128 << 127;
    QTest::newRow("near white") << 254 << 1;
}

void TestPictureMask::greyGivesOpacity()
{
    QFETCH(int, grey);
    QFETCH(int, alpha);
    QImage picture = newOpaquePicture(QSize(3, 2));
    picture.setPixel(1, 1, qRgb(200, 100, 50));
    QImage mask = newMask(picture.size(), false);
    mask.setPixel(1, 1, qRgb(grey, grey, grey));
    const QImage masked = withMask(picture, mask);
    QCOMPARE(masked.format(), QImage::Format_ARGB32_Premultiplied);
    const QRgb px = masked.convertToFormat(QImage::Format_ARGB32).pixel(1, 1);
    QCOMPARE(qAlpha(px), alpha);
    if (alpha == 255) // the colour itself is kept, not darkened
        QCOMPARE(px, qRgb(200, 100, 50));
    QCOMPARE(qAlpha(masked.pixel(0, 0)), 255);
}

void TestPictureMask::maskRoundTrip()
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 77));
    const QImage mask = maskOf(picture);
    QCOMPARE(mask.format(), QImage::Format_Grayscale8);
    QCOMPARE(qGray(mask.pixel(2, 2)), 255 - 77);
    QCOMPARE(qAlpha(withMask(newOpaquePicture(QSize(4, 4)), mask).pixel(3, 3)), 77);
}

QTEST_GUILESS_MAIN(TestPictureMask)
#include "tst_picturemask.moc"
