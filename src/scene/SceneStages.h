// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stages of one scene pass, in the order Scene.cpp runs them. Private to the scene library.

#include "Scene.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace tavlor::scene {

struct PassContext {
    QSize size; // the scene picture's size in window pixels
    SceneGeometry g;
    SceneToggles toggles;
    double dpr = 1.0; // device pixels per window pixel of every picture of the pass
};

// An opaque picture and its mask (Grayscale8, black opaque, white transparent), working
// pictures kept between passes (PictureOps.h), both at the pass's device pixel ratio.
struct MaskedPicture {
    QImage* image;
    QImage* mask;
};

// The veil over the whole scene, the tint of the sharp zone and the two limit labels; laid
// over the finished scene through its mask. The picture and the mask may hold only a band of
// the top rows, their last row standing for every row below (as drawThroughMask reads them).
std::optional<MaskedPicture> buildZoneOverlay(const PassContext& c);

// Whether the sharp photograph, with its bottom `decalTop` below the scene, hides the 3D
// background entirely: then the background is not drawn, and what it holds does not matter.
bool photographHidesDecor(const SceneToggles& toggles, QSize size, int decalTop);

// The bottom layers, over every pixel of the scene picture: white, the 3D background, the sharp
// photograph and the blurred one outside the sharp zone.
void drawBackdropAndBlur(QImage& scene, const PassContext& c);

// The photographer at distance 0.
void drawPhotographer(QImage& scene, const PassContext& c);

// The angle-of-view cone from the photographer's eye. Also measures the real frame at the focus
// distance into the engine state and returns the real-frame label's text.
QString drawConeAndRealFrame(QImage& scene, const PassContext& c, const CameraProfile& profile);

// The subject at the focus distance.
void drawSubject(QImage& scene, const PassContext& c);

// The distance ruler under a scene picture `sceneHeight` window pixels tall; nothing when the
// picture cannot be made. The same ruler as the last one is handed out again while nothing it is
// drawn from has changed (an aperture or focal change leaves it as it is).
std::optional<QImage> buildRuler(QSize size, int sceneHeight, const PassContext& c);

} // namespace tavlor::scene
