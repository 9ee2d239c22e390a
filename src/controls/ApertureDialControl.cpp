// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApertureDialControl.h"

#include "ApertureDial.h"
#include "Canvas.h"
#include "ControlAccessible.h"
#include "Formulas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace tavlor {

namespace {

// The dial position of an f-number, kept within the drag's ends.
int positionOf(double fNumber) { return std::clamp(wholePart(kDialZero - 10 * fNumber), kDialClosed, kDialOpen); }

} // namespace

ApertureDialControl::ApertureDialControl(QWidget* parent) : QAbstractSlider(parent)
{
    // Before the first value change, which already asks for the dial's interface.
    installControlAccessibility();
    setOrientation(Qt::Horizontal);
    setRange(kDialZero - kDialOpen, kDialZero - kDialClosed);
    setSingleStep(5);
    setPageStep(20);
    // The keys follow the picture: towards the right, or up, the diaphragm opens and the f-number
    // falls.
    setInvertedControls(true);
    setFocusPolicy(Qt::StrongFocus); // a click focuses it, so the keys can take over from the mouse
}

void ApertureDialControl::setFNumber(double fNumber)
{
    m_fNumber = fNumber;
    lastEcart = positionOf(fNumber);
    const QSignalBlocker quiet(this);
    setValue(kDialZero - lastEcart);
}

void ApertureDialControl::setBackdrop(const QImage& picture)
{
    if (replacePicture(m_backdrop, picture))
        update();
}

void ApertureDialControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The anchor is kept in the dial's range, so an f-number beyond it (32, or a huge typed one)
    // cannot carry the drag's arithmetic out of bounds.
    const int x = event->position().toPoint().x();
    m_pressed = true;
    lastEcart = positionOf(m_fNumber);
    m_position = lastEcart;
    gX = x - lastEcart;
    m_pressX = x;
    m_moved = false;
}

void ApertureDialControl::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    // A touch is no drag: until the pointer has moved sideways nothing changes.
    if (!m_pressed || (!m_moved && x == m_pressX))
        return;
    m_moved = true;
    int position = x - gX;
    if (position > kDialOpen) {
        // Anchored again at the end, so turning back closes the diaphragm at once.
        lastEcart = kDialOpen;
        gX = x - kDialOpen;
        position = kDialOpen;
    } else if (position < kDialClosed) {
        // Turning back opens it only from 0 on: the first points keep it closed. An f-number
        // the dial cannot show (32, say) stays as it is: writing the dial's end, 22, would open
        // the diaphragm while the user closes it.
        gX = x;
        if (m_fNumber > (kDialZero - kDialClosed) / 10.0)
            return;
        position = kDialClosed;
    }
    m_position = position;
    const int value = kDialZero - position;
    if (value != this->value())
        setValue(value);
    else if (m_fNumber != value / 10.0)
        // A typed f-number between two of the dial's tenths (5.55) takes the tenth the dial
        // stands at as soon as the drag moves: every movement shows the dial's own f-number.
        Q_EMIT valueChanged(value);
}

void ApertureDialControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = false;
    lastEcart = std::min(m_position, kDialOpen);
}

void ApertureDialControl::wheelEvent(QWheelEvent* event) { event->ignore(); }

void ApertureDialControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawImage(QPoint(0, 0), m_backdrop); // at its logical size
    if (!hasFocus())
        return;
    // The ring is round: so is its focus indicator, around the ring's centre.
    const QPointF centre(width() / 2.0 - 3, height() / 2.0 - 1);
    const double radius = std::min(centre.x(), centre.y()) - 1;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kFocusColour), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace tavlor
