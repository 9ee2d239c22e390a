#include "Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavlor {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
}

void Canvas::setBackdrop(const QImage& picture)
{
    // The same picture again (a pass that found nothing changed hands out what it handed out
    // before) needs no paint.
    if (picture.cacheKey() == m_backdrop.cacheKey() && picture.isNull() == m_backdrop.isNull())
        return;
    m_backdrop = picture;
    update();
}

bool Canvas::handleMouseDown(QPoint pos)
{
    return mouseDown ? mouseDown(pos) : false;
}

void Canvas::handleMouseDrag(QPoint pos)
{
    if (mouseDrag)
        mouseDrag(pos);
}

void Canvas::handleMouseUp(QPoint pos)
{
    if (mouseUp)
        mouseUp(pos);
}

void Canvas::paintOver(QPainter&) {}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawImage(QPoint(0, 0), m_backdrop); // at its logical size
    paintOver(painter);
    if (hasFocus())
        paintFocus(painter);
}

void Canvas::paintFocus(QPainter& painter) { paintFocusIndicator(painter, QRectF(rect())); }

void paintFocusIndicator(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kFocusColour), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
    painter.restore();
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A new press starts afresh, also when the release of the last one never came (the grab
    // was lost to a modal window, say).
    m_pressTaken = handleMouseDown(event->position().toPoint());
    // Not taken: let the parent have the press; the drags that follow are ignored below and
    // reach the parent as well.
    event->setAccepted(m_pressTaken);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressTaken) {
        event->ignore();
        return;
    }
    handleMouseDrag(event->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressTaken || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressTaken = false;
    handleMouseUp(event->position().toPoint());
}

void Canvas::enterEvent(QEnterEvent*)
{
    if (mouseEnter)
        mouseEnter();
}

void Canvas::leaveEvent(QEvent*)
{
    if (mouseExit)
        mouseExit();
}

} // namespace tavlor
