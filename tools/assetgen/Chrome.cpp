// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own surfaces: its background, the dark panels, the frame around the scene and
// ruler with its mask, the ruler's strip, the bubble's background and the splash with its mask.

#include "AssetGen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace assetgen {
namespace {

// The frame covers the scene (836 x 175) and the ruler (836 x 54) stacked.
constexpr int kFrameW = 836;
constexpr int kSceneH = 175;
constexpr int kFrameH = 229;
constexpr double kFrameRadius = 9;

QPainterPath frameShape()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(0, 0, kFrameW, kFrameH), kFrameRadius, kFrameRadius);
    return p;
}

// The splash: a card with a lens emblem that breaks out of its top and bottom edges.
const QPointF kEmblemCentre(116, 125);
constexpr double kEmblemRadius = 112;

QPainterPath splashShape()
{
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 28, 567, 204), 16, 16);
    QPainterPath emblem;
    emblem.addEllipse(kEmblemCentre, kEmblemRadius, kEmblemRadius);
    return card.united(emblem);
}

QImage maskOf(int w, int h, const QPainterPath& shape)
{
    // Grey levels: black where the picture shows, white where it is transparent.
    QImage img(int(std::lround(w * density())), int(std::lround(h * density())), QImage::Format_Grayscale8);
    img.setDevicePixelRatio(density());
    img.fill(255);
    QPainter p(&img);
    antialiased(p);
    p.fillPath(shape, Qt::black);
    return img;
}

} // namespace

QImage windowBackground()
{
    const int w = 892, h = 740;
    QImage img = opaqueImage(w, h, theme::window);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(0x44, 0x44, 0x44));
    g.setColorAt(0.35, QColor(0x3e, 0x3e, 0x3e));
    g.setColorAt(1.0, QColor(0x37, 0x37, 0x37));
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(0, 0, w, 1), QColor(0x52, 0x52, 0x52));
    return img;
}

QImage panelBackground()
{
    const int w = 271, h = 161;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(0x2a, 0x2a, 0x2a));
    fill.setColorAt(1, QColor(0x23, 0x23, 0x23));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);
    // Sunk into the window: dark along the top, a faint light along the bottom.
    QLinearGradient rim(0, 0, 0, h);
    rim.setColorAt(0, QColor(0, 0, 0, 150));
    rim.setColorAt(0.5, QColor(0, 0, 0, 60));
    rim.setColorAt(1, QColor(255, 255, 255, 34));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1));
    p.drawRoundedRect(r, 8, 8);
    p.setPen(QPen(QColor(0, 0, 0, 50), 1));
    p.drawLine(QPointF(9, 1.5), QPointF(w - 9, 1.5));
    return img;
}

QImage screenFrame()
{
    // A recessed screen: a dark edge and an inner shadow all round, and a groove between the
    // scene and the ruler. The inside is transparent so both stay visible.
    QImage img = transparentImage(kFrameW, kFrameH);
    QPainter p(&img);
    antialiased(p);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const double a = 90.0 * std::pow(1.0 - i / 7.0, 2.2);
        p.setPen(QPen(QColor(0, 0, 0, int(a)), 1));
        const double inset = 0.5 + i;
        p.drawRoundedRect(QRectF(inset, inset, kFrameW - 2 * inset, kFrameH - 2 * inset),
                          std::max(1.0, kFrameRadius - i), std::max(1.0, kFrameRadius - i));
    }
    p.setPen(QPen(QColor(0, 0, 0, 190), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, kFrameW - 1, kFrameH - 1), kFrameRadius - 0.5, kFrameRadius - 0.5);
    // The groove: the ruler's first row dark, a glint under it and a short shadow below.
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(1, kSceneH, kFrameW - 2, 1), QColor(0, 0, 0, 200));
    p.fillRect(QRect(1, kSceneH + 1, kFrameW - 2, 1), QColor(255, 255, 255, 26));
    QLinearGradient drop(0, kSceneH + 2, 0, kSceneH + 8);
    drop.setColorAt(0, QColor(0, 0, 0, 70));
    drop.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(1, kSceneH + 2, kFrameW - 2, 6), drop);
    QLinearGradient lip(0, kSceneH - 4, 0, kSceneH);
    lip.setColorAt(0, QColor(0, 0, 0, 0));
    lip.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRect(1, kSceneH - 4, kFrameW - 2, 4), lip);
    return img;
}

QImage screenFrameMask() { return maskOf(kFrameW, kFrameH, frameShape()); }

QImage rulerBackground()
{
    // A dark strip for the white ticks, with a faint brushed grain.
    const int w = 836, h = 54;
    QImage img = opaqueImage(w, h, theme::panel);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const QColor base = mix(QColor(0x2e, 0x2e, 0x30), QColor(0x1d, 0x1d, 0x1e), double(y) / h);
        for (int x = 0; x < w; ++x) {
            const double grain = (fbm2(x / 40.0, y * 2.0, 61, 3) - 0.5) * 10;
            line[x] = qRgb(std::clamp(int(base.red() + grain), 0, 255), std::clamp(int(base.green() + grain), 0, 255),
                           std::clamp(int(base.blue() + grain), 0, 255));
        }
    }
    return img;
}

