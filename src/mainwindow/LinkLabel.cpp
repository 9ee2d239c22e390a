// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkLabel.h"

#include "Canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace tavlor {

LinkLabel::LinkLabel(QWidget* parent) : ResultValueLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // a click acts at once: it leaves the focus where it was
    setColour(kNormal);
}

void LinkLabel::showColour() { setColour(hovered_ || hasFocus() ? kHover : kNormal); }

void LinkLabel::setColour(QRgb colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    showColour();
    ResultValueLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    hovered_ = false;
    showColour();
    ResultValueLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        ResultValueLabel::mousePressEvent(event);
        return;
    }
    pressTaken_ = mouseDown && mouseDown();
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressTaken_) {
        pressTaken_ = false;
        if (mouseUp)
            mouseUp();
    }
    event->accept();
}

void LinkLabel::click()
{
    if (mouseDown && mouseDown() && mouseUp)
        mouseUp();
}

bool LinkLabel::keyClicks(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Repeats while the key is held count for nothing, as a held mouse button's.
    if (!event->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress) {
            pressTaken_ = mouseDown && mouseDown();
        } else if (pressTaken_) {
            pressTaken_ = false;
            if (mouseUp)
                mouseUp();
        }
    }
    event->accept();
    return true;
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (!keyClicks(event))
        ResultValueLabel::keyPressEvent(event);
}

void LinkLabel::keyReleaseEvent(QKeyEvent* event)
{
    if (!keyClicks(event))
        ResultValueLabel::keyReleaseEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    ResultValueLabel::focusInEvent(event);
    showColour();
}

void LinkLabel::focusOutEvent(QFocusEvent* event)
{
    ResultValueLabel::focusOutEvent(event);
    showColour();
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    // The text drawn as a label without a text document draws it. A label that takes the
    // keyboard focus keeps its text in a document, which it lays out afresh at every new text
    // (several times over, for its size and then for its paint): at each movement of a drag
    // that cost more than the scene's labels together. The document is left to the keys and
    // the mouse it is there for; the text comes out in the same pixels without it.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
    // The focused link is underlined in its orange: an outline would not fit the label's
    // height around a text of this size.
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), this->text());
    const double y = std::min(contentsRect().top() + fontMetrics().ascent() + 2.0, height() - 1.0);
    painter.setPen(QPen(QColor::fromRgba(kFocusColour), 1.5));
    painter.drawLine(QPointF(text.left(), y), QPointF(text.right(), y));
}

} // namespace tavlor
