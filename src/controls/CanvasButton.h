#pragma once

#include "Canvas.h"

namespace tavlor {

// A canvas that works as a push button: its owner's mouseDown and mouseUp are the press and
// the release. Enter and Space do the same from the keyboard (pressing the key is the press,
// letting it go the release), and assistive technology presses it as one whole click.
class CanvasButton : public Canvas {
    Q_OBJECT
public:
    explicit CanvasButton(QWidget* parent = nullptr);

    // A whole click: the press, and the release when the owner takes the press.
    void click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPoint centre() const { return rect().center(); }
};

} // namespace tavlor
