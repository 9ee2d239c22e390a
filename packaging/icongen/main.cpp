// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the application icon: a lens diaphragm with nine blades around a warm amber opening,
// on a tile of the window grey. Every size is drawn at its own pixel size rather than scaled
// from a large one, so the small sizes stay crisp and drop the details they cannot show.
//
// Usage: tavlor-icongen <hicolor folder>
// writes <folder>/<n>x<n>/apps/<app id>.png for each size. The output is the same on every run.

#include <QConicalGradient>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kBlades = 9;
constexpr std::array<int, 8> kSizes{16, 24, 32, 48, 64, 128, 256, 512};

const QColor kWindow(0x3d, 0x3d, 0x3d);
const QColor kAmber(0xff, 0xa8, 0x4b);

QPointF polar(QPointF c, double r, double deg)
{
    const double a = deg * M_PI / 180.0;
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The rounded tile the lens sits on, lit from above.
void paintTile(QPainter& p, double s)
{
    const double m = s <= 24 ? 0.5 : s / 32.0;
    const QRectF tile(m, m, s - 2 * m, s - 2 * m);
    const double radius = s * 0.2;
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0.0, mix(kWindow, Qt::white, 0.10));
    g.setColorAt(1.0, mix(kWindow, Qt::black, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tile, radius, radius);

    // A thin darker outline keeps the tile apart from a dark desktop, a lighter inner line
    // gives it an edge on a light one.
    const double w = std::max(1.0, s / 128.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), w));
    p.drawRoundedRect(tile.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
    if (s >= 32) {
        p.setPen(QPen(QColor(255, 255, 255, 28), w));
        p.drawRoundedRect(tile.adjusted(1.5 * w, 1.5 * w, -1.5 * w, -1.5 * w), radius - w, radius - w);
    }
}

// The nine corners of the opening, the first one at the top.
std::array<QPointF, kBlades> openingCorners(QPointF c, double r, double phase)
{
    std::array<QPointF, kBlades> v{};
    for (int i = 0; i < kBlades; ++i)
        v[static_cast<std::size_t>(i)] = polar(c, r, phase + i * 360.0 / kBlades);
    return v;
}

// The blades: each edge of the opening runs on straight to the rim, and the disc between two
// such lines is one blade, shaded from dark at the line it hides under to light at its own
// edge, which is what makes a diaphragm read as overlapping leaves.
void paintBlades(QPainter& p, QPointF c, double rim, double opening, double phase, double s)
{
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, rim, rim);
    p.setClipPath(disc);
    p.fillPath(disc, QColor(0x1c, 0x1c, 0x1d));

    const auto v = openingCorners(c, opening, phase);
    const double far = rim * 3.0;
    auto corner = [&](int i) { return v[static_cast<std::size_t>((i + kBlades) % kBlades)]; };
    // The line along edge i (from corner i to corner i+1), carried on far past the rim.
    auto farEnd = [&](int i) {
        const QPointF a = corner(i), b = corner(i + 1);
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        return b + d / len * far;
    };

    for (int i = 0; i < kBlades; ++i) {
        const QPointF a = corner(i);
        const QPointF b = corner(i + 1);
        const QPointF endHere = farEnd(i);       // this blade's own edge, carried on
        const QPointF endBefore = farEnd(i - 1); // the edge of the blade lying over this one
        QPainterPath blade;
        blade.moveTo(a);
        blade.lineTo(b);
        blade.lineTo(endHere);
        // Round the outside so the path stays simple and covers the rim.
        const QPointF mid = (endHere + endBefore) / 2.0;
        const QPointF out = c + (mid - c) * 2.0;
        blade.lineTo(out);
        blade.lineTo(endBefore);
        blade.closeSubpath();

        // Shade across the blade: light along its own edge, darkening away from it into the
        // shadow of the blade that lies over it.
        const QPointF edgeMid = (a + b) / 2.0;
        QPointF normal = edgeMid - c;
        normal /= std::hypot(normal.x(), normal.y());
        QLinearGradient g(edgeMid, edgeMid + normal * rim * 0.75);
        g.setColorAt(0.0, QColor(0x5a, 0x5a, 0x5d));
        g.setColorAt(0.55, QColor(0x36, 0x36, 0x38));
        g.setColorAt(1.0, QColor(0x16, 0x16, 0x17));
        p.fillPath(blade, g);

        if (s >= 32) {
            // A fine highlight along the exposed edge.
            p.setPen(QPen(QColor(255, 255, 255, s >= 128 ? 46 : 34), std::max(0.6, s / 256.0)));
            p.drawLine(a, endHere);
        }
    }
    p.restore();
}

