// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tavlor {

// Makes the drawn controls real controls for assistive technology: the toggle a check box, the
// distance slider and the aperture dial sliders with a value, the canvas buttons push buttons;
// and gives the value of these sliders and of a SpokenSlider as its text in words.
// Each control calls it once when it is created, before its first change.
void installControlAccessibility();

// Tell assistive technology that a slider's value moved.
void announceValue(QWidget* control, double value);

// Assistive technology's "set focus": activates the control's window and focuses the control.
void focusControl(QWidget* control);

} // namespace tavlor
