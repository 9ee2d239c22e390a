#pragma once

// The stages of one scene pass, in the order Scene.cpp runs them. Private to the scene library.

#include "DistanceUnits.h"
#include "PictureOps.h"
#include "Scene.h"

#include <QHash>
#include <QImage>
#include <QPair>
#include <QSize>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace tavlor::scene {

// Everything a ruler is drawn from, so that one drawn before can be handed out again.
struct RulerKey {
    QSize size;
    int sceneHeight = 0;
    double dpr = 0;
    double distance = 0;
    double scale = 0;
    int marge = 0;
    qint64 background = 0;
    qint64 frame = 0;
    qint64 frameMask = 0;
    DistanceUnit unit = DistanceUnit::Metres;
    bool operator==(const RulerKey&) const = default;
};

// How the face kerns each pair of digits: the pair's advance less the two glyphs' own.
using Kerning = std::array<std::array<double, 10>, 10>;

// Where a digit's glyph leaves any ink, in device pixels: columns from the pen's position, rows
// of the picture.
struct InkExtent {
    int left = 0;   // columns from floor(pen x dpr)
    int right = -1;
    int top = 0;    // rows
    int bottom = -1;
};
using InkExtents = std::array<InkExtent, 10>;

// A zone label's measures in its font.
struct LabelSize {
    int w;
    int a;
    double h;
    double d;
};

// What the stages keep from one pass to the next, so that a drag (a pass per movement) neither
// finds memory afresh nor works out again what has not changed. The renderer running the passes
// owns it.
struct StageMemory {
    pictures::Workspace workspace;
    // The photographs scaled to the canvas width; they change only with the canvas or the asset.
    pictures::ScaledSlot sharpSlot;
    pictures::ScaledSlot blurredSlot;
    pictures::ScaledSlot decorSlot;
    QImage blurImage, blurMask;       // the blur layer
    QImage overlayImage, overlayMask; // the zone's overlay
    // The ruler: the last one handed out and what it was drawn from, the pictures it is drawn
    // into, its background and the frame pictures' lower part at the canvas's density.
    std::optional<RulerKey> rulerKey;
    QImage ruler;
    pictures::OutputPool rulers;
    pictures::ScaledSlot rulerSlot;
    pictures::ScaledSlot rulerFrameSlot;
    pictures::ScaledSlot rulerFrameMaskSlot;
    // Measures that no pass changes, found once: the ruler's digits by face (kerning) and by
    // density and baseline (ink), the zone's labels by text and size, and whether a blur ramp's
    // rows are all alike, by the picture's serial number.
    std::map<QString, Kerning> kerning;
    std::map<std::pair<double, int>, InkExtents> ink;
    QHash<QPair<QString, int>, LabelSize> labelSizes;
    QHash<qint64, bool> rampRowsAlike;
};

struct PassContext {
    QSize size;         // the scene picture's size in window pixels
    SceneGeometry g;
    SceneToggles toggles;
    double dpr = 1.0;   // device pixels per window pixel of every picture of the pass
    StageMemory& kept;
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
