// SPDX-License-Identifier: GPL-3.0-or-later
// The aperture dial: a lens diaphragm seen from the front at 142 x 138. The dial cuts a
// nine-sided opening into the closed-blade picture, lays one of the five blade pictures over
// it first (their seams turn a little from one to the next, so the blades seem to rotate as the
// f-number changes), draws the ring on top and the halo last. The dial's centre is (68, 68).

#include "AssetGen.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

constexpr int kW = 142;
constexpr int kH = 138;
const QPointF kCentre(68, 68);
constexpr double kOuter = 67;     // outside of the ring
constexpr double kInner = 51;     // inside of the ring, where the blades show
constexpr double kBladeEdge = 54; // blades run a little under the ring
constexpr int kBlades = 9;

QPointF polar(QPointF c, double r, double deg)
{
    const double a = deg * M_PI / 180.0;
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

std::vector<QPointF> seam(QPointF c, double inner, double outer, double startDeg)
{
    // Each blade's edge sweeps from the opening to the rim in a gentle spiral.
    std::vector<QPointF> pts;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const double u = double(i) / n;
        pts.push_back(polar(c, inner + (outer - inner) * u, startDeg + 62 * std::pow(u, 0.85)));
    }
    return pts;
}

void paintRing(QPainter& p)
{
    QPainterPath annulus;
    annulus.addEllipse(kCentre, kOuter, kOuter);
    annulus.addEllipse(kCentre, kInner, kInner);

    // The ring's shadow falls on the blades just inside it.
    QRadialGradient shadow(kCentre, kInner);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 0));
    shadow.setColorAt(0.88, QColor(0, 0, 0, 0));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(kCentre, kInner + 0.5, kInner + 0.5);

    // Brushed metal body of the ring, lit from the upper left.
    QConicalGradient metal(kCentre, 135);
    metal.setColorAt(0.00, QColor(0x5c, 0x5e, 0x61));
    metal.setColorAt(0.25, QColor(0x2a, 0x2b, 0x2d));
    metal.setColorAt(0.50, QColor(0x1a, 0x1a, 0x1b));
    metal.setColorAt(0.75, QColor(0x2a, 0x2b, 0x2d));
    metal.setColorAt(1.00, QColor(0x5c, 0x5e, 0x61));
    p.fillPath(annulus, metal);

    // Knurled grip: fine ridges between two bevels.
    const double k0 = 57.5, k1 = 65.0;
    for (int i = 0; i < 120; ++i) {
        const double a = i * 3.0;
        const double lit = 0.5 + 0.5 * std::cos((a - 225) * M_PI / 180.0);
        QPainterPath ridge;
        ridge.moveTo(polar(kCentre, k0, a));
        ridge.lineTo(polar(kCentre, k1, a));
        ridge.lineTo(polar(kCentre, k1, a + 1.4));
        ridge.lineTo(polar(kCentre, k0, a + 1.4));
        ridge.closeSubpath();
        p.fillPath(ridge, QColor(255, 255, 255, int(18 + 50 * lit)));
        QPainterPath groove;
        groove.moveTo(polar(kCentre, k0, a + 1.6));
        groove.lineTo(polar(kCentre, k1, a + 1.6));
        groove.lineTo(polar(kCentre, k1, a + 2.8));
        groove.lineTo(polar(kCentre, k0, a + 2.8));
        groove.closeSubpath();
        p.fillPath(groove, QColor(0, 0, 0, 90));
    }

    // Bevels: the outer lip, the step below the grip and the inner barrel edge.
    auto bevel = [&](double r, double width, int lightAlpha, int darkAlpha) {
        QConicalGradient g(kCentre, 135);
        g.setColorAt(0.0, QColor(255, 255, 255, lightAlpha));
        g.setColorAt(0.5, QColor(0, 0, 0, darkAlpha));
        g.setColorAt(1.0, QColor(255, 255, 255, lightAlpha));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(g), width));
        p.drawEllipse(kCentre, r, r);
    };
    bevel(kOuter - 0.8, 1.6, 150, 160);
    bevel(k1 + 0.6, 1.0, 60, 120);
    bevel(k0 - 0.6, 1.2, 110, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x12, 0x13));
    QPainterPath barrel;
    barrel.addEllipse(kCentre, k0 - 1.2, k0 - 1.2);
    barrel.addEllipse(kCentre, kInner, kInner);
    p.drawPath(barrel);
    bevel(kInner + 0.7, 1.2, 70, 200);

    // The index mark at the top of the ring.
    QPainterPath index;
    index.moveTo(polar(kCentre, k1 + 1, -90));
    index.lineTo(polar(kCentre, k0 + 1.5, -93.5));
    index.lineTo(polar(kCentre, k0 + 1.5, -86.5));
    index.closeSubpath();
    p.fillPath(index, theme::amber);
}

