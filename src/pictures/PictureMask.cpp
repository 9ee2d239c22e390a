// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMask.h"

#include <algorithm>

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

QImage withMask(const QImage& picture, const QImage& mask)
{
    // Work on straight (non-premultiplied) colour so that the new opacity does not darken it.
    QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    const int h = std::min(straight.height(), grey.height());
    const int w = std::min(straight.width(), grey.width());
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
    return straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace tavlor
