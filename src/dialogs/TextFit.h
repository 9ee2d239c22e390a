// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <functional>

namespace tavlor {

// `font` made a pixel smaller at a time, down to `smallest` pixels, until `fits` answers true
// for its metrics: a text laid out for one face that another face's sizes would cut. A font
// sized in points is first given the pixel size it has.
inline QFont shrunkToFit(QFont font, int smallest, const std::function<bool(const QFontMetrics&)>& fits)
{
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    while (font.pixelSize() > smallest && !fits(QFontMetrics(font)))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace tavlor
