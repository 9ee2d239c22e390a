// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSlider>
#include <QImage>

namespace tavlor {

// The aperture dial: a slider whose value is the f-number in tenths, from 6 (f/0.6, fully open)
// to 220 (f/22, fully closed), drawn as the diaphragm picture its owner composes. Dragging to
// the right opens the diaphragm by 0.1 of an f-number a point, to the left closes it; Right and
// Up open it by half an f-number, Left and Down close it, Page Up and Page Down by 2, Home opens
// it fully and End closes it fully. A drag or a key raises valueChanged; the f-number the owner
// shows comes back through setFNumber, which raises nothing.
class ApertureDialControl : public QAbstractSlider {
    Q_OBJECT
public:
    explicit ApertureDialControl(QWidget* parent = nullptr);

    // The f-number shown, which may lie beyond the dial's ends (f/32): the dial stands at the
    // nearest position it has.
    void setFNumber(double fNumber);
    double fNumber() const { return m_fNumber; }

    // The picture shown; the same picture again (same cache key) paints nothing.
    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return m_backdrop; }

    // The drag's anchors: the dial position at the press (that of the f-number shown while no
    // drag runs), and the pointer's x less the dial position.
    int lastEcart = 0;
    int gX = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The wheel turns nothing here; it scrolls on to the window.
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fNumber = 0;
    QImage m_backdrop;
    bool m_pressed = false;
    int m_pressX = 0;     // where the press was
    bool m_moved = false; // whether the pointer has moved sideways since
    int m_position = 0;   // the dial position the drag last set
};

} // namespace tavlor
