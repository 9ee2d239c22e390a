// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QImage>

class QPainter;
class QWidget;

namespace tavlor {

// Shaped windows: a frameless top-level that shows only the opaque part of a picture. The
// shape is set with QWidget::setMask, which every windowing system honours (X11 without a
// compositor included); where the platform composites, the window's background is made
// translucent as well so that soft edges blend.

// Makes `window` ready to show a shape. Returns a non-zero handle on success, 0 when the
// platform cannot shape windows.
int makeWindowTransparent(QWidget& window);

// The shown image: `picture` with `mask` as its transparency (black shown, white transparent),
// both taken at `size`. A null picture gives a null image.
QImage shapedImage(const QImage& picture, const QImage& mask, QSize size);

// Limits `window` to the opaque part of `image` (the window's own size).
void clipWindowTo(QWidget& window, const QImage& image);

// Clears the window's area to transparent and draws `image` over it; nothing when null.
void paintShaped(QPainter& painter, const QWidget& window, const QImage& image);

// The text shown, before quitting, when a window cannot be shaped.
inline QString shapingUnavailableText() { return QCoreApplication::translate("Shaping", "Requires Mac OS X!"); }

} // namespace tavlor
