// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdlib>

// Pictures of a denser screen compared with the same picture at one device pixel per window
// pixel.

// Mean absolute difference of the channels (premultiplied) once the dense picture is brought
// to the plain one's size: small when the geometry in window units is the same.
inline double meanDifference(const QImage& dense, const QImage& plain)
{
    const QImage a = dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = plain.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * b.width() * b.height());
}

// Detail finer than a window pixel: steps of more than `step` in premultiplied green (and in
// alpha, with `alsoAlpha`) between the two device pixels across the middle of a 2 x 2 block. A
// picture drawn at one device pixel per window pixel and scaled up has none with nearest
// scaling and few with smooth scaling, which halves every edge.
inline int sharpSteps(const QImage& picture, int step = 100, bool alsoAlpha = false)
{
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x + 1 < p.width(); x += 2) {
            const QRgb a = p.pixel(x, y);
            const QRgb b = p.pixel(x + 1, y);
            const bool green = std::abs(qGreen(a) - qGreen(b)) > step;
            const bool alpha = alsoAlpha && std::abs(qAlpha(a) - qAlpha(b)) > step;
            n += green || alpha ? 1 : 0;
        }
    return n;
}
