// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultAccessible.h"

#include <functional>

namespace tavlor {

// A result value that acts as a link: white, orange while the pointer is over it, and a press
// and release reported to its owner. A press the owner does not take brings no release.
// From the keyboard Enter and Space are the press (key down) and the release (key up); with
// the keyboard focus the link shows the orange of the pointer, underlined.
class LinkLabel final : public ResultValueLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    std::function<bool()> mouseDown; // true: take the press, so the release comes here
    std::function<void()> mouseUp;

    // A whole click, as assistive technology asks for it: the press, and the release when the
    // owner takes the press.
    void click();

    static constexpr QRgb kNormal = 0xffffffff;
    static constexpr QRgb kHover = 0xffffa84b;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setColour(QRgb colour);
    void showColour();
    // Enter, Return and Space press and release the link as the mouse does.
    bool keyClicks(QKeyEvent* event);
    bool pressTaken_ = false;
    bool hovered_ = false;
};

} // namespace tavlor
