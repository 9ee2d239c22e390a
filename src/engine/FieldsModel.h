// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineState.h"
#include "WindowFields.h"

#include <QStringList>

#include <array>

namespace tavlor {

// A plain in-memory main window: inputs are set directly, outputs are kept, and every call the
// engine makes is counted. Used where no window exists (tests, benchmarks, tools).
class FieldsModel : public WindowFields {
public:
    QString focalBox = QStringLiteral("50");
    QString apertureBox = QStringLiteral("4.5");
    bool focalBoxEnabled = true;
    bool apertureBoxEnabled = true;
    int selectedRow = -1; // the tag of the camera menu's selected item; -1: no selection
    std::array<QString, kResultLabelCount> texts{};
    std::array<QString, kResultLabelCount> helpTags{};
    QString cocText;
    QString cocHelpTag;
    QString cameraInfos;
    const QImage* cameraPicture = nullptr;
    struct SliderRange {
        int maximum = 100;
        double minimum = 0.1;
        double limitMinimum = 0;
        bool enabled = false;
    } slider;
    QStringList calls; // "Create_simulation", "initViseur", ... in the order they came

    const QString& text(ResultLabel l) const { return texts[static_cast<std::size_t>(l)]; }
    const QString& helpTag(ResultLabel l) const { return helpTags[static_cast<std::size_t>(l)]; }
    int count(const char* call) const { return static_cast<int>(calls.count(QLatin1String(call))); }

    QString focalBoxText() const override { return focalBox; }
    QString apertureBoxText() const override { return apertureBox; }
    const CameraProfile* selectedProfile() const override
    {
        if (selectedRow < 0 || selectedRow >= EngineModule::kProfileRows)
            return nullptr;
        return &Module_engines.CameraProfilesList[static_cast<std::size_t>(selectedRow)];
    }
    void setText(ResultLabel l, const QString& t) override { texts[static_cast<std::size_t>(l)] = t; }
    void setHelpTag(ResultLabel l, const QString& t) override { helpTags[static_cast<std::size_t>(l)] = t; }
    void setDistanceSliderRange(int maximum, double minimum, double limitMinimum) override
    {
        slider = {maximum, minimum, limitMinimum, true};
    }
    void Create_simulation() override { calls << QStringLiteral("Create_simulation"); }

    void setCocText(const QString& t) override { cocText = t; }
    void setCocHelpTag(const QString& t) override { cocHelpTag = t; }
    void setCameraInfos(const QString& t) override { cameraInfos = t; }
    void setCameraPicture(const QImage* p) override { cameraPicture = p; }
    void setFocalBoxText(const QString& t) override { focalBox = t; }
    void setFocalBoxEnabled(bool e) override { focalBoxEnabled = e; }
    void setApertureBoxText(const QString& t) override { apertureBox = t; }
    void setApertureBoxEnabled(bool e) override { apertureBoxEnabled = e; }
    void initViseur() override { calls << QStringLiteral("initViseur"); }
    void refreshViseur() override { calls << QStringLiteral("refreshViseur"); }
    void refreshDistanceSlider() override { calls << QStringLiteral("refreshDistanceSlider"); }
};

} // namespace tavlor
