// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calculation.h"

#include <QImage>

namespace tavlor {

// What the camera selection and the circle-of-confusion modes reach of the main window, on top
// of what the calculation pass reads and writes.
class WindowFields : public CalculationFields {
public:
    // Label12, the circle of confusion in force, and its help tag (the mode applied).
    virtual void setCocText(const QString& text) = 0;
    virtual void setCocHelpTag(const QString& tag) = 0;
    // The information panel: its description text and the camera's picture (nullptr: none,
    // the window shows its no-camera picture).
    virtual void setCameraInfos(const QString& text) = 0;
    virtual void setCameraPicture(const QImage* picture) = 0;
    // The focal-length box (ComboBox2) and the aperture box (ComboBox1). Setting a text runs
    // the box's own change handling, as typing would.
    virtual void setFocalBoxText(const QString& text) = 0;
    virtual void setFocalBoxEnabled(bool enabled) = 0;
    virtual void setApertureBoxText(const QString& text) = 0;
    virtual void setApertureBoxEnabled(bool enabled) = 0;
    // The viewfinder's frame set-up and redraw, and an immediate repaint of the distance slider.
    virtual void initViseur() = 0;
    virtual void refreshViseur() = 0;
    virtual void refreshDistanceSlider() = 0;
};

} // namespace tavlor
