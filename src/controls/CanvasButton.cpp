#include "CanvasButton.h"

#include "ControlAccessible.h"

#include <QKeyEvent>

namespace tavlor {

CanvasButton::CanvasButton(QWidget* parent)
    : Canvas(parent)
{
    installControlAccessibility();
    setFocusPolicy(Qt::TabFocus); // a click acts at once: it leaves the focus where it was
}

void CanvasButton::click()
{
    if (handleMouseDown(centre()))
        handleMouseUp(centre());
}

void CanvasButton::keyPressEvent(QKeyEvent* event)
{
    if (!keyAsClick(event, pressesButton(*event), centre()))
        Canvas::keyPressEvent(event);
}

void CanvasButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!keyAsClick(event, pressesButton(*event), centre()))
        Canvas::keyReleaseEvent(event);
}

} // namespace tavlor
