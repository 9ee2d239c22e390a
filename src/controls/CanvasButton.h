// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace tavlor {

// A push button drawn from four catalogue pictures: at rest, under the pointer, pressed, and
// dimmed while it is disabled (a disabled button leaves its presses to the widget beneath). Each
// is shown in its version for the screen the button is on. Besides Space, Enter and Return
// click it too.
class CanvasButton : public QAbstractButton {
    Q_OBJECT
public:
    using Picture = QImage* (*)();

    explicit CanvasButton(QWidget* parent = nullptr);

    void setPictures(Picture normal, Picture over, Picture down, Picture disabled);

    // The picture for the button's state, as the next paint shows it.
    const QImage& backdrop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Picture m_normal = nullptr;
    Picture m_over = nullptr;
    Picture m_down = nullptr;
    Picture m_disabled = nullptr;
};

} // namespace tavlor
