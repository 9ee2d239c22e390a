// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>

class QPainter;
class QPixmap;

namespace tavlor::pictures {

// Picture operations the scene, the viewfinder and the controls share. Pictures with masks
// follow PictureMask.h: a mask is a Grayscale8 image, black opaque, white transparent, grey g an
// opacity of 1 - g/255.

// The interface face, Helvetica or its metric twin Liberation Sans, at a text size in points.
// The window and the scene's pictures are laid out in pixels with one point to the pixel, so
// their texts keep their proportions whatever the screen's density.
QFont helvetica(int points);

// Draws `picture` onto the opaque `target` at (0, 0) through `mask`: each pixel is covered with
// an opacity of 1 - g/255. The three images have the same width; `target` and `picture` are
// ARGB32_Premultiplied and opaque. A picture and a mask shorter than the target stand for their
// last row repeated down to the target's bottom (a layer whose lower rows are all alike).
void drawThroughMask(QImage& target, const QImage& picture, const QImage& mask);

// Composes two opaque pictures through `mask` into `target`: `under` where the mask is white,
// `over` where it is black, the two mixed where it is grey; the same pixels as copying `under`
// and drawing `over` through the mask. Both sources are RGB32 and as wide as the target; their
// row y + rowOffset lies under the target's row y and exists for every row of the target.
void mixThroughMask(QImage& target, const QImage& under, const QImage& over, int rowOffset, const QImage& mask);

// Pictures for screens of any density: a picture meant for `size` window pixels on a screen of
// device pixel ratio `dpr` holds size x dpr device pixels and carries that ratio, so a painter
// on it works in window pixels. Raw pixel loops work on device pixels, on pictures of the same
// device size. A ratio that is not a positive number counts as 1.
double validRatio(double dpr);
QSize deviceSize(QSize size, double dpr);

// Pictures kept from one pass to the next so that their memory need not be found, and touched,
// afresh in every pass (a pass runs at every mouse movement).
//
// A working picture for one use within a pass, named by `use`, `size` window pixels at `dpr`;
// its content is whatever the last pass left, so callers fill it first. Null when it cannot be
// made.
QImage& scratchPicture(int use, QSize size, QImage::Format format, double dpr = 1.0);
enum ScratchUse { OverlayImage, OverlayMask, BlurImage, BlurMask, ViewfinderWork, ViewfinderMask, DialMask, DialRing };

// Pictures handed out, reused once nobody holds them any more (the window keeps the one it
// shows until the next arrives).
struct OutputPool {
    QImage pictures[3];
};

// `picture` with `mask` as its opacity, as premultiplied ARGB. Same sizes, opaque picture. With
// a pool, the result reuses the memory of an earlier result nobody holds. The result carries the
// picture's device pixel ratio.
QImage applyMask(const QImage& picture, const QImage& mask, OutputPool* pool = nullptr);

// Whether every pixel of row `y` of a premultiplied ARGB picture is fully opaque.
bool opaqueRow(const QImage& picture, int y);

// A picture of `size` window pixels at `dpr` from `pool` that nobody else holds, to draw a
// result in where it will be handed out; it shows whatever it showed last. Null when it cannot
// be made.
QImage& pooledPicture(OutputPool& pool, QSize size, double dpr);

// Gives the opaque `picture` the opacity of `mask` placed with its top left corner at `at`
// (device pixels), where the mask covers it: the same pixels as applyMask with that mask and
// black around it, but only the pixels the mask makes transparent are touched.
void maskInPlace(QImage& picture, const QImage& mask, QPoint at);

// Turns every pixel of `picture` into `colour` and keeps its opacity, so a figure becomes a flat
// silhouette. The picture is changed where it is; a picture already in that colour since the
// last call is left alone.
void recolour(QImage& picture, QRgb colour);

// A number that changes whenever `picture` is changed other than by recolour(): its shape as
// far as a silhouette of it goes.
quint64 shapeGeneration(const QImage& picture);

// For the keys of pictures kept from one pass to the next: the picture's cache key, and its
// shape generation; 0 for no picture.
inline qint64 keyOf(const QImage* picture) { return picture ? picture->cacheKey() : 0; }
inline quint64 shapeOf(const QImage* picture) { return picture ? shapeGeneration(*picture) : 0; }

// Runs `draw` once per band of `deviceRows` device rows of `area` (window pixels), the
// painter clipped to the band, so that no single draw hands the raster engine enough spans to
// split among its thread pool: jobs that small cost more in hand-over than they save. Every
// pixel comes out as from one draw over the whole area.
void drawInBands(QPainter& painter, const QRectF& area, int deviceRows, const std::function<void()>& draw);

// Copies the part `from` (device pixels) of `picture` to `target` (window pixels covering as many
// device pixels) in bands of `deviceRows` device rows, as drawInBands would. On a screen of a
// whole pixel ratio each band is a draw of its own rows instead of one draw clipped to them:
// the same pixels, without a clip region made for every band.
void copyInBands(QPainter& painter, const QRect& target, const QImage& picture, const QRectF& from, int deviceRows);
void copyInBands(QPainter& painter, const QRect& target, const QPixmap& picture, const QRectF& from, int deviceRows);

// Draws `source` scaled, together with its opacity, to the size of `target` at its place,
// interpolating between source pixels. The target's edges are whole window pixels and the
// painter draws untransformed (apart from its device's pixel ratio). Only the part that lands
// on the painter's device is computed, so a picture a thousand times larger than the canvas
// costs what its visible part costs.
void drawInterpolated(QPainter& painter, const QRectF& target, const QImage& source);

// Recolours `figure` (as recolour does) and draws it as a silhouette scaled to `target`: halved
// as often as it stays at least the target's size in device pixels, each halving the mean of
// the pixels it covers, then interpolated to the target. The halvings are kept for the next
// pass while the figure's shape stays the same.
void drawSilhouette(QPainter& painter, const QRectF& target, QImage& figure, QRgb colour);

// `source` scaled smoothly to `size` window pixels at `dpr` (size x dpr device pixels, carrying
// the ratio), kept from one call to the next while the source, the size and the ratio stay the
// same (a backdrop scaled to the canvas width). `slot` is the caller's cache. A grey-level
// source gives a grey-level picture. With `size` the source's own size, a picture drawn at its
// own size on a denser screen.
struct ScaledSlot {
    qint64 key = 0;
    QSize size;
    double dpr = 1.0;
    QImage scaled;
};
const QImage& scaledCached(ScaledSlot& slot, const QImage& source, QSize size, double dpr = 1.0);

} // namespace tavlor::pictures
