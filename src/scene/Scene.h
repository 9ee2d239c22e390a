// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace tavlor {

// The side view of the scene under the inputs: photographer, subject, backdrop sharp inside the
// zone of acceptable sharpness and blurred outside it, the zone tinted and its limits labelled,
// the angle-of-view cone, and the distance ruler underneath.

// The canvas sizes of the main window's layout.
inline constexpr QSize kSceneCanvasSize{836, 175}; // Canvas1
inline constexpr QSize kRulerCanvasSize{836, 54};  // Canvas2

// The checked state (`value`) of the five option toggles of the main window.
struct SceneToggles {
    bool PdCcolor = true;    // "DoF coloured": tint of the sharp zone and the two limit labels
    bool Back3D = true;      // "3D effect": 3D backdrop, white figures, label colours
    bool BackGround = true;  // "Background": backdrop photograph and blur layer
    bool FlouEngine = true;  // "Realtime Blur": blurred photograph outside the sharp zone
    bool dynamicflou = true; // "Gradient effect": soft edges of the sharp zone in the blur
};

// What one pass hands to the window.
struct ScenePass {
    QImage scene;                // the new backdrop of Canvas1 (premultiplied ARGB; the frame's
                                 // mask makes the corners transparent)
    std::optional<QImage> ruler; // the new backdrop of Canvas2; none: Canvas2 keeps its own
    QString realFrameText;       // the new text of Label_Cadre, "Real frame : 2.4m x 3.6m"
};

// The scene's mapping of metres to pixels for the engine state as it stands. A point d metres
// from the camera lies at x = gMarge + d * s; the subject at xS, the near limit at xS - nN, the
// far limit at xS + nF (nF never reaches past the right edge).
struct SceneGeometry {
    int W = 0;       // usable width between the two margins
    int R = 0;       // room for a standing figure: canvas height - gDecalTop
    double half = 0; // W / 2
    double s = 0;    // pixels per metre
    double xS = 0;   // x of the subject
    int nN = 0;      // pixels from the near limit to the subject
    int nF = 0;      // pixels from the subject to the far limit
};
SceneGeometry sceneGeometry(QSize sceneSize);

// One scene pass: composes the scene and the ruler from Module_engines, the selected profile
// row and the toggles. Call it at the end of a calculation pass that has a selected camera.
//
// Writes into Module_engines: gDecalTop (20), gDistance (0.1 when it was not above 0),
// gRealsize_Perso (1.75), sensorHeight and sensorWidth (the row's sizes, whole mm), BC_1 and
// BC_2 (the real frame at the focus distance, m).
//
// Returns nothing, and writes nothing, when the canvases must keep what they show: the focus
// distance or the sharp zone's limits are not finite numbers (a hyperfocal distance made
// infinite by a circle of confusion of 0), the focus distance is absurd (beyond a billion km),
// or the scene picture cannot be made.
//
// The pictures handed out reuse the memory of earlier ones that nobody holds any more; the
// window simply keeps the latest as the canvas's backdrop.
//
// The sizes are in window pixels. On a screen of `devicePixelRatio` device pixels per window
// pixel the pictures are drawn at full density: size x ratio device pixels, carrying the ratio,
// with the same layout in window pixels.
//
// It does not draw the viewfinder: after a pass that returned a value the window calls
// refreshViseur() (Viewfinder.h), which reads the BC_1 and BC_2 written here.
std::optional<ScenePass> Create_simulation(const CameraProfile& profile, const SceneToggles& toggles = {},
                                           QSize sceneSize = kSceneCanvasSize, QSize rulerSize = kRulerCanvasSize,
                                           double devicePixelRatio = 1.0);

} // namespace tavlor
