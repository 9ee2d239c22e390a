#include "LinkLabel.h"

#include <QMouseEvent>

namespace tavlor {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setColour(kNormal);
}

void LinkLabel::setColour(QRgb colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setColour(kHover);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setColour(kNormal);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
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

} // namespace tavlor
