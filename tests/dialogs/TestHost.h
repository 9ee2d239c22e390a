// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogHost.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

// A stand-in main window: a plain window with a focus-distance label, the slider limits of a
// calculation pass (0.4 m to 50 m) and a record of what the dialogs asked of it.
class TestHost final : public tavlor::DialogHost {
public:
    TestHost()
    {
        window.setObjectName(QStringLiteral("HostWindow"));
        window.setGeometry(100, 200, 892, 740);
        label22 = new QLabel(QStringLiteral("8m"), &window);
        label22->setObjectName(QStringLiteral("Label22"));
        label22->setGeometry(300, 400, 61, 21);
    }

    QWidget* hostWindow() override { return &window; }
    QWidget* focusDistanceLabel() override { return label22; }
    double sliderLimitMinimum() const override { return limitMinimum; }
    int sliderMaximum() const override { return maximum; }
    void distanceEntered(double metres) override { calls << QStringLiteral("distance:%1").arg(metres); }
    void useCalculatedCoC(double coc) override { calls << QStringLiteral("coc:%1").arg(coc, 0, 'g', 17); }
    void goToHyperfocal() override { calls << QStringLiteral("hyperfocal"); }
    void distanceUnitChanged() override { calls << QStringLiteral("unit"); }
    const tavlor::CameraProfile* selectedProfile() const override { return nullptr; }
    void setApertureBoxText(const QString& text) override { calls << QStringLiteral("aperture:") + text; }
    bool typeFocalLength(const QString& text) override
    {
        calls << QStringLiteral("focal:") + text;
        return !builtInLens;
    }
    bool moveZoomTo(int mm) override
    {
        calls << QStringLiteral("zoom:%1").arg(mm);
        return zoom && mm >= zoom->first && mm <= zoom->second;
    }
    bool selectCameraRow(int row) override
    {
        calls << QStringLiteral("camera:%1").arg(row);
        return row >= 0;
    }
    QString focalBoxText() const override { return focalText; }
    QString apertureBoxText() const override { return apertureText; }
    void chooseCocMode(int mode) override { calls << QStringLiteral("cocmode:%1").arg(mode); }

    QWidget window;
    QLabel* label22 = nullptr;
    double limitMinimum = 400;
    int maximum = 50000;
    QString focalText = QStringLiteral("50");
    QString apertureText = QStringLiteral("4.5");
    QStringList calls;
    bool builtInLens = false;                // the focal-length box takes no focal length
    std::optional<std::pair<int, int>> zoom; // a zoom's range in force
};
