// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"
#include "SceneStages.h"

#include <QHash>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace tavlor::scene {
namespace {

// The photographs scaled to the canvas width; they change only with the canvas or the asset.
pictures::ScaledSlot sharpSlot;
pictures::ScaledSlot blurredSlot;
pictures::ScaledSlot decorSlot;

// Whether every row of the picture is the same as its first: such a ramp, scaled over the whole
// height of the mask, gives every mask row the same values.
bool rowsAlike(const QImage& picture)
{
    static QHash<qint64, bool> known; // by the picture's serial number: both ramps, every pass
    const auto it = known.constFind(picture.cacheKey());
    if (it != known.constEnd())
        return *it;
    const auto bytes = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.depth()) / 8;
    bool alike = !picture.isNull() && picture.depth() % 8 == 0;
    for (int y = 1; alike && y < picture.height(); ++y)
        alike = std::memcmp(picture.constScanLine(0), picture.constScanLine(y), bytes) == 0;
    if (known.size() > 16)
        known.clear();
    known.insert(picture.cacheKey(), alike);
    return alike;
}

// The blur mask: black (the blurred photograph) everywhere, white (the sharp one) over the sharp
// zone, and with "Gradient effect" grey ramps where the blur sets in beyond each limit.
void drawBlurMask(QImage& mask, const PassContext& c, const QImage& sharp)
{
    const EngineModule& e = Module_engines;
    const SceneGeometry& g = c.g;
    const int cw = c.size.width();
    const int ch = c.size.height();
    const int wL = wholePart((e.gDistance - e.gDppn * 0.7692307692307692) * g.s);
    const int wR = wholePart((e.gDdpn * 1.3 - e.gDistance) * g.s);
    bool copyTopRow = false;
    {
        mask.fill(0u);
        QPainter m(&mask);
        const QColor white(0xFF, 0xFF, 0xFF);
        if (g.nN > 0)
            m.fillRect(QRect(wholePart(g.xS - g.nN), 0, g.nN, ch), white);
        if (g.nF > 0)
            m.fillRect(QRect(wholePart(g.xS), 0, g.nF, ch), white);
        if (c.toggles.dynamicflou) {
            // Grey ramps: the blur sets in gradually beyond each limit. None after an infinite
            // far limit, nor after a focus that reads as the hyperfocal distance.
            const QImage* right =
                e.gDistance < e.gHyperfocale && plainText(e.gDistance) != plainText(e.gHyperfocale) && wR <= 32000
                    ? gradient_right()
                    : nullptr;
            const QImage* left = gradient_left();
            // Every mask row is alike so far (the spans above run the full height). Ramps whose
            // rows are alike and that reach past the bottom keep it so: they are scaled into the
            // top row only, which is copied down below, instead of smoothly scaled over every row.
            const bool rampsAlike =
                ch <= sharp.height() && (!right || rowsAlike(*right)) && (!left || rowsAlike(*left));
            if (rampsAlike)
                m.setClipRect(QRect(0, 0, cw, 1));
            if (right)
                pictures::drawInterpolated(m, QRectF(wholePart(g.xS + g.nF), 0, wR, sharp.height()), *right);
            if (left)
                pictures::drawInterpolated(m, QRectF(wholePart(g.xS - wL - g.nN), 0, wL, sharp.height()), *left);
            copyTopRow = rampsAlike && (right || left);
        }
    }
    if (copyTopRow) {
        const auto bytes = static_cast<std::size_t>(mask.width());
        for (int y = 1; y < mask.height(); ++y)
            std::memcpy(mask.scanLine(y), mask.constScanLine(0), bytes);
    }
}

// Where the sharp photograph lies: it fills the canvas width, and its bottom lies `decalTop`
// below the canvas. Empty without a photograph.
QRect photoRect(const QImage* sharp, QSize size, int decalTop)
{
    if (!sharp || sharp->isNull())
        return {};
    const double ratio = static_cast<double>(sharp->height()) / sharp->width();
    const double bh = size.width() * ratio;
    const int yB = wholePart(size.height() - bh) + decalTop;
    return {0, yB, size.width(), wholePart(size.width() * ratio)};
}

