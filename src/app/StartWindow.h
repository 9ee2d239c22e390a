#pragma once

#include "Calculation.h"

#include <QLabel>
#include <QWidget>

#include <array>

namespace tavlor {

// A plain window that lists the results of the start state, one row per result label, with
// the help tags as tooltips. It stands in while the full main window is being built.
class StartWindow final : public QWidget, public CalculationFields {
public:
    StartWindow(const CameraProfile& profile, QWidget* parent = nullptr);

    QString focalBoxText() const override { return focal_; }
    QString apertureBoxText() const override { return aperture_; }
    const CameraProfile* selectedProfile() const override { return &profile_; }
    void setText(ResultLabel label, const QString& text) override;
    void setHelpTag(ResultLabel label, const QString& tag) override;
    void setDistanceSliderRange(int, double, double) override {}
    void Create_simulation() override {}

private:
    CameraProfile profile_;
    QString focal_ = QStringLiteral("50");
    QString aperture_ = QStringLiteral("4.5");
    std::array<QLabel*, kResultLabelCount> values_{};
};

} // namespace tavlor