// The opening: warm light coming through the lens.
void paintOpening(QPainter& p, QPointF c, double r, double phase, double s)
{
    const auto v = openingCorners(c, r, phase);
    QPolygonF poly;
    for (const QPointF& pt : v)
        poly << pt;
    QRadialGradient g(c, r);
    g.setColorAt(0.0, mix(kAmber, Qt::white, 0.45));
    g.setColorAt(0.55, kAmber);
    g.setColorAt(1.0, mix(kAmber, QColor(0x8a, 0x3a, 0x00), 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(poly);
    if (s >= 48) {
        // A thin dark line where the blades' edges meet the light.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), std::max(0.8, s / 200.0)));
        p.drawPolygon(poly);
    }
}

// The metal ring around the blades, with its amber index mark on top.
void paintRing(QPainter& p, QPointF c, double outer, double inner, double s)
{
    QPainterPath annulus;
    annulus.addEllipse(c, outer, outer);
    annulus.addEllipse(c, inner, inner);
    QConicalGradient metal(c, 135);
    metal.setColorAt(0.00, QColor(0x72, 0x74, 0x78));
    metal.setColorAt(0.25, QColor(0x2e, 0x2f, 0x31));
    metal.setColorAt(0.50, QColor(0x1a, 0x1a, 0x1b));
    metal.setColorAt(0.75, QColor(0x2e, 0x2f, 0x31));
    metal.setColorAt(1.00, QColor(0x72, 0x74, 0x78));
    p.setPen(Qt::NoPen);
    p.fillPath(annulus, metal);

    if (s >= 64) {
        // Knurled grip on the ring's outer half.
        const double k0 = inner + (outer - inner) * 0.45;
        const double k1 = outer - (outer - inner) * 0.12;
        const int ridges = s >= 256 ? 120 : 72;
        const double step = 360.0 / ridges;
        for (int i = 0; i < ridges; ++i) {
            const double a = i * step;
            const double lit = 0.5 + 0.5 * std::cos((a - 225) * M_PI / 180.0);
            QPainterPath ridge;
            ridge.moveTo(polar(c, k0, a));
            ridge.lineTo(polar(c, k1, a));
            ridge.lineTo(polar(c, k1, a + step * 0.45));
            ridge.lineTo(polar(c, k0, a + step * 0.45));
            ridge.closeSubpath();
            p.fillPath(ridge, QColor(255, 255, 255, static_cast<int>(14 + 40 * lit)));
        }
    }

    // Bevels on both edges of the ring.
    const double w = std::max(0.8, s / 160.0);
    auto bevel = [&](double r, int light, int dark) {
        QConicalGradient g(c, 135);
        g.setColorAt(0.0, QColor(255, 255, 255, light));
        g.setColorAt(0.5, QColor(0, 0, 0, dark));
        g.setColorAt(1.0, QColor(255, 255, 255, light));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(g), w));
        p.drawEllipse(c, r, r);
    };
    if (s >= 24) {
        bevel(outer - w / 2, 150, 170);
        bevel(inner + w / 2, 60, 200);
    }

    // The index mark, an amber triangle pointing at the opening.
    const double markOut = outer - (outer - inner) * 0.1;
    const double markIn = inner + (outer - inner) * (s <= 24 ? 0.1 : 0.35);
    const double half = s <= 24 ? 9.0 : 5.5;
    QPainterPath mark;
    mark.moveTo(polar(c, markIn, -90));
    mark.lineTo(polar(c, markOut, -90 - half));
    mark.lineTo(polar(c, markOut, -90 + half));
    mark.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(mark, kAmber);
}

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QPointF c(s / 2, s / 2);

    paintTile(p, s);

    const double outer = s * (s <= 24 ? 0.44 : 0.41);
    const double inner = outer * (s <= 24 ? 0.76 : 0.80);
    const double opening = inner * (s <= 24 ? 0.50 : 0.45);
    const double phase = -90 + 11;

    // A soft shadow under the lens.
    if (s >= 32) {
        QRadialGradient shadow(c + QPointF(0, s * 0.02), outer * 1.12);
        shadow.setColorAt(0.85, QColor(0, 0, 0, 90));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(c + QPointF(0, s * 0.02), outer * 1.12, outer * 1.12);
    }

    paintBlades(p, c, inner + 0.5, opening, phase, s);
    paintOpening(p, c, opening, phase, s);
    paintRing(p, c, outer, inner, s);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavlor-icongen <hicolor folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QStringLiteral(TAVLOR_APP_ID ".png");
    for (int size : kSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
            return 1;
        }
        const QString file = dir + QLatin1Char('/') + name;
        if (!drawIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
