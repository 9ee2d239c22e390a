// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <functional>

namespace tavlor {

// The distance slider: a ruler with a mark per 1000 units (per metre; every 5 feet when
// distances are shown in feet, see DistanceUnits.h), a cursor at `value` and two small
// pointers at the hyperfocal distance, all drawn from pictures. It knows nothing of distances:
// it maps the pointer to a number between `minimum` and `maximum` and raises valueChanged
// every time it composes its picture, so that its owner can read or override the value there.
//
// Composing is not painting. refreshNow() composes at once (valueChanged, clamping, the
// picture) and then asks for an ordinary paint, which only shows the composed picture: the
// owner's work never runs inside a paint event, and a paint never starts it.
//
// The owner's mouseDown is asked first on a press (its answer decides whether drags and the
// release follow); mouseUp is left entirely to the owner.
//
// The keyboard moves the value through the same owner handlers, as a press at the new place
// and its release: Left/Down and Right/Up by `singleStep`, Page Down/Page Up by `pageStep`,
// Home to LimitMinimum, End to maximum.
class CustomCanvasSlider : public Canvas {
    Q_OBJECT
public:
    explicit CustomCanvasSlider(QWidget* parent = nullptr);

    double value = 0;         // in the owner's units
    int maximum = 100;        // value at the right end of the scale
    double minimum = 0.1;     // subtracted from maximum to form the span of the scale
    double LimitMinimum = 0;  // lowest value a mouse gesture can set
    QImage RegleBase;         // the ruler: track, marks and figures, built by init()
    double singleStep = 1;    // arrow keys
    double pageStep = 10;     // Page Up and Page Down
    double unitsPerShown = 1; // value units per unit told to assistive technology

    // Raised by display(), before the value is clamped and drawn.
    std::function<void()> valueChanged;

    // Rebuilds the ruler from the current maximum and minimum at the control's size.
    void init();

    // Sets the range; rebuilds the ruler when maximum or minimum changed. Composes nothing
    // and raises nothing: the calculation pass sets the range and must not start another.
    void setRange(int maximum, double minimum, double limitMinimum);

    // Composes the picture now (raising valueChanged) and schedules a paint of it.
    void refreshNow();

    // The value a pointer at x (relative to the control) sets, clamped to LimitMinimum and
    // maximum.
    double valueFromPointer(int x) const;

    // Sets the value as a press and release at its place would, through the owner's handlers;
    // clamped to LimitMinimum and maximum like a pointer's value.
    void moveTo(double value);

    static constexpr int kFigureTextSize = 9;

protected:
    // Raises valueChanged, clamps value, composes tempPict.
    void display();

    bool handleMouseDown(QPoint pos) override;
    void handleMouseDrag(QPoint pos) override;
    void paintOver(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QImage tempPict;  // the composed picture of the control's size; null before opening
    int longueur = 0; // length of the scale in points
    int margeH = 30;  // left and right margin of the scale inside the track picture

private:
    void open();
    bool isOpen() const;
    void compose();
    QImage newPicture() const;
    void drawFeetMarks(QPainter& p, double span, double metres, double endFigureX, int markFoot, int baseline);

    bool m_displaying = false;
    double m_announced = -1; // the value assistive technology was last told
};

} // namespace tavlor
