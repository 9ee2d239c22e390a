#pragma once

#include "WindowFields.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <array>

namespace tavlor {

// A plain window: the camera menu, the information panel's text and the results, one row per
// result label with its help tag as tooltip. It stands in while the full main window is built.
class StartWindow final : public QWidget, public WindowFields {
public:
    explicit StartWindow(QWidget* parent = nullptr);

    QString focalBoxText() const override { return focal_; }
    QString apertureBoxText() const override { return aperture_; }
    const CameraProfile* selectedProfile() const override;
    void setText(ResultLabel label, const QString& text) override;
    void setHelpTag(ResultLabel label, const QString& tag) override;
    void setDistanceSliderRange(int, double, double) override {}
    void Create_simulation() override {}
    void setCocText(const QString& text) override { coc_->setText(text); }
    void setCocHelpTag(const QString& tag) override { coc_->setToolTip(tag); }
    void setCameraInfos(const QString& text) override { infos_->setText(text); }
    void setCameraPicture(const QImage*) override {}
    void setFocalBoxText(const QString& text) override;
    void setFocalBoxEnabled(bool) override {}
    void setApertureBoxText(const QString& text) override;
    void setApertureBoxEnabled(bool) override {}
    void initViseur() override {}
    void refreshViseur() override {}
    void refreshDistanceSlider() override {}

private:
    void updateHeading();

    QComboBox* cameras_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* infos_ = nullptr;
    QLabel* coc_ = nullptr;
    QString focal_ = QStringLiteral("50");
    QString aperture_ = QStringLiteral("4.5");
    std::array<QLabel*, kResultLabelCount> values_{};
};

} // namespace tavlor
