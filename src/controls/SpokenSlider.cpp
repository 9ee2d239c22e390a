// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenSlider.h"

#include "ControlAccessible.h"

namespace tavlor {

// valueText_ is called with the slider's current value each time valueText() is asked, so the
// spoken text always follows the value.
SpokenSlider::SpokenSlider(Qt::Orientation orientation, std::function<QString(int)> valueText, QWidget* parent)
    : QSlider(orientation, parent), valueText_(std::move(valueText))
{
    installControlAccessibility();
}

} // namespace tavlor
