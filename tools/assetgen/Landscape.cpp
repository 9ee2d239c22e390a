// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's backdrop: a meadow landscape that recedes from the foreground grass through
// bushes and a tree line to hills and sky, so that every distance has detail for the blur to
// soften. Also the blurred copy, the two mask ramps, the studio backdrop and the viewfinder's
// landscape.

#include "AssetGen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// Twice the width of the scene canvas, so the backdrop stays sharp on a high-density screen.
constexpr int kW = 1672;
constexpr int kH = 500;
constexpr int kMeadowTop = 296; // where the tree line stands on the meadow
constexpr double kBlurSigma = 9.0;

const QColor kSkyTop(0x4a, 0x70, 0xa3);
const QColor kSkyMid(0x86, 0xa8, 0xca);
const QColor kHaze(0xd6, 0xdd, 0xdc);

// Crest lines of the two ranges of hills, the far one higher and broader.
double farRidge(double x) { return 196 - 150 * (fbm1(x / 330.0, 11, 6) - 0.5); }
double midRidge(double x) { return 262 - 90 * (fbm1(x / 210.0 + 40, 23, 5) - 0.5); }

void paintSky(QImage& img)
{
    for (int y = 0; y < kMeadowTop; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double t = double(y) / 270.0;
        const QColor base = t < 0.55 ? mix(kSkyTop, kSkyMid, t / 0.55) : mix(kSkyMid, kHaze, (t - 0.55) / 0.45);
        // Clouds thin out towards the horizon, where the haze takes over.
        const double band = smoothstep(0, 40, y) * (1 - smoothstep(150, 235, y));
        for (int x = 0; x < kW; ++x) {
            const double c = fbm2(x / 240.0, y / 62.0, 7, 6);
            const double stretch = fbm2(x / 700.0, y / 40.0, 8, 3);
            const double density = smoothstep(0.50, 0.72, c * 0.8 + stretch * 0.35) * band;
            // Lit tops, greyer bellies: sample the noise a little above for the light side.
            const double above = fbm2(x / 240.0, (y - 10) / 62.0, 7, 6);
            const double lit = std::clamp(0.55 + (c - above) * 6.0, 0.0, 1.0);
            const QColor cloud = mix(QColor(0xa9, 0xb2, 0xbf), QColor(0xfa, 0xfa, 0xf6), lit);
            line[x] = mix(base, cloud, density * 0.92).rgb();
        }
    }
}

void paintRidge(QImage& img, double (*ridge)(double), const QColor& top, const QColor& bottom, double bottomY,
                std::uint32_t seed, double texture)
{
    for (int x = 0; x < kW; ++x) {
        const int y0 = std::max(0, int(std::floor(ridge(x))));
        for (int y = y0; y < kH; ++y) {
            const double edge = std::clamp(ridge(x) - y + 1, 0.0, 1.0); // antialiased crest
            const double t = std::clamp((y - ridge(x)) / (bottomY - ridge(x)), 0.0, 1.0);
            QColor c = mix(top, bottom, t);
            // Folds and forest patches on the slopes.
            const double n = fbm2(x / 90.0, y / 28.0, seed, 4) - 0.5;
            c = mix(c, n > 0 ? c.lighter(112) : c.darker(118), std::abs(n) * texture);
            // Gullies running down the slopes.
            const double gully = fbm2(x / 26.0, y / 70.0, seed + 9, 3) - 0.5;
            c = mix(c, gully > 0 ? c.lighter(108) : c.darker(112), std::abs(gully) * texture * (1 - t));
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            line[x] = mix(c, QColor::fromRgb(line[x]), edge).rgb();
        }
    }
}