QImage blades(double phaseDeg)
{
    QImage img = transparentImage(kW, kH);
    QPainter p(&img);
    antialiased(p);
    paintBlades(p, kCentre, kBladeEdge, phaseDeg, 0);
    return img;
}

} // namespace

void paintBlades(QPainter& p, QPointF c, double radius, double phaseDeg, double opening)
{
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, radius, radius);
    p.setClipPath(disc, Qt::IntersectClip);
    p.fillPath(disc, QColor(0x16, 0x17, 0x18));

    const double reach = radius * 1.15;
    std::vector<std::vector<QPointF>> seams;
    for (int i = 0; i < kBlades; ++i)
        seams.push_back(seam(c, opening, reach, phaseDeg + i * 360.0 / kBlades));

    for (int i = 0; i < kBlades; ++i) {
        const auto& a = seams[size_t(i)];
        const auto& b = seams[size_t((i + 1) % kBlades)];
        QPainterPath blade;
        blade.moveTo(a.front());
        for (const QPointF& pt : a)
            blade.lineTo(pt);
        blade.lineTo(polar(c, reach * 1.2, phaseDeg + (i + 0.5) * 360.0 / kBlades + 62));
        for (auto it = b.rbegin(); it != b.rend(); ++it)
            blade.lineTo(*it);
        blade.closeSubpath();
        // Each blade darkens towards the edge of the blade lying over it: the saw-tooth shading
        // that makes a diaphragm read as overlapping leaves.
        const QPointF from = a[a.size() / 2], to = b[b.size() / 2];
        QLinearGradient g(from, to);
        const double tilt = 0.5 + 0.5 * std::cos((phaseDeg + i * 40.0 - 200) * M_PI / 180.0);
        g.setColorAt(0.0, QColor(0x0e, 0x0e, 0x10));
        g.setColorAt(0.35, mix(QColor(0x2a, 0x2b, 0x2e), QColor(0x3c, 0x3e, 0x42), tilt));
        g.setColorAt(1.0, mix(QColor(0x34, 0x35, 0x38), QColor(0x4c, 0x4e, 0x52), tilt));
        p.fillPath(blade, g);
    }
    // Edges: a dark line where a blade ends and a thin glint along it.
    for (const auto& s : seams) {
        QPainterPath edge;
        edge.moveTo(s.front());
        for (const QPointF& pt : s)
            edge.lineTo(pt);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 200), radius / 40.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(edge);
        p.setPen(QPen(QColor(255, 255, 255, 38), radius / 80.0));
        p.drawPath(edge.translated(radius / 60.0, -radius / 60.0));
    }
    // An open iris shows light through its nine-sided opening.
    if (opening > 0) {
        QPolygonF hole;
        for (const auto& s : seams)
            hole << s.front();
        QRadialGradient light(c, opening * 1.1);
        light.setColorAt(0, QColor(0xff, 0xfb, 0xf0));
        light.setColorAt(0.7, QColor(0xff, 0xe9, 0xc0));
        light.setColorAt(1, QColor(0xf0, 0xc0, 0x70));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPolygon(hole);
    }
    // A soft sheen across the whole iris, as from a window to the upper left.
    QLinearGradient sheen(c + QPointF(-radius, -radius), c + QPointF(radius, radius));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 34));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 6));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillPath(disc, sheen);
    p.restore();
}

QImage diaphragmClosed()
{
    QImage img = transparentImage(kW, kH);
    QPainter p(&img);
    antialiased(p);
    paintBlades(p, kCentre, kBladeEdge, 0, 0);
    paintRing(p);
    return img;
}

QImage diaphragmRing()
{
    QImage img = transparentImage(kW, kH);
    QPainter p(&img);
    antialiased(p);
    paintRing(p);
    return img;
}

QImage diaphragmBlades(int n) { return blades((n - 1) * 360.0 / kBlades / 5.0); }

QImage diaphragmHalo()
{
    // Light around the opening: the dial scales this square so that the opening's edge falls at
    // about 60 % of its radius, where the glow is brightest, and it fades out over the blades.
    const int s = 140;
    QImage img = transparentImage(s, s);
    QPainter p(&img);
    antialiased(p);
    QRadialGradient g(QPointF(s / 2.0, s / 2.0), s / 2.0);
    g.setColorAt(0.00, QColor(255, 250, 235, 22));
    g.setColorAt(0.50, QColor(255, 246, 225, 34));
    g.setColorAt(0.62, QColor(255, 236, 200, 44));
    g.setColorAt(0.78, QColor(255, 220, 170, 14));
    g.setColorAt(1.00, QColor(255, 210, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, s, s));
    return img;
}

} // namespace assetgen
