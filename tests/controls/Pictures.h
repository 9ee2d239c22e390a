// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace tavlor::test {

inline const QString kAssets = QStringLiteral(TAVLOR_SOURCE_DIR "/resources/assets");

// What the widget paints, on a transparent picture: no window background underneath.
inline QImage shotOf(QWidget& widget)
{
    QImage shot(widget.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    widget.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    return shot;
}

// True when every fully opaque pixel of `sprite` shows unchanged in `shot` with the sprite's
// top-left corner at `at`: the sprite was drawn there and nothing covers it.
inline bool drawnAt(const QImage& shot, const QImage& sprite, QPoint at)
{
    const QImage s = sprite.convertToFormat(QImage::Format_ARGB32);
    const QImage t = shot.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const QRgb p = s.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            ++opaque;
            const QPoint q = at + QPoint(x, y);
            if (!t.rect().contains(q) || (t.pixel(q) | 0xFF000000u) != p)
                return false;
        }
    return opaque > 0;
}

} // namespace tavlor::test