// One deciduous tree or conifer of the tree line, lit from the upper left.
void paintTree(QPainter& p, Rng& rng, double x, double baseY, double h, const QColor& green, bool conifer)
{
    if (conifer) {
        QPainterPath cone;
        const double w = h * 0.34;
        const int tiers = 7;
        cone.moveTo(x, baseY - h);
        for (int i = 1; i <= tiers; ++i) {
            const double yy = baseY - h + h * 0.92 * i / tiers;
            const double ww = w * (0.25 + 0.75 * i / tiers);
            cone.lineTo(x + ww * 0.55, yy - h * 0.04);
            cone.lineTo(x + ww, yy);
        }
        for (int i = tiers; i >= 1; --i) {
            const double yy = baseY - h + h * 0.92 * i / tiers;
            const double ww = w * (0.25 + 0.75 * i / tiers);
            cone.lineTo(x - ww, yy);
            cone.lineTo(x - ww * 0.55, yy - h * 0.04);
        }
        cone.closeSubpath();
        QLinearGradient g(x - w, 0, x + w, 0);
        g.setColorAt(0, green.lighter(125));
        g.setColorAt(1, green.darker(140));
        p.fillPath(cone, g);
        return;
    }
    // Trunk, then the crown as many overlapping clumps of leaves: the lower ones, in the
    // crown's own shade, first; the lit upper ones over them.
    if (h > 28) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x30, 0x26));
        p.drawRect(QRectF(x - h * 0.03, baseY - h * 0.4, h * 0.06, h * 0.4));
    }
    struct Clump {
        QPointF c;
        double r, shade;
    };
    std::vector<Clump> clumps;
    const double rx = h * 0.34 * rng.uniform(0.85, 1.2), ry = h * 0.34;
    const QPointF crown(x + rng.uniform(-0.05, 0.05) * h, baseY - h + ry);
    const int n = 9 + int(h / 5);
    for (int i = 0; i < n; ++i) {
        const double a = rng.uniform(0, 6.2832);
        const double d = std::sqrt(rng.uniform());
        const QPointF c = crown + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        clumps.push_back({c, h * rng.uniform(0.11, 0.19), (c.y() - (crown.y() - ry)) / (2 * ry)});
    }
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.c.y() > b.c.y(); });
    for (const Clump& c : clumps) {
        const QColor tone =
            mix(green.lighter(122), green.darker(140), std::clamp(c.shade * 0.85 + rng.uniform(-0.1, 0.1), 0.0, 1.0));
        QRadialGradient g(c.c + QPointF(-c.r * 0.35, -c.r * 0.4), c.r * 1.3);
        g.setColorAt(0, tone.lighter(118));
        g.setColorAt(1, tone.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c.c, c.r * 1.1, c.r);
    }
    // Leaves: a sprinkle of light and dark specks gives the crown a texture at any blur level.
    const int specks = int(h * 2.2);
    for (int i = 0; i < specks; ++i) {
        const double a = rng.uniform(0, 6.2832);
        const double rr = std::sqrt(rng.uniform()) * h * 0.38;
        const QPointF pt(x + std::cos(a) * rr * 1.1, baseY - h * 0.55 + std::sin(a) * rr);
        const bool light = std::sin(a) < 0.2 && rng.uniform() < 0.6;
        p.setBrush(withAlpha(light ? green.lighter(135) : green.darker(150), 170));
        p.drawEllipse(pt, 1.0, 0.8);
    }
}

void paintTreeLine(QImage& img)
{
    QPainter p(&img);
    antialiased(p);
    Rng rng(4242);
    // A continuous, hazy forest edge far away, then groves with gaps between them nearer, so
    // the hills show through here and there.
    double x = -30;
    while (x < kW + 30) {
        const double h = 16 + 16 * fbm1(x / 90.0, 71, 4) + rng.uniform(-3, 3);
        QColor green = mix(QColor(0x36, 0x55, 0x42), kHaze, 0.32);
        green = mix(green, green.darker(112), rng.uniform());
        paintTree(p, rng, x, kMeadowTop - 5, h, green, rng.uniform() < 0.3);
        x += rng.uniform(5, 10);
    }
    x = -30;
    while (x < kW + 30) {
        const double grove = fbm1(x / 170.0, 77, 4);
        const bool inGrove = grove > 0.44;
        if (!inGrove && rng.uniform() > 0.06) { // a lone tree now and then in the gaps
            x += rng.uniform(6, 12);
            continue;
        }
        const double crown = inGrove ? smoothstep(0.44, 0.62, grove) : 0.7;
        const double h = 26 + 58 * crown * rng.uniform(0.75, 1.1);
        QColor green = mix(QColor(0x2c, 0x4c, 0x28), kHaze, 0.06);
        green = mix(green, rng.uniform() < 0.5 ? green.lighter(122) : green.darker(118), rng.uniform());
        const bool conifer = rng.uniform() < 0.25;
        paintTree(p, rng, x, kMeadowTop + 2, conifer ? h * 1.15 : h, green, conifer);
        x += rng.uniform(7, 14);
    }
    // The shade under the trees where they meet the meadow.
    QLinearGradient shade(0, kMeadowTop - 4, 0, kMeadowTop + 10);
    shade.setColorAt(0, QColor(20, 35, 18, 0));
    shade.setColorAt(0.5, QColor(20, 35, 18, 110));
    shade.setColorAt(1, QColor(20, 35, 18, 0));
    p.fillRect(QRectF(0, kMeadowTop - 4, kW, 14), shade);
}