// Whether `picture`, laid over `photo`, is opaque over the whole canvas and so hides whatever
// lies under it: that is not drawn only to be covered (the white of a new picture, the 3D
// backdrop, the blur layer's).
bool coversCanvas(const QImage* picture, const QRect& photo, QSize size)
{
    return picture && !picture->isNull() && !picture->hasAlphaChannel() && photo.contains(QRect(QPoint(0, 0), size));
}

} // namespace

bool photographHidesDecor(const SceneToggles& toggles, QSize size, int decalTop)
{
    const QImage* sharp = toggles.BackGround ? fonddecor() : nullptr;
    return coversCanvas(sharp, photoRect(sharp, size, decalTop), size);
}

void drawBackdropAndBlur(QImage& scene, const PassContext& c)
{
    const EngineModule& e = Module_engines;
    const QImage* sharp = c.toggles.BackGround ? fonddecor() : nullptr;
    const QRect photo = photoRect(sharp, c.size, e.gDecalTop);
    const auto covers = [&](const QImage* picture) { return coversCanvas(picture, photo, c.size); };
    const QImage* blurred = c.toggles.FlouEngine ? fonddecorFlou() : nullptr;
    if (covers(sharp) && covers(blurred) && blurred->size() == sharp->size() && c.dpr == std::floor(c.dpr)) {
        // Both photographs cover the canvas: each scene pixel is read from one or the other, or
        // mixed from both on the ramps, in one sweep instead of three full-canvas copies.
        const QImage& under = pictures::scaledCached(sharpSlot, *sharp, photo.size(), c.dpr);
        const QImage& over = pictures::scaledCached(blurredSlot, *blurred, photo.size(), c.dpr);
        QImage& mask = pictures::scratchPicture(pictures::BlurMask, c.size, QImage::Format_Grayscale8, c.dpr);
        const int rowOffset = -photo.top() * static_cast<int>(c.dpr);
        if (under.format() == QImage::Format_RGB32 && over.format() == QImage::Format_RGB32 && !mask.isNull() &&
            under.width() == scene.width() && over.size() == under.size() && rowOffset >= 0 &&
            rowOffset + scene.height() <= under.height()) {
            drawBlurMask(mask, c, *sharp);
            pictures::mixThroughMask(scene, under, over, rowOffset, mask);
            return;
        }
    }

    scene.fill(0xFFFFFFFFu); // a new opaque picture is white, which is also the scene's bottom layer
    {
        QPainter p(&scene);
        if (c.toggles.Back3D && !covers(sharp)) {
            if (const QImage* decor = forScreen(background_3D_effect(), c.dpr))
                p.drawImage(0, 0,
                            pictures::scaledCached(decorSlot, *decor, decor->deviceIndependentSize().toSize(), c.dpr));
        }
        if (!sharp || sharp->isNull())
            return;
        if (!photo.isEmpty())
            p.drawImage(photo.topLeft(), pictures::scaledCached(sharpSlot, *sharp, photo.size(), c.dpr));
    }

    // Without "Realtime Blur" the blur layer would be built and dropped unseen.
    if (!c.toggles.FlouEngine)
        return;
    MaskedPicture blur{
        &pictures::scratchPicture(pictures::BlurImage, c.size, QImage::Format_ARGB32_Premultiplied, c.dpr),
        &pictures::scratchPicture(pictures::BlurMask, c.size, QImage::Format_Grayscale8, c.dpr)};
    if (blur.image->isNull() || blur.mask->isNull())
        return;
    if (!(covers(blurred) && blurred->size() == sharp->size()))
        blur.image->fill(0xFFFFFFFFu);
    drawBlurMask(*blur.mask, c, *sharp);

    if (blurred && !photo.isEmpty()) {
        // The blurred photograph is read over the sharp one's extent.
        const QImage source =
            blurred->size() == sharp->size() ? *blurred : blurred->copy(QRect(QPoint(0, 0), sharp->size()));
        QPainter b(blur.image);
        if (source.cacheKey() == blurred->cacheKey()) {
            b.drawImage(photo.topLeft(), pictures::scaledCached(blurredSlot, source, photo.size(), c.dpr));
        } else {
            QImage scaled = source.scaled(pictures::deviceSize(photo.size(), c.dpr), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(c.dpr);
            b.drawImage(photo.topLeft(), scaled);
        }
    }
    pictures::drawThroughMask(scene, *blur.image, *blur.mask);
}

} // namespace tavlor::scene
