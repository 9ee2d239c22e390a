// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include "PictureOps.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace tavlor {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

bool replacePicture(QImage& shown, const QImage& picture)
{
    if (picture.cacheKey() == shown.cacheKey() && picture.isNull() == shown.isNull())
        return false;
    shown = picture;
    return true;
}

void Canvas::setBackdrop(const QImage& picture)
{
    if (replacePicture(m_backdrop, picture))
        update();
}

bool Canvas::handleMouseDown(QPoint pos) { return mouseDown ? mouseDown(pos) : false; }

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

void Canvas::setPaintBeneath(std::function<void(QPainter&, const QRect&)> paint)
{
    m_paintBeneath = std::move(paint);
    setAttribute(Qt::WA_OpaquePaintEvent, static_cast<bool>(m_paintBeneath));
    update();
}

void Canvas::paintOverBeneath(QPainter& painter, const QRect& area)
{
    const double dpr = m_backdrop.devicePixelRatio();
    const int ratio = static_cast<int>(dpr);
    const bool premultiplied = m_backdrop.format() == QImage::Format_ARGB32_Premultiplied;
    // Only a backdrop that fills the canvas at the screen's own whole-number density is copied
    // row by row; any other is drawn over what lies beneath, everywhere.
    if (m_backdrop.isNull() || !premultiplied || ratio != dpr || ratio < 1 || dpr != devicePixelRatioF() ||
        m_backdrop.deviceIndependentSize() != QSizeF(size())) {
        m_paintBeneath(painter, area);
        if (!m_backdrop.isNull())
            painter.drawImage(QPoint(0, 0), m_backdrop);
        return;
    }
    if (m_rowsKey != m_backdrop.cacheKey()) {
        m_rowsKey = m_backdrop.cacheKey();
        m_opaqueRows.assign(static_cast<std::size_t>(height()), true);
        for (int y = 0; y < m_backdrop.height(); ++y) {
            if (!pictures::opaqueRow(m_backdrop, y))
                m_opaqueRows[static_cast<std::size_t>(y / ratio)] = false;
        }
    }
    // Bands of rows alike: opaque ones copied as they are, the others drawn over what lies
    // beneath them, as the parent and a plain draw would have shown them.
    const int bottom = std::min(area.bottom() + 1, height());
    for (int y = std::max(area.top(), 0); y < bottom;) {
        const bool opaque = m_opaqueRows[static_cast<std::size_t>(y)];
        int end = y + 1;
        while (end < bottom && m_opaqueRows[static_cast<std::size_t>(end)] == opaque)
            ++end;
        const QRect band(area.left(), y, area.width(), end - y);
        const QRectF from(band.x() * dpr, band.y() * dpr, band.width() * dpr, band.height() * dpr);
        // In bands of rows, so that no draw is large enough for the raster engine to hand
        // parts of it to other threads: for a copy that costs more than it saves.
        if (opaque) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            pictures::copyInBands(painter, band, m_backdrop, from, 48);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            m_paintBeneath(painter, band);
            pictures::copyInBands(painter, band, m_backdrop, from, 48);
        }
        y = end;
    }
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_paintBeneath)
        paintOverBeneath(painter, event->rect());
    else if (!m_backdrop.isNull())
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