void paintMeadowGround(QImage& img)
{
    const QColor farGreen(0x9c, 0xa8, 0x62);
    const QColor midGreen(0x74, 0x96, 0x3f);
    const QColor nearGreen(0x45, 0x6e, 0x27);
    for (int y = kMeadowTop + 2; y < kH; ++y) {
        const double v = double(y - kMeadowTop) / (kH - kMeadowTop); // 0 far .. 1 near
        const QColor base = v < 0.4 ? mix(farGreen, midGreen, v / 0.4) : mix(midGreen, nearGreen, (v - 0.4) / 0.6);
        // Perspective: patches are wide and flat far away, large near the viewer.
        const double sx = 1.0 / (18 + 260 * v * v);
        const double sy = 1.0 / (2 + 40 * v * v);
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            const double patch = fbm2(x * sx, y * sy + 300, 31, 5) - 0.5;
            const double fine = noise2(x / (1.2 + 3 * v), y / (0.8 + 2 * v), 37) - 0.5;
            QColor c =
                mix(base, patch > 0 ? QColor(0xb5, 0xb2, 0x5a) : QColor(0x2e, 0x4d, 0x1c), std::abs(patch) * 0.9);
            c = mix(c, fine > 0 ? c.lighter(125) : c.darker(125), std::abs(fine) * 1.2);
            line[x] = c.rgb();
        }
    }
}

void paintMeadowDetail(QImage& img)
{
    QPainter p(&img);
    antialiased(p);
    Rng rng(9001);

    struct Item {
        double y;
        int kind; // 0 blade, 1 flower, 2 bush
        double x, v;
        std::uint64_t seed;
    };
    std::vector<Item> items;
    const int span = kH - kMeadowTop;
    // Blades are denser near the viewer, where each covers more of the picture.
    for (int i = 0; i < 60000; ++i) {
        const double v = std::pow(rng.uniform(), 0.75);
        items.push_back({kMeadowTop + v * span, 0, rng.uniform(-10, kW + 10), v, rng.next()});
    }
    for (int i = 0; i < 5000; ++i) {
        // Flowers grow in drifts rather than evenly.
        const double fx = rng.uniform(0, kW);
        const double v = std::pow(rng.uniform(), 0.9);
        if (fbm1(fx / 120.0, 5, 3) < 0.45 && rng.uniform() < 0.7)
            continue;
        items.push_back({kMeadowTop + v * span, 1, fx, v, rng.next()});
    }
    for (int i = 0; i < 14; ++i) {
        const double v = rng.uniform(0.03, 0.22);
        items.push_back({kMeadowTop + v * span, 2, rng.uniform(0, kW), v, rng.next()});
    }
    for (int i = 0; i < 5; ++i) { // lone trees out in the field
        const double v = rng.uniform(0.04, 0.14);
        items.push_back({kMeadowTop + v * span, 3, 120 + i * 340 + rng.uniform(-90, 90), v, rng.next()});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.y < b.y; });

    const QColor flowerColours[] = {QColor(0xf4, 0xf1, 0xe6), QColor(0xf6, 0xd3, 0x3c), QColor(0xb9, 0x8c, 0xd6),
                                    QColor(0xe2, 0x4a, 0x3a), QColor(0xf1, 0xf0, 0xf6)};
    for (const Item& it : items) {
        Rng r(it.seed);
        const double v = it.v;
        if (it.kind == 0) {
            const double len = 1.5 + 30 * std::pow(v, 1.5) * r.uniform(0.6, 1.3);
            const double lean = r.uniform(-0.35, 0.35) + 0.08;
            QPainterPath blade;
            blade.moveTo(it.x, it.y);
            blade.quadTo(it.x + lean * len * 0.3, it.y - len * 0.6, it.x + lean * len, it.y - len);
            const double light = r.uniform();
            QColor c = mix(QColor(0x2c, 0x4c, 0x1a), QColor(0xb8, 0xc2, 0x66), light);
            c = mix(c, QColor(0x9c, 0xa8, 0x62), (1 - v) * 0.55); // haze far away
            c.setAlpha(int(150 + 100 * v));
            p.setPen(QPen(c, 0.5 + 1.7 * v, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(blade);
        } else if (it.kind == 1) {
            QColor c = flowerColours[r.range(0, 4)];
            c = mix(c, QColor(0xb0, 0xb8, 0x80), (1 - v) * 0.5);
            const double rad = 0.6 + 4.2 * std::pow(v, 1.5) * r.uniform(0.7, 1.2);
            if (v > 0.5) { // a stem for the flowers near the viewer
                p.setPen(QPen(QColor(0x3a, 0x5a, 0x22), 0.8 + v));
                p.drawLine(QPointF(it.x, it.y), QPointF(it.x + r.uniform(-2, 2), it.y - 14 * v));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            const QPointF centre(it.x, it.y - (v > 0.5 ? 14 * v : 0));
            p.drawEllipse(centre, rad, rad * 0.85);
            if (rad > 1.6) {
                p.setBrush(QColor(0xe0, 0xa8, 0x20));
                p.drawEllipse(centre, rad * 0.35, rad * 0.35);
            }
        } else if (it.kind == 3) {
            paintTree(p, r, it.x, it.y + 2, 50 + 200 * v * r.uniform(0.8, 1.2), QColor(0x34, 0x52, 0x2c), false);
        } else {
            // A bush in the middle distance: a clump of dark leaves.
            const double size = 14 + 40 * v;
            const QColor g = mix(QColor(0x2c, 0x48, 0x24), QColor(0x9c, 0xa8, 0x62), 0.25 - v * 0.5);
            paintTree(p, r, it.x, it.y + 2, size, g, false);
        }
    }
}

QImage buildLandscape()
{
    QImage img = opaqueImage(kW, kH, kHaze);
    paintSky(img);
    paintRidge(img, farRidge, QColor(0x85, 0x9c, 0xb6), QColor(0xb8, 0xc6, 0xcc), 270, 51, 0.5);
    paintRidge(img, midRidge, QColor(0x5f, 0x7c, 0x74), QColor(0x8e, 0xa2, 0x8c), 300, 57, 0.9);
    paintTreeLine(img);
    paintMeadowGround(img);
    paintMeadowDetail(img);
    return img;
}

} // namespace

QImage landscape()
{
    static const QImage img = buildLandscape();
    return img;
}

QImage landscapeBlurred() { return gaussianBlur(landscape(), kBlurSigma); }

QImage gradientRamp(bool left)
{
    // Grey levels for a mask: white (sharp) at the end that touches the sharp zone, black
    // (blurred) at the far end, eased at both ends so no seam shows where the ramp meets them.
    const int w = 256, h = 512;
    QImage img(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar* line = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const double t = double(x) / (w - 1);
            const double toSharp = left ? t : 1 - t;
            line[x] = uchar(std::lround(255 * smoothstep(0, 1, toSharp)));
        }
    }
    return img;
}

