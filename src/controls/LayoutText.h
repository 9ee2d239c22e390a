// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tavlor {

// Texts at the layout's sizes. A layout size is a point of a 72-dpi screen, that is a pixel:
// sizes are set in pixels so that every text fits the box it was laid out in, whatever the
// screen's density. A size of 0 keeps the application font's size.
void setLayoutText(QWidget* widget, int size, bool bold, const QColor& colour);

// A label at its place in its parent, with its text style.
QLabel* layoutLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text, int size, bool bold,
                    const QColor& colour, Qt::Alignment align);

} // namespace tavlor
