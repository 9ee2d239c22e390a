#pragma once

#include "CameraProfile.h"

#include <QString>

#include <array>
#include <optional>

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

// A plain in-memory CalculationFields: the inputs are set directly, the outputs are kept.
// Used where no window exists (tests, benchmarks, tools).
class FieldsModel : public CalculationFields {
public:
    QString focalBox = QStringLiteral("50");
    QString apertureBox = QStringLiteral("4.5");
    std::optional<CameraProfile> profile;
    std::array<QString, kResultLabelCount> texts{};
    std::array<QString, kResultLabelCount> helpTags{};
    struct SliderRange {
        int maximum = 100;
        double minimum = 0.1;
        double limitMinimum = 0;
        bool enabled = false;
    } slider;
    int simulations = 0;

    const QString& text(ResultLabel l) const { return texts[static_cast<std::size_t>(l)]; }
    const QString& helpTag(ResultLabel l) const { return helpTags[static_cast<std::size_t>(l)]; }

    QString focalBoxText() const override { return focalBox; }
    QString apertureBoxText() const override { return apertureBox; }
    const CameraProfile* selectedProfile() const override { return profile ? &*profile : nullptr; }
    void setText(ResultLabel l, const QString& t) override { texts[static_cast<std::size_t>(l)] = t; }
    void setHelpTag(ResultLabel l, const QString& t) override { helpTags[static_cast<std::size_t>(l)] = t; }
    void setDistanceSliderRange(int maximum, double minimum, double limitMinimum) override
    {
        slider = {maximum, minimum, limitMinimum, true};
    }
    void Create_simulation() override { ++simulations; }
};

} // namespace tavlor
