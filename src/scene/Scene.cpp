// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene.h"

#include "Assets.h"
#include "EngineState.h"
#include "DistanceUnits.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"
#include "SceneStages.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tavlor {
namespace {

using pictures::keyOf;
using pictures::shapeOf;

// Beyond this focus distance (a billion kilometres) a metre is a vanishing fraction of a pixel
// and nothing of the scene can be placed: only a nonsense input gets there.
constexpr double kFarthestFocus = 1e12;

// How far the backdrop photograph's bottom lies below the scene (gDecalTop during a pass).
constexpr int kDecalTop = 20;

// Everything a pass is drawn from. A drag runs two passes per movement, the second on the same
// inputs as the first: it hands out the first one's pictures again.
struct PassKey {
    QSize sceneSize;
    QSize rulerSize;
    double dpr = 1.0;
    bool toggles[5] = {};
    double distance = 0, near = 0, far = 0, hyperfocal = 0;
    int focal = 0, marge = 0;
    QString sensorHeight, sensorWidth;
    DistanceUnit unit = DistanceUnit::Metres; // of the labels, the real frame and the ruler
    QString nearText, farText;                // the limits as the labels show them
    qint64 assets[8] = {};
    quint64 figures[2] = {};
    bool operator==(const PassKey&) const = default;
};

// What the pass writes into the engine state, to be written again when it is handed out again.
struct PassWrites {
    int sensorHeight = 0, sensorWidth = 0;
    double realSize = 0, BC_1 = 0, BC_2 = 0;
};

PassKey passKey(const CameraProfile& profile, const SceneToggles& t, QSize sceneSize, QSize rulerSize, double dpr,
                double distance)
{
    const EngineModule& e = Module_engines;
    PassKey k;
    k.sceneSize = sceneSize;
    k.rulerSize = rulerSize;
    k.dpr = dpr;
    const bool toggles[5] = {t.PdCcolor, t.Back3D, t.BackGround, t.FlouEngine, t.dynamicflou};
    std::copy(std::begin(toggles), std::end(toggles), std::begin(k.toggles));
    k.distance = distance;
    k.near = e.gDppn;
    k.far = e.gDdpn;
    k.hyperfocal = e.gHyperfocale;
    k.focal = e.gFocale;
    k.marge = e.gMarge;
    k.sensorHeight = profile.sensorHeightMm;
    k.sensorWidth = profile.sensorWidthMm;
    k.unit = distanceUnit();
    k.nearText = distanceText(e.gDppn);
    k.farText = distanceText(e.gDdpn);
    const qint64 assets[8] = {keyOf(fonddecor()), keyOf(fonddecorFlou()), keyOf(gradient_left()),
                              keyOf(gradient_right()),
                              // The 3D background counts only where it can show.
                              t.Back3D && !scene::photographHidesDecor(t, sceneSize, kDecalTop)
                                  ? keyOf(forScreen(background_3D_effect(), dpr))
                                  : 0,
                              keyOf(regle()), keyOf(forScreen(background_grey_screen(), dpr)),
                              keyOf(forScreen(background_grey_screen_mask(), dpr))};
    std::copy(std::begin(assets), std::end(assets), std::begin(k.assets));
    k.figures[0] = shapeOf(photographe());
    k.figures[1] = shapeOf(modele());
    return k;
}

} // namespace

SceneGeometry sceneGeometry(QSize sceneSize)
{
    const EngineModule& e = Module_engines;
    SceneGeometry g;
    g.W = sceneSize.width() - 2 * e.gMarge;
    g.R = sceneSize.height() - e.gDecalTop;
    g.half = g.W / 2.0;
    g.s = g.half / e.gDistance;
    g.xS = g.half + e.gMarge;
    g.nN = wholePart((e.gDistance - e.gDppn) * g.s);

    const double rightEdge = g.half + e.gMarge;
    // An infinite far limit reaches the right edge. (Measuring it from a stand-in distance of
    // 10,000 km would fall short of the edge for a focus beyond about 4,000 km.)
    g.nF = e.gDdpn > -1 ? wholePart((e.gDdpn - e.gDistance) * g.s) : wholePart(rightEdge);
    if (!(g.nF < rightEdge))
        g.nF = wholePart(rightEdge);
    return g;
}

