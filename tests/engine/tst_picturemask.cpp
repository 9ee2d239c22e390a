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
    void sameAsConvertingThrough_data();
    void sameAsConvertingThrough();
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

// The masked picture as Qt's conversions make it: the picture made straight, the mask made
// grey, the opacity replaced, the whole premultiplied again.
static QImage convertedThrough(const QImage& picture, const QImage& mask)
{
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const int g = x < grey.width() && y < grey.height() ? grey.constScanLine(y)[x] : 0;
            const QRgb px = straight.pixel(x, y);
            straight.setPixel(x, y, qRgba(qRed(px), qGreen(px), qBlue(px), 255 - g));
        }
    }
    return straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TestPictureMask::sameAsConvertingThrough_data()
{
    // Every channel value against every grey: column x holds the value x in each channel
    // (red rising, green falling, blue scattered), row y the grey y.
    QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
    QImage greys(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            picture.setPixel(x, y, qRgb(x, 255 - x, (x * 7) % 256));
            greys.setPixel(x, y, qRgb(y, y, y));
        }
    }
    QImage seeThrough = picture.convertToFormat(QImage::Format_ARGB32);
    seeThrough.setPixel(3, 4, qRgba(10, 20, 30, 128));
    QImage coloured = greys;
    coloured.setPixel(200, 100, qRgb(10, 200, 30));

    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("mask");
    QTest::newRow("opaque picture, mask of greys") << picture << greys;
    QTest::newRow("opaque picture, grey-level mask") << picture << greys.convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("opaque picture, mask with a colour") << picture << coloured;
    QTest::newRow("picture with a see-through pixel")
        << seeThrough.convertToFormat(QImage::Format_ARGB32_Premultiplied) << greys;
    QTest::newRow("straight picture") << seeThrough << greys;
    QTest::newRow("mask smaller than the picture") << picture << greys.copy(0, 0, 100, 50);
}

void TestPictureMask::sameAsConvertingThrough()
{
    QFETCH(QImage, picture);
    QFETCH(QImage, mask);
    const QImage masked = withMask(picture, mask);
    QCOMPARE(masked.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(masked, convertedThrough(picture, mask));
}

QTEST_GUILESS_MAIN(TestPictureMask)
#include "tst_picturemask.moc"
