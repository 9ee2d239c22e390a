#pragma once

#include "Canvas.h"

#include <QString>

#include <functional>

namespace tavlor {

// An on/off switch drawn from pictures, with a one-line caption to its right. A press shows
// the knob half-way; the release, wherever the pointer is by then, plays the click, flips
// `value` and raises `action`. Space does the same from the keyboard: pressing it is the press,
// letting it go the release.
class CustomCheckBox : public Canvas {
    Q_OBJECT
public:
    explicit CustomCheckBox(QWidget* parent = nullptr);

    bool value = false;                    // true = on
    QString label = QStringLiteral("untitled");
    bool clickDown = false;                // set by a press; the next paint shows the middle knob

    std::function<void()> action;

    // Raises action.
    void currentaction();
    // A whole click, press and release, as assistive technology asks for it.
    void click();

    static constexpr int kLabelTextSize = 10;
    static constexpr int kLabelWidth = 80;

protected:
    bool handleMouseDown(QPoint pos) override;
    void handleMouseUp(QPoint pos) override;
    void paintOver(QPainter& painter) override;
    // The track for the screen the control is shown on.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace tavlor