QImage studioBackdrop()
{
    // A dark studio: a softly lit back wall curving into a floor with a receding grid, so the
    // white figures stand in a space rather than on a flat grey.
    const int w = 836, h = 175;
    const double horizon = 112;
    QImage img = opaqueImage(w, h, theme::panel);
    // Over every device pixel, at its place in window pixels.
    const double d = img.devicePixelRatio();
    for (int yd = 0; yd < img.height(); ++yd) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(yd));
        const double y = yd / d;
        for (int xd = 0; xd < img.width(); ++xd) {
            const double x = xd / d;
            const double dx = (x - w * 0.5) / (w * 0.62), dy = (y - horizon * 0.7) / 160.0;
            const double light = std::exp(-(dx * dx + dy * dy) * 1.6);
            QColor wall = mix(QColor(0x1d, 0x1f, 0x22), QColor(0x55, 0x59, 0x5e), light);
            const double floorT = smoothstep(horizon - 14, horizon + 18, y);
            const double depth = std::clamp((y - horizon) / (h - horizon), 0.0, 1.0);
            QColor floor = mix(QColor(0x3c, 0x3e, 0x41), QColor(0x1a, 0x1b, 0x1d), depth);
            floor = mix(floor, wall, 0.35 * light);
            line[xd] = mix(wall, floor, floorT).rgb();
        }
    }
    QPainter p(&img);
    antialiased(p);
    const QPointF vanish(w * 0.5, horizon - 30);
    p.setPen(QPen(QColor(255, 255, 255, 16), 1));
    for (int i = -14; i <= 14; ++i) {
        const double xb = w * 0.5 + i * 90.0;
        const double t = (horizon + 6 - vanish.y()) / (h - vanish.y());
        const QPointF start = vanish + (QPointF(xb, h) - vanish) * t;
        p.drawLine(start, QPointF(xb, h));
    }
    for (int k = 0; k < 9; ++k) {
        const double y = horizon + 6 + (h - horizon - 6) * std::pow(k / 8.0, 1.8);
        QLinearGradient g(0, 0, w, 0);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.5, QColor(255, 255, 255, 20));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(g), 1));
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    return img;
}

QImage viewfinderLandscape()
{
    // What the camera sees: the middle of the same landscape at 3:2, a little darker so the
    // white subject stands out, with the slight fall-off of a lens at the corners.
    const QImage full = landscape();
    const QRect crop(520, 110, 570, 380);
    QImage img = full.copy(crop).scaled(375, 250, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x - 187.5) / 187.5, dy = (y - 125.0) / 125.0;
            const double f = 0.86 * (1 - 0.22 * (dx * dx + dy * dy) / 2);
            const QColor c = QColor::fromRgb(line[x]);
            line[x] = qRgb(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
        }
    }
    return img;
}

} // namespace assetgen
