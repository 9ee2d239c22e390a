#include "LinkLabel.h"

#include <QMouseEvent>

namespace tavlor {

LinkLabel::LinkLabel(QWidget* parent) : ResultValueLabel(parent)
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
    ResultValueLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setColour(kNormal);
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

} // namespace tavlor