QImage bubbleBackground()
{
    // The popup is always shown above its label with the arrow down, so the rim follows that
    // shape: the rounded body inset by 15 and the arrow to the middle of the bottom edge.
    const int w = 184, h = 100;
    QImage img = opaqueImage(w, h, theme::window);
    QPainter p(&img);
    antialiased(p);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 20, 20);
    QPainterPath arrow;
    arrow.moveTo(w / 2.0, h);
    arrow.lineTo(w / 2.0 - 10, h - 20);
    arrow.lineTo(w / 2.0 + 10, h - 20);
    arrow.closeSubpath();
    shape = shape.united(arrow);
    QLinearGradient fill(0, 15, 0, h);
    fill.setColorAt(0, QColor(0x55, 0x55, 0x55));
    fill.setColorAt(1, QColor(0x33, 0x33, 0x33));
    p.fillRect(img.rect(), fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 3));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawPath(shape.translated(0, 1.5).intersected(shape));
    return img;
}

QImage splash()
{
    const int w = 567, h = 250;
    QImage img = opaqueImage(w, h, theme::window);
    QPainter p(&img);
    antialiased(p);

    // The card: dark grey, with out-of-focus highlights drifting across its right side.
    QPainterPath card;
    card.addRoundedRect(QRectF(0.5, 28.5, w - 1, 203), 16, 16);
    QLinearGradient cardFill(0, 28, w, 232);
    cardFill.setColorAt(0, QColor(0x44, 0x44, 0x45));
    cardFill.setColorAt(1, QColor(0x26, 0x26, 0x27));
    p.fillPath(card, cardFill);
    p.save();
    p.setClipPath(card);
    Rng rng(567);
    for (int i = 0; i < 18; ++i) {
        const QPointF c(rng.uniform(260, 580), rng.uniform(20, 240));
        const double r = rng.uniform(8, 34);
        const QColor tint = rng.uniform() < 0.6 ? theme::amber : QColor(0x8a, 0xb4, 0xe0);
        p.setPen(QPen(withAlpha(tint, 46), 1.2));
        p.setBrush(withAlpha(tint, 16));
        p.drawEllipse(c, r, r);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawPath(card);

    // The emblem: a lens barrel seen from the front, its diaphragm stopped down.
    const QPointF c = kEmblemCentre;
    QRadialGradient barrel(c, kEmblemRadius);
    barrel.setColorAt(0.80, QColor(0x0d, 0x0d, 0x0e));
    barrel.setColorAt(0.93, QColor(0x2c, 0x2d, 0x2f));
    barrel.setColorAt(1.00, QColor(0x12, 0x12, 0x13));
    p.setPen(Qt::NoPen);
    p.setBrush(barrel);
    p.drawEllipse(c, kEmblemRadius, kEmblemRadius);
    for (int i = 0; i < 144; ++i) {
        const double a = i * 2.5 * M_PI / 180.0;
        const double lit = 0.5 + 0.5 * std::cos(a - 225 * M_PI / 180.0);
        p.setPen(QPen(QColor(255, 255, 255, int(14 + 40 * lit)), 1.1));
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 100.0, c + QPointF(std::cos(a), std::sin(a)) * 109.0);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x6b, 0x6e), 1.5));
    p.drawEllipse(c, 98.0, 98.0);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawEllipse(c, kEmblemRadius - 1, kEmblemRadius - 1);
    paintBlades(p, c, 92, 14, 30);
    // Coatings and a window's reflection on the front glass.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 110, 230, 70), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 80, c.y() - 80, 160, 160), 100 * 16, 50 * 16);
    p.setPen(QPen(QColor(90, 210, 150, 55), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 70, c.y() - 70, 140, 140), 280 * 16, 45 * 16);
    QRadialGradient glare(c + QPointF(-38, -44), 34);
    glare.setColorAt(0, QColor(255, 255, 255, 70));
    glare.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    p.drawEllipse(c + QPointF(-38, -44), 34.0, 22.0);

    // Name, what it does, and an amber rule above the version and credit lines.
    p.setPen(theme::text);
    p.setFont(uiFont(66, true));
    p.drawText(QPointF(252, 112), QStringLiteral("Tavlor"));
    p.setPen(theme::textDim);
    p.setFont(uiFont(19));
    p.drawText(QPointF(255, 146), QStringLiteral("Depth of field calculator"));
    QLinearGradient rule(254, 0, 540, 0);
    rule.setColorAt(0, theme::amber);
    rule.setColorAt(1, withAlpha(theme::amber, 0));
    p.fillRect(QRectF(255, 166, 285, 2), rule);
    return img;
}

QImage splashMask() { return maskOf(567, 250, splashShape()); }

} // namespace assetgen
