#include "CanvasButton.h"

#include "ControlAccessible.h"

#include <QKeyEvent>

namespace tavlor {

namespace {
bool pressesButton(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}
} // namespace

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
    if (!pressesButton(*event)) {
        Canvas::keyPressEvent(event);
        return;
    }
    // A held key repeats its press; only the first one counts, as a held mouse button does.
    if (!event->isAutoRepeat())
        keyDown_ = handleMouseDown(centre());
    event->accept();
}

void CanvasButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!pressesButton(*event)) {
        Canvas::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && keyDown_) {
        keyDown_ = false;
        handleMouseUp(centre());
    }
    event->accept();
}

} // namespace tavlor
