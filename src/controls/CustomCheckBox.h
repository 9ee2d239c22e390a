// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QImage>

#include <functional>

namespace tavlor {

// An on/off switch drawn from pictures, with a one-line caption (the button's text) to its
// right: a checkable button. A press shows the knob half-way; the release, wherever the pointer
// is by then, switches it. Every switch, by the mouse, Space or assistive technology, plays the
// click and raises `action`; an owner that sets the state under a QSignalBlocker raises nothing.
class CustomCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit CustomCheckBox(QWidget* parent = nullptr);

    bool clickDown = false; // set by a press; the next paint shows the middle knob

    std::function<void()> action;

    // Raises action.
    void currentaction();

    static constexpr int kLabelTextSize = 10;
    static constexpr int kLabelWidth = 80;

protected:
    // The release counts wherever the pointer is.
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    // The track for the screen the control is shown on.
    void showEvent(QShowEvent* event) override;

private:
    void switched();

    QImage m_track;
};

} // namespace tavlor
