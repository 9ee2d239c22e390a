// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tavlor {

// The result labels the calculation pass writes.
enum class ResultLabel {
    Label16,          // hyperfocal distance
    Label17,          // near limit
    Label22,          // focus distance
    Label18,          // far limit
    Label19,          // total depth of field
    LabelEspaceAvant, // sharp depth in front of the subject
    LabelEspaceApres, // sharp depth behind the subject
    Label_Angle,      // angles of view
    factorCrop,       // crop factor
    factorFocale,     // 24x36-equivalent focal length
};
inline constexpr int kResultLabelCount = 10;

// What the calculation pass sees of the main window: the two input boxes, the camera menu's
// selection, the result labels and the distance slider's range. The window implements it on
// its widgets; anything the pass does not write keeps whatever it held before.
class CalculationFields {
public:
    virtual ~CalculationFields() = default;
    virtual QString focalBoxText() const = 0;    // ComboBox2
    virtual QString apertureBoxText() const = 0; // ComboBox1
    // The profile row whose number is the tag of the camera menu's selected item, or nullptr
    // when the menu has no selection.
    virtual const CameraProfile* selectedProfile() const = 0;
    virtual void setText(ResultLabel label, const QString& text) = 0;
    virtual void setHelpTag(ResultLabel label, const QString& tag) = 0;
    // Sets the distance slider's maximum, minimum and LimitMinimum and enables it.
    virtual void setDistanceSliderRange(int maximum, double minimum, double limitMinimum) = 0;
    // Redraws the scene, the ruler and the viewfinder from the engine state.
    virtual void Create_simulation() = 0;
};

// Turns the current inputs into every result text. Runs to its end whatever the inputs.
void calculation(CalculationFields& fields);

// Texts the pass writes, for the windows that show its figures beside it: an angle of view
// ("39.6°"), a share of the depth ("2.22m (31%)") and the 24x36-equivalent focal length
// ("±50mm", after "Equ.: " in the window).
QString angleOfViewText(double degrees);
QString depthShareText(double depth, double percent);
QString equivalentFocalText(double crop, int focal);

// Tells the windows that follow the engine's results (the planner) that a pass has ended, once
// per pass, after everything the pass writes. A receiver reads the engine state; it must not
// run a pass itself.
class CalculationPasses final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void passEnded();
};
CalculationPasses& calculationPasses();

} // namespace tavlor
