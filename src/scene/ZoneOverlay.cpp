// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"
#include "SceneStages.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPair>
#include <QPainter>

#include <algorithm>

namespace tavlor::scene {
namespace {

constexpr int kBaseline = 30;  // text baseline of both labels
constexpr int kPadding = 16;   // box width beyond the text, half on each side
constexpr double kCorner = 10; // corner radius of the rounded box (arcs 20 x 20)
constexpr double kWrapWidth = 200;
constexpr int kBandRows = 64; // rows of the overlay drawn (see buildZoneOverlay)

struct Label {
    QString text;
    QFont font;
    int w = 0;    // text width
    int a = 0;    // half the font's ascent
    double h = 0; // text height for the wrapping width
    double d = 0; // the font's descent below the baseline
};

Label measure(const QString& text, int points)
{
    // Measuring through a text layout costs more than the rest of the label; a drag shows the
    // same few texts again and again. Only numbers are kept, no font outlives the application.
    struct Size {
        int w;
        int a;
        double h;
        double d;
    };
    static QHash<QPair<QString, int>, Size> measured;
    Label l{text, pictures::helvetica(points)};
    const auto key = qMakePair(text, points);
    auto it = measured.constFind(key);
    if (it == measured.constEnd()) {
        const QFontMetricsF fm(l.font);
        if (measured.size() > 1024)
            measured.clear();
        it = measured.insert(key, {wholePart(fm.horizontalAdvance(text)), wholePart(fm.ascent() / 2),
                                   fm.boundingRect(QRectF(0, 0, kWrapWidth, 1e6), Qt::TextWordWrap, text).height(),
                                   fm.descent()});
    }
    l.w = it->w;
    l.a = it->a;
    l.h = it->h;
    l.d = it->d;
    return l;
}

void fillSpan(QPainter& p, int x, int width, int height, QColor colour)
{
    if (width > 0)
        p.fillRect(QRect(x, 0, width, height), colour);
}

// The rounded box of a label whose box starts at x = bx.
QRectF boxOf(const Label& l, int bx)
{
    return {double(bx), double(wholePart(kBaseline - l.h / 2 - l.a - 2)), double(l.w + kPadding), l.h + l.a};
}

// How far down a label reaches, box or text.
double bottomOf(const Label& l) { return std::max(boxOf(l, 0).bottom(), kBaseline + l.d); }

// The rounded box with its text, and the same box made fully opaque in the mask.
void drawLabel(QPainter& image, QPainter& mask, const Label& l, int bx, int tx, QColor box, QColor ink)
{
    const QRectF rect = boxOf(l, bx);
    image.setPen(Qt::NoPen);
    image.setBrush(box);
    // An antialiased outline gives a few spans per row: bands of 16 rows keep each draw on
    // this thread.
    pictures::drawInBands(image, rect, 16, [&] { image.drawRoundedRect(rect, kCorner, kCorner); });
    image.setPen(ink);
    image.setFont(l.font);
    image.drawText(QPointF(tx, kBaseline), l.text);
    pictures::drawInBands(mask, rect, 16, [&] { mask.drawRoundedRect(rect, kCorner, kCorner); });
}

} // namespace

std::optional<MaskedPicture> buildZoneOverlay(const PassContext& c)
{
    const EngineModule& e = Module_engines;
    const int ch = c.size.height();
    // A focus at or beyond the hyperfocal distance (to five decimals) reads as infinity.
    const bool finiteFar = roundNumber(e.gDistance, 5) < roundNumber(e.gHyperfocale, 5);
    const Label near = measure(distanceText(e.gDppn), 10);
    const Label far = finiteFar ? measure(distanceText(e.gDdpn), 10) : measure(kInfinitySign, 14);

    // Below the labels every row of the overlay is the same, so a band of rows reaching past
    // them stands for the whole height (its last row repeated down): a drag does not fill and
    // read a full-height layer for what one row holds. Two rows of air for the labels' soft
    // edges; the band's size stays put from pass to pass.
    const bool labelsInBand = !c.toggles.PdCcolor || std::max(bottomOf(near), bottomOf(far)) + 3 < kBandRows;
    const QSize band(c.size.width(), labelsInBand ? std::min(kBandRows, ch) : ch);
    MaskedPicture overlay{
        &pictures::scratchPicture(pictures::OverlayImage, band, QImage::Format_ARGB32_Premultiplied, c.dpr),
        &pictures::scratchPicture(pictures::OverlayMask, band, QImage::Format_Grayscale8, c.dpr)};
    if (overlay.image->isNull() || overlay.mask->isNull())
        return std::nullopt;
    overlay.image->fill(0xFFFFFFFFu); // a new opaque picture is white
    overlay.mask->fill(0xB5u);        // the light veil over the whole scene
    if (!c.toggles.PdCcolor)
        return overlay;

    const SceneGeometry& g = c.g;
    const double cw = c.size.width();
    const bool onPicture = c.toggles.Back3D || c.toggles.BackGround;
    const QColor ink = onPicture ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x00, 0x00, 0x00);

    QPainter image(overlay.image);
    image.setRenderHint(QPainter::Antialiasing, true);
    QPainter mask(overlay.mask);
    mask.setRenderHint(QPainter::Antialiasing, true);
    mask.setPen(Qt::NoPen);
    mask.setBrush(QColor(0, 0, 0));

    // Near part of the zone; its label centred on the near limit, kept in the left half.
    fillSpan(image, wholePart(g.xS - g.nN), g.nN, ch, QColor(0xFF, 0xC5, 0x4C));
    int bx = wholePart(g.xS - g.nN - (near.w + kPadding) / 2.0);
    int tx = wholePart(g.xS - g.nN - near.w / 2.0);
    if (!(bx < cw / 2 - 50)) {
        bx = wholePart(cw / 2 - 50);
        tx = wholePart(cw / 2 + 8 - 50);
    }
    drawLabel(image, mask, near, bx, tx, onPicture ? QColor(0xF4, 0x95, 0x00) : QColor(0xDF, 0x83, 0x00), ink);

    // Far part; its label on the far limit, kept in the right half and off the right edge.
    fillSpan(image, wholePart(g.xS), g.nF, ch, QColor(0xFF, 0x4F, 0x9C));
    bx = wholePart(g.xS + g.nF - (far.w + kPadding) / 2.0);
    tx = wholePart(g.xS + g.nF - far.w / 2.0);
    if (!(cw / 2 + 5 < bx)) {
        bx = wholePart(cw / 2 + 5);
        tx = wholePart(cw / 2 + 8 + 5);
    } else if (bx >= cw - 80) {
        bx = wholePart(cw + 5 - 80);
        tx = wholePart(cw + 8 + 5 - 80);
    }
    drawLabel(image, mask, far, bx, tx, QColor(0xDE, 0x31, 0x78), ink);
    return overlay;
}

} // namespace tavlor::scene
