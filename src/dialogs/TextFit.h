// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Languages.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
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

// A caption in a box of fixed size, where a translation's words may run longer than the box: where
// one does not fit, it is cut with an ellipsis and the whole text becomes the tooltip and, for a
// screen reader, the name. Without a translation the text is shown as it always was. For a
// single-line label.
inline void setFittedText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!translationInstalled())
        return;
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (metrics.horizontalAdvance(text) <= room)
        return;
    label->setText(metrics.elidedText(text, Qt::ElideRight, room));
    label->setToolTip(text);
    label->setAccessibleName(text);
}

// The same for a button or a check box: what its size hint asks beyond the text is its frame,
// its margins, its check mark.
inline void setFittedText(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    if (!translationInstalled() || button->sizeHint().width() <= button->width())
        return;
    const QFontMetrics metrics(button->font());
    const int room = button->width() - (button->sizeHint().width() - metrics.horizontalAdvance(text));
    button->setText(metrics.elidedText(text, Qt::ElideRight, std::max(room, 0)));
    button->setToolTip(text);
}

} // namespace tavlor
