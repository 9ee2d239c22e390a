// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DensePictures.h"

#include "Calculation.h"
#include "DataFolder.h"
#include "EngineState.h"
#include "FieldsModel.h"
#include "Scene.h"
#include "Viewfinder.h"

#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cstdlib>

#include <optional>

// A window model whose scene pass draws what the main window would show: the scene, the ruler,
// the real-frame label and the viewfinder.
struct SceneFields final : tavlor::FieldsModel {
    tavlor::SceneToggles toggles;
    double devicePixelRatio = 1.0; // of the screen the canvases are on
    std::optional<tavlor::ScenePass> pass;
    std::optional<QImage> viewfinder;

    void Create_simulation() override
    {
        tavlor::FieldsModel::Create_simulation();
        pass = tavlor::Create_simulation(*selectedProfile(), toggles, tavlor::kSceneCanvasSize,
                                         tavlor::kRulerCanvasSize, devicePixelRatio);
        viewfinder = pass ? tavlor::refreshViseur(tavlor::kViseurCanvasSize, devicePixelRatio) : std::nullopt;
    }
};

// The build's data folder (pictures), an English locale for the label texts, and a full-frame
// camera (24 x 36 mm) with 50 mm at f/4 and a circle of confusion of 0.03 mm: hyperfocal
// distance 20.83 m; at 8 m the sharp zone runs from 5.78 m to 12.99 m.
inline void useSceneData()
{
    tavlor::setResourcesFolderOverride(QStringLiteral(TAVLOR_DATA_DIR));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

inline tavlor::CameraProfile fullFrame(const char* shortSide = "24", const char* longSide = "36")
{
    tavlor::CameraProfile p;
    p.listed = true;
    p.kind = QStringLiteral("num");
    p.modelName = QStringLiteral("Full frame");
    p.sensorHeightMm = QString::fromLatin1(shortSide);
    p.sensorWidthMm = QString::fromLatin1(longSide);
    return p;
}

// Puts the worked example in place, focused at `distance` (the hyperfocal distance when
// negative), and runs one calculation pass, which ends in the scene pass.
inline void runPass(SceneFields& m, double distance, const tavlor::SceneToggles& toggles = {},
                    const tavlor::CameraProfile& profile = fullFrame(), const char* focal = "50",
                    double devicePixelRatio = 1.0)
{
    m.devicePixelRatio = devicePixelRatio;
    using tavlor::Module_engines;
    tavlor::resetEngineState();
    Module_engines.CameraProfilesList[0] = profile;
    Module_engines.gCoC = 0.03;
    m.selectedRow = 0;
    m.focalBox = QString::fromLatin1(focal);
    m.apertureBox = QStringLiteral("4");
    m.toggles = toggles;
    if (distance < 0) {
        tavlor::calculation(m); // learns the hyperfocal distance
        distance = Module_engines.gHyperfocale;
    }
    Module_engines.gDistance = distance;
    // The frame is sized by the camera selection, from the real frame of a first pass.
    tavlor::calculation(m);
    tavlor::initViseur();
    tavlor::calculation(m);
}

// `picture` (one device pixel per window pixel) as a denser screen would show it: scaled up.
inline QImage scaledUp(const QImage& picture, int ratio)
{
    return picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
