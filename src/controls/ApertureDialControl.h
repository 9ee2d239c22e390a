#pragma once

#include "Canvas.h"

#include <functional>

namespace tavlor {

// The canvas of the aperture dial. Its owner drags it (mouseDown, mouseDrag, mouseUp); a drag
// of one point to the right opens the diaphragm by 0.1 of an f-number. The keyboard and
// assistive technology turn it through the same handlers, as a short drag from a press to a
// release: Right and Up open it by `kKeyStep` points, Left and Down close it, Page Up and Page
// Down by `kPageStep` points, Home opens it fully and End closes it fully.
class ApertureDialControl : public Canvas {
    Q_OBJECT
public:
    explicit ApertureDialControl(QWidget* parent = nullptr);

    // The f-number the dial shows, as its owner holds it.
    std::function<double()> fNumber;

    static constexpr int kKeyStep = 5;        // 0.5 of an f-number
    static constexpr int kPageStep = 20;      // 2 f-number units
    static constexpr int kPointsPerFNumber = 10;
    static constexpr double kWidest = 0.6;    // the dial's ends
    static constexpr double kNarrowest = 22;

    // A press, a drag of dx points (positive opens) and the release.
    void dragBy(int dx);
    // Turns to the f-number as a drag would, within the dial's ends.
    void turnTo(double fNumber);
    double currentFNumber() const { return fNumber ? fNumber() : 0; }

    // Tells assistive technology that the f-number changed; the owner calls it.
    void fNumberChanged();

protected:
    void paintFocus(QPainter& painter) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tavlor
