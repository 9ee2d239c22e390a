// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shaping.h"

#include "PictureMask.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

namespace tavlor {

namespace {

// Platforms whose windows are always composited, so per-pixel alpha shows as such.
bool platformComposites()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("wayland") || name == QLatin1String("cocoa") || name == QLatin1String("windows");
}

// A bitmap copy of a picture at the given size (no alpha of its own).
QImage bitmapCopy(const QImage& picture, QSize size)
{
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    if (copy.size() != size)
        copy = copy.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return copy;
}

} // namespace

int makeWindowTransparent(QWidget& window)
{
    // Changing the flags of a shown window hides it: only the first call changes anything.
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint))
        window.setWindowFlag(Qt::FramelessWindowHint, true);
    if (platformComposites() && !window.testAttribute(Qt::WA_TranslucentBackground))
        window.setAttribute(Qt::WA_TranslucentBackground, true);
    // setMask is part of every widget platform; the shape itself comes with clipWindowTo.
    return 1;
}

QImage shapedImage(const QImage& picture, const QImage& mask, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage grey =
        mask.isNull() ? newMask(size, false) : bitmapCopy(mask, size).convertToFormat(QImage::Format_Grayscale8);
    return withMask(bitmapCopy(picture, size), grey);
}

void clipWindowTo(QWidget& window, const QImage& image)
{
    if (image.isNull())
        return;
    // Pixels at least half opaque belong to the window.
    window.setMask(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither)));
}

void paintShaped(QPainter& painter, const QWidget& window, const QImage& image)
{
    if (image.isNull())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(window.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(window.rect(), image);
}

} // namespace tavlor
