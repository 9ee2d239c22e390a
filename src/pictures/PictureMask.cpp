// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMask.h"

#include "PictureOps.h"

#include <algorithm>
#include <array>

namespace tavlor {

QImage newOpaquePicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0xFFFFFFFFu);
    return picture;
}

QImage newMask(QSize size, bool transparent)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(transparent ? 255u : 0u);
    return mask;
}

QImage maskOf(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = static_cast<uchar>(255 - qAlpha(in[x]));
    }
    return mask;
}

namespace {

// What converting each grey to Grayscale8 gives. The conversion goes through a colour transform
// at every pixel; a mask of greys needs it once per grey.
const std::array<uchar, 256>& greyLevels()
{
    static const std::array<uchar, 256> levels = [] {
        QImage greys(256, 1, QImage::Format_RGB32);
        for (int v = 0; v < 256; ++v)
            greys.setPixel(v, 0, qRgb(v, v, v));
        const QImage converted = greys.convertToFormat(QImage::Format_Grayscale8);
        std::array<uchar, 256> out{};
        std::copy_n(converted.constScanLine(0), 256, out.begin());
        return out;
    }();
    return levels;
}

// The mask as Grayscale8, as converting it gives it.
QImage greyMask(const QImage& mask)
{
    if (mask.format() != QImage::Format_RGB32)
        return mask.convertToFormat(QImage::Format_Grayscale8);
    const std::array<uchar, 256>& levels = greyLevels();
    QImage grey(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            const int red = qRed(in[x]);
            if (red != qGreen(in[x]) || red != qBlue(in[x]))
                return mask.convertToFormat(QImage::Format_Grayscale8); // a colour, not a grey
            out[x] = levels[static_cast<std::size_t>(red)];
        }
    }
    return grey;
}

bool opaque(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        if (!pictures::opaqueRow(picture, y))
            return false;
    }
    return true;
}

} // namespace

void setMask(QImage& picture, const QImage& mask)
{
    const QImage grey = greyMask(mask);
    const int h = std::min(picture.height(), grey.height());
    const int w = std::min(picture.width(), grey.width());
    if (picture.format() == QImage::Format_ARGB32_Premultiplied && opaque(picture)) {
        // An opaque picture's colour is its straight colour: each pixel needs only its new
        // opacity, premultiplied as converting to premultiplied does.
        for (int y = 0; y < h; ++y) {
            auto* px = reinterpret_cast<QRgb*>(picture.scanLine(y));
            const uchar* g = grey.constScanLine(y);
            for (int x = 0; x < w; ++x)
                px[x] = qPremultiply((px[x] & 0x00FFFFFFu) | (static_cast<QRgb>(255 - g[x]) << 24));
        }
        return;
    }
    // Work on straight (non-premultiplied) colour so that the new opacity does not darken it.
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<QRgb*>(straight.scanLine(y));
        const uchar* g = grey.constScanLine(y);
        for (int x = 0; x < w; ++x)
            px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), 255 - g[x]);
    }
    for (int y = 0; y < straight.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = (y < h ? w : 0); x < straight.width(); ++x)
            px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), 255);
    }
    picture = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage withMask(const QImage& picture, const QImage& mask)
{
    QImage masked = picture;
    setMask(masked, mask);
    return masked;
}

} // namespace tavlor
