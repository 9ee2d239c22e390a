// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasButton.h"

#include "Assets.h"
#include "Canvas.h"
#include "ControlAccessible.h"

#include <QKeyEvent>
#include <QPainter>

namespace tavlor {

CanvasButton::CanvasButton(QWidget* parent) : QAbstractButton(parent)
{
    installControlAccessibility();
    setFocusPolicy(Qt::TabFocus); // a click acts at once: it leaves the focus where it was
}

void CanvasButton::setPictures(Picture normal, Picture over, Picture down, Picture disabled)
{
    m_normal = normal;
    m_over = over;
    m_down = down;
    m_disabled = disabled;
    update();
}

// Picks the picture by state: disabled comes first, then pressed, then under the pointer, then
// normal. It hands back an empty image when that state has no picture or forScreen finds none. The
// static empty image gives the reference something lasting to point to.
const QImage& CanvasButton::backdrop() const
{
    static const QImage none;
    const Picture shown = !isEnabled() ? m_disabled : isDown() ? m_down : underMouse() ? m_over : m_normal;
    const QImage* picture = shown ? forScreen(shown(), devicePixelRatioF()) : nullptr;
    return picture ? *picture : none;
}

void CanvasButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const QImage& picture = backdrop(); !picture.isNull())
        painter.drawImage(QPoint(0, 0), picture); // at its logical size
    if (hasFocus())
        paintFocusIndicator(painter, QRectF(rect()));
}

void CanvasButton::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter clicks once per press; a held key's repeats go on to the base class instead.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CanvasButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // Repaints so backdrop, which reads underMouse at paint time, swaps in the picture for under
    // the pointer.
    update();
}

void CanvasButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

} // namespace tavlor
