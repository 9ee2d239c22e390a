#include "ApertureDialControl.h"

#include "ControlAccessible.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavlor {

namespace {
// Farther than the dial's whole travel: the drag stops at its end.
constexpr int kWholeTravel = 1000;
} // namespace

ApertureDialControl::ApertureDialControl(QWidget* parent)
    : Canvas(parent)
{
    installControlAccessibility();
    setFocusPolicy(Qt::StrongFocus); // a click focuses it, so the keys can take over from the mouse
}

void ApertureDialControl::dragBy(int dx)
{
    const QPoint start(width() / 2, height() / 2);
    if (!handleMouseDown(start))
        return;
    const QPoint end = start + QPoint(dx, 0);
    if (dx != 0)
        handleMouseDrag(end);
    handleMouseUp(end);
}

void ApertureDialControl::turnTo(double target)
{
    const double from = currentFNumber();
    dragBy(static_cast<int>(std::lround((from - target) * kPointsPerFNumber)));
}

void ApertureDialControl::fNumberChanged() { announceValue(this, currentFNumber()); }

// The ring is round: so is its focus indicator, around the ring's centre.
void ApertureDialControl::paintFocus(QPainter& painter)
{
    const QPointF centre(width() / 2.0 - 3, height() / 2.0 - 1);
    const double radius = std::min(centre.x(), centre.y()) - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kFocusColour), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void ApertureDialControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        dragBy(kKeyStep);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        dragBy(-kKeyStep);
        break;
    case Qt::Key_PageUp:
        dragBy(kPageStep);
        break;
    case Qt::Key_PageDown:
        dragBy(-kPageStep);
        break;
    case Qt::Key_Home:
        dragBy(kWholeTravel);
        break;
    case Qt::Key_End:
        dragBy(-kWholeTravel);
        break;
    default:
        Canvas::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tavlor
