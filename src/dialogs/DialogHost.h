// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace tavlor {

struct CameraProfile;

// What the dialogs reach of the main window. The main window implements it; tests implement
// it with a bare widget and a few fields.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    // The main window: the parent of the sheets and the owner window the bubble is placed on.
    virtual QWidget* hostWindow() = 0;
    // The focus-distance value (Label22), the control the distance popup points at.
    virtual QWidget* focusDistanceLabel() = 0;

    // The distance slider's lower limit (LimitMinimum) and upper limit (maximum), in slider
    // units; the distance popup accepts the range between them.
    virtual double sliderLimitMinimum() const = 0;
    virtual int sliderMaximum() const = 0;

    // The distance popup accepted a distance: gDistance already holds `metres`. The host runs
    // the calculation pass and repaints the distance slider so that it follows gDistance.
    virtual void distanceEntered(double metres) = 0;

    // The CoC calculator accepted a result: `coc` (mm, positive and finite) becomes the circle
    // of confusion in force; the host shows it in its CoC label and recalculates everything.
    virtual void useCalculatedCoC(double coc) = 0;

    // The "Go to hyperfocal" command: focus at the hyperfocal distance.
    virtual void goToHyperfocal() = 0;

    // The unit distances are shown in has just changed (DistanceUnits.h): the host rewrites
    // every distance text and redraws the scene, the ruler and the distance slider.
    virtual void distanceUnitChanged() = 0;

    // The profile of the camera menu's selection, or nullptr: the planner's frame size.
    virtual const CameraProfile* selectedProfile() const = 0;
    // The aperture box takes `text` as if typed; its own change handling recalculates.
    virtual void setApertureBoxText(const QString& text) = 0;
    // The focal-length box takes `text` as if typed; false, and nothing changed, where the
    // camera's lens is built in and the box takes no focal length.
    virtual bool typeFocalLength(const QString& text) = 0;
    // Where a zoom's range is in force (a built-in zoom, or a range in the focal-length box), its
    // slider moves to `mm` as if dragged, and the range stays; false, and nothing changed, where
    // there is no range or `mm` lies outside it.
    virtual bool moveZoomTo(int mm) = 0;
    // Selects the camera menu's entry of profile row `row` as if chosen there (nothing happens
    // when it is already chosen); false where the menu has no entry for it.
    virtual bool selectCameraRow(int row) = 0;

    // What the focal-length and aperture boxes hold ("24-70" for a zoom; the last aperture taken).
    virtual QString focalBoxText() const = 0;
    virtual QString apertureBoxText() const = 0;
    // The CoC mode `mode` (CocMode) is chosen as from the CoC Mode menu.
    virtual void chooseCocMode(int mode) = 0;
};

} // namespace tavlor
