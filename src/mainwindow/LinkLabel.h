#pragma once

#include "ResultAccessible.h"

#include <functional>

namespace tavlor {

// A result value that acts as a link: white, orange while the pointer is over it, and a press
// and release reported to its owner. A press the owner does not take brings no release.
class LinkLabel final : public ResultValueLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    std::function<bool()> mouseDown; // true: take the press, so the release comes here
    std::function<void()> mouseUp;

    static constexpr QRgb kNormal = 0xffffffff;
    static constexpr QRgb kHover = 0xffffa84b;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(QRgb colour);
    bool pressTaken_ = false;
};

} // namespace tavlor