std::optional<ScenePass> Create_simulation(const CameraProfile& profile, const SceneToggles& toggles, QSize sceneSize,
                                           QSize rulerSize, double devicePixelRatio)
{
    using namespace scene;
    EngineModule& e = Module_engines;

    // A focus distance or a limit that is not a number leaves nothing to draw to scale (the
    // hyperfocal distance of a circle of confusion of 0 is infinite): the canvases keep what
    // they show until the distances are finite again.
    if (!std::isfinite(e.gDistance) || !std::isfinite(e.gDppn) || !std::isfinite(e.gDdpn) ||
        e.gDistance > kFarthestFocus)
        return std::nullopt;
    const double distance = e.gDistance > 0 ? e.gDistance : 0.1;
    if (!std::isfinite((sceneSize.width() - 2 * e.gMarge) / 2.0 / distance))
        return std::nullopt;

    const double dpr = pictures::validRatio(devicePixelRatio);
    static std::optional<PassKey> lastKey;
    static ScenePass last;
    static PassWrites lastWrites;
    PassKey key = passKey(profile, toggles, sceneSize, rulerSize, dpr, distance);
    if (lastKey && *lastKey == key) {
        e.gDecalTop = kDecalTop;
        e.gDistance = distance;
        e.gRealsize_Perso = lastWrites.realSize;
        e.sensorHeight = lastWrites.sensorHeight;
        e.sensorWidth = lastWrites.sensorWidth;
        e.BC_1 = lastWrites.BC_1;
        e.BC_2 = lastWrites.BC_2;
        return last;
    }
    lastKey.reset();

    // Drawn straight into the picture handed out: one nobody holds any more.
    static pictures::OutputPool scenes;
    QImage& picture = pictures::pooledPicture(scenes, sceneSize, dpr);
    if (picture.isNull())
        return std::nullopt;

    e.gDecalTop = kDecalTop;
    e.gDistance = distance;
    const PassContext c{sceneSize, sceneGeometry(sceneSize), toggles, dpr};

    const std::optional<MaskedPicture> overlay = buildZoneOverlay(c);

    drawBackdropAndBlur(picture, c);
    drawPhotographer(picture, c);
    ScenePass pass;
    pass.realFrameText = drawConeAndRealFrame(picture, c, profile);
    drawSubject(picture, c);
    {
        // The subject line, one window pixel wide.
        QPainter p(&picture);
        p.fillRect(QRect(wholePart(c.g.half + e.gMarge - 0.5), 0, 1, sceneSize.height()), QColor(0xFF, 0x20, 0x00));
    }
    if (overlay)
        pictures::drawThroughMask(picture, *overlay->image, *overlay->mask);

    // The frame pictures cover the scene and the ruler stacked; their mask decides which pixels
    // of the canvas show at all.
    static pictures::ScaledSlot frameSlot;
    static pictures::ScaledSlot frameMaskSlot;
    if (const QImage* frame = forScreen(background_grey_screen(), dpr)) {
        QPainter p(&picture);
        p.drawImage(0, 0, pictures::scaledCached(frameSlot, *frame, frame->deviceIndependentSize().toSize(), dpr));
    }
    if (const QImage* frameMask = forScreen(background_grey_screen_mask(), dpr))
        pictures::maskInPlace(
            picture,
            pictures::scaledCached(frameMaskSlot, *frameMask, frameMask->deviceIndependentSize().toSize(), dpr),
            QPoint(0, 0));
    pass.scene = picture;
    pass.ruler = buildRuler(rulerSize, sceneSize.height(), c);

    // The figures were recoloured on the way: their shape is what the key holds.
    key.figures[0] = shapeOf(photographe());
    key.figures[1] = shapeOf(modele());
    lastKey = std::move(key);
    last = pass;
    lastWrites = {e.sensorHeight, e.sensorWidth, e.gRealsize_Perso, e.BC_1, e.BC_2};
    return pass;
}

} // namespace tavlor
