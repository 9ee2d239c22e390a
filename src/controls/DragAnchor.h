// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Formulas.h"

namespace tavlor {

// A drag on the scene or the ruler moves the distance slider: from where the drag began, or was
// last anchored again, each point of the pointer's travel moves the slider's value by 10.
struct DragAnchor {
    int gStartMouseX = 0; // the pointer's x at the anchor
    int gSlider1 = 0;     // the slider's value there, as a whole number

    void anchor(int x, double sliderValue)
    {
        gStartMouseX = x;
        gSlider1 = wholePart(sliderValue);
    }

    // The slider's value for the pointer at x; `direction` -1 when a drag to the right lowers it.
    double valueAt(int x, int direction = 1) const { return gSlider1 + direction * (x - gStartMouseX) * 10.0; }
};

} // namespace tavlor
