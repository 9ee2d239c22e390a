// Illustrations of the camera types for the picture page of the camera panel (139 x 111,
// transparent): each body seen from the front, in the dark metal of the dial, with a soft
// shadow to set it on the panel.

#include "AssetGen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace assetgen {
namespace {

constexpr int kW = 139;
constexpr int kH = 111;

const QColor kBlack(0x26, 0x27, 0x2a);
const QColor kSilver(0xb9, 0xbc, 0xc1);

QPainterPath rounded(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

void groundShadow(QPainter& p, double x0, double x1, double y) {
    QPainterPath s;
    s.addEllipse(QPointF((x0 + x1) / 2, y), (x1 - x0) / 2, 4);
    softShadow(p, s, QPointF(0, 0), 3, 120);
}

// Fills a part of the body with a metal finish lit from above, and a crisp edge.
void metal(QPainter& p, const QPainterPath& shape, const QColor& base) {
    const QRectF b = shape.boundingRect();
    QLinearGradient g(0, b.top(), 0, b.bottom());
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.12, base.lighter(115));
    g.setColorAt(1, base.darker(135));
    p.fillPath(shape, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.drawPath(shape);
}

// The pebbled covering of the lower body: a fine pattern of dots.
void leather(QPainter& p, const QPainterPath& area, std::uint64_t seed) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF b = area.boundingRect();
    p.fillRect(b, QColor(0x1a, 0x1a, 0x1c));
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < int(b.width() * b.height() / 6); ++i) {
        p.setBrush(rng.uniform() < 0.5 ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 70));
        p.drawEllipse(QPointF(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom())),
                      0.7, 0.7);
    }
    p.restore();
}

// A lens seen from the front: barrel, grip ring, and coated glass with a window's glint.
void lens(QPainter& p, QPointF c, double r, bool chrome = false) {
    QPainterPath outer;
    outer.addEllipse(c, r, r);
    softShadow(p, outer, QPointF(0, 1.5), 2, 150);
    QRadialGradient barrel(c, r);
    barrel.setColorAt(0.7, chrome ? QColor(0x6a, 0x6d, 0x72) : QColor(0x18, 0x18, 0x1a));
    barrel.setColorAt(0.93, chrome ? QColor(0xd8, 0xda, 0xde) : QColor(0x3c, 0x3d, 0x41));
    barrel.setColorAt(1.0, chrome ? QColor(0x80, 0x83, 0x88) : QColor(0x1c, 0x1c, 0x1e));
    p.fillPath(outer, barrel);
    p.setPen(QPen(QColor(0, 0, 0, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // Grip ridges.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5 * M_PI / 180.0;
        const QPointF d(std::cos(a), std::sin(a));
        p.setPen(QPen(QColor(255, 255, 255, chrome ? 60 : 26), 0.8));
        p.drawLine(c + d * (r * 0.80), c + d * (r * 0.9));
    }
    p.setPen(QPen(QColor(0x70, 0x72, 0x76), 0.9));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    // Glass.
    const double g = r * 0.66;
    QRadialGradient glass(c + QPointF(-g * 0.2, -g * 0.25), g * 1.1);
    glass.setColorAt(0, QColor(0x2a, 0x36, 0x52));
    glass.setColorAt(0.6, QColor(0x0e, 0x12, 0x1c));
    glass.setColorAt(1, QColor(0x05, 0x06, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(c, g, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 230, 110), std::max(1.0, g * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - g * 0.75, c.y() - g * 0.75, g * 1.5, g * 1.5), 95 * 16, 55 * 16);
    p.setPen(QPen(QColor(90, 210, 150, 90), std::max(1.0, g * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - g * 0.55, c.y() - g * 0.55, g * 1.1, g * 1.1), 280 * 16, 50 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(c + QPointF(-g * 0.38, -g * 0.42), g * 0.16, g * 0.1);
}

void button(QPainter& p, QPointF c, double rx, double ry, const QColor& col) {
    QPainterPath s;
    s.addEllipse(c, rx, ry);
    metal(p, s, col);
}

void window(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x6c, 0x7e, 0x95));
    g.setColorAt(0.5, QColor(0x1c, 0x22, 0x2c));
    g.setColorAt(1, QColor(0x3a, 0x44, 0x52));
    p.setPen(QPen(QColor(0, 0, 0, 220), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void dslr(QPainter& p, bool bridge) {
    groundShadow(p, 14, 126, 100);
    QPainterPath prism;
    const double top = bridge ? 20 : 15;
    prism.moveTo(bridge ? 54 : 49, 36);
    prism.lineTo(bridge ? 60 : 56, top);
    prism.lineTo(bridge ? 88 : 92, top);
    prism.lineTo(bridge ? 94 : 99, 36);
    prism.closeSubpath();
    metal(p, prism, kBlack);
    const QPainterPath body = rounded(QRectF(bridge ? 18 : 14, 34, bridge ? 104 : 112, 60), 9);
    metal(p, body, kBlack);
    leather(p, rounded(QRectF(bridge ? 20 : 16, 52, bridge ? 100 : 108, 40), 7), 17);
    const QPainterPath grip = rounded(QRectF(bridge ? 14 : 9, 31, 26, 66), 11);
    metal(p, grip, kBlack.darker(110));
    leather(p, rounded(QRectF(bridge ? 16 : 11, 44, 22, 50), 9), 19);
    button(p, QPointF(bridge ? 27 : 22, 30), 6, 2.2, kBlack.lighter(140));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(bridge ? 62 : 58, top + 3), QPointF(bridge ? 86 : 90, top + 3));
    if (bridge)
        lens(p, QPointF(76, 65), 32);
    else
        lens(p, QPointF(74, 66), 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x30, 0x20));
    p.drawEllipse(QPointF(bridge ? 110 : 116, 42), 1.6, 1.6); // self-timer lamp
}

void mirrorless(QPainter& p) {
    groundShadow(p, 16, 124, 98);
    const QPainterPath hump = rounded(QRectF(52, 22, 38, 20), 5);
    metal(p, hump, kBlack);
    const QPainterPath body = rounded(QRectF(16, 38, 108, 52), 8);
    metal(p, body, kBlack);
    leather(p, rounded(QRectF(18, 54, 104, 34), 6), 23);
    const QPainterPath grip = rounded(QRectF(12, 36, 22, 56), 10);
    metal(p, grip, kBlack.darker(110));
    leather(p, rounded(QRectF(14, 48, 18, 42), 8), 29);
    button(p, QPointF(24, 35), 5, 2, kBlack.lighter(140));
    button(p, QPointF(108, 35), 6, 2.4, kBlack.lighter(140));
    lens(p, QPointF(74, 64), 25);
}

void rangefinder(QPainter& p) {
    groundShadow(p, 10, 130, 94);
    const QPainterPath body = rounded(QRectF(10, 34, 120, 54), 7);
    metal(p, body, kSilver);
    leather(p, rounded(QRectF(11, 50, 118, 37), 4), 31);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawLine(QPointF(11, 50.5), QPointF(129, 50.5));
    window(p, QRectF(92, 39, 26, 8));
    window(p, QRectF(18, 39, 13, 8));
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(QColor(0xe4, 0xe6, 0xea));
    p.drawRect(QRectF(70, 39.5, 16, 7)); // frame-line window
    button(p, QPointF(104, 32), 7, 2.4, kSilver);
    button(p, QPointF(30, 32), 6, 2.2, kSilver);
    lens(p, QPointF(60, 70), 21, true);
}

void mediumFormat(QPainter& p) {
    groundShadow(p, 28, 112, 101);
    const QPainterPath hood = rounded(QRectF(34, 8, 72, 18), 3);
    metal(p, hood, kBlack);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(38, 12.5 + i * 4), QPointF(102, 12.5 + i * 4));
    const QPainterPath body = rounded(QRectF(28, 24, 84, 74), 5);
    metal(p, body, kSilver.darker(105));
    leather(p, rounded(QRectF(30, 40, 80, 56), 3), 37);
    const QPainterPath knob = rounded(QRectF(112, 48, 10, 26), 3);
    metal(p, knob, kSilver);
    lens(p, QPointF(70, 66), 31, false);
}

void compact(QPainter& p) {
    groundShadow(p, 20, 120, 92);
    const QPainterPath body = rounded(QRectF(20, 38, 100, 50), 11);
    metal(p, body, QColor(0x4a, 0x4d, 0x53));
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(30, 40.5), QPointF(110, 40.5));
    window(p, QRectF(28, 45, 18, 7)); // flash
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xe8, 0xe0));
    p.drawRoundedRect(QRectF(29, 46, 16, 5), 1, 1);
    window(p, QRectF(98, 45, 10, 7));
    button(p, QPointF(98, 36), 7, 2.2, kSilver);
    lens(p, QPointF(76, 65), 18, true);
}

void sensor(QPainter& p) {
    groundShadow(p, 26, 114, 102);
    // Ceramic package with gold contacts, the die with its faint grid and colour glints.
    const QPainterPath package = rounded(QRectF(24, 14, 92, 84), 4);
    metal(p, package, QColor(0x3a, 0x34, 0x2e));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(0xd4, 0xa8, 0x3a));
        p.drawRect(QRectF(30 + i * 5.9, 15.5, 3, 4));
        p.drawRect(QRectF(30 + i * 5.9, 92.5, 3, 4));
    }
    const QRectF die(38, 26, 64, 60);
    QLinearGradient g(die.topLeft(), die.bottomRight());
    g.setColorAt(0.0, QColor(0x3c, 0x2a, 0x5c));
    g.setColorAt(0.35, QColor(0x1e, 0x5a, 0x6a));
    g.setColorAt(0.6, QColor(0x4a, 0x2c, 0x60));
    g.setColorAt(1.0, QColor(0x1a, 0x3c, 0x58));
    p.setPen(QPen(QColor(0x90, 0x90, 0x98), 1));
    p.setBrush(g);
    p.drawRect(die);
    p.setPen(QPen(QColor(255, 255, 255, 14), 0.6));
    for (double x = die.left() + 3; x < die.right(); x += 3)
        p.drawLine(QPointF(x, die.top() + 1), QPointF(x, die.bottom() - 1));
    for (double y = die.top() + 3; y < die.bottom(); y += 3)
        p.drawLine(QPointF(die.left() + 1, y), QPointF(die.right() - 1, y));
    QLinearGradient glint(die.topLeft(), die.bottomRight());
    glint.setColorAt(0.2, QColor(255, 255, 255, 0));
    glint.setColorAt(0.32, QColor(255, 255, 255, 60));
    glint.setColorAt(0.42, QColor(255, 255, 255, 0));
    p.fillRect(die, glint);
}

void film(QPainter& p) {
    groundShadow(p, 18, 130, 100);
    // A 35 mm strip unrolled from its cassette.
    const QRectF strip(56, 40, 76, 44);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    QLinearGradient base(0, strip.top(), 0, strip.bottom());
    base.setColorAt(0, QColor(0xc0, 0x6c, 0x2c));
    base.setColorAt(1, QColor(0x8e, 0x48, 0x18));
    p.setBrush(base);
    p.drawRect(strip);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(0x1a, 0x10, 0x08));
        p.drawRoundedRect(QRectF(60 + i * 6.2, 42.5, 3.2, 4), 0.8, 0.8);
        p.drawRoundedRect(QRectF(60 + i * 6.2, 77.5, 3.2, 4), 0.8, 0.8);
    }
    for (int i = 0; i < 2; ++i) {
        const QRectF frame(66 + i * 34, 49, 30, 26);
        QLinearGradient img(frame.topLeft(), frame.bottomLeft());
        img.setColorAt(0, QColor(0x4a, 0x2c, 0x34));
        img.setColorAt(0.55, QColor(0x7a, 0x40, 0x20));
        img.setColorAt(1, QColor(0x5a, 0x34, 0x14));
        p.setBrush(img);
        p.drawRect(frame);
    }
    // The cassette: a cylinder with its spool end on top.
    const QPainterPath can = rounded(QRectF(18, 24, 42, 70), 6);
    QLinearGradient cyl(18, 0, 60, 0);
    cyl.setColorAt(0, QColor(0x30, 0x32, 0x36));
    cyl.setColorAt(0.35, QColor(0xc8, 0xcc, 0xd2));
    cyl.setColorAt(0.55, QColor(0x9a, 0x9e, 0xa5));
    cyl.setColorAt(1, QColor(0x2a, 0x2c, 0x30));
    p.fillPath(can, cyl);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(can);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::amber);
    p.drawRect(QRectF(19, 44, 40, 28)); // the label band
    p.setBrush(QColor(0x2a, 0x20, 0x00));
    p.drawRect(QRectF(19, 56, 40, 3));
    const QPainterPath spool = rounded(QRectF(32, 14, 14, 11), 2);
    metal(p, spool, kBlack);
}

} // namespace

QStringList bodyKinds() {
    return {QStringLiteral("sensor"),     QStringLiteral("film"),        QStringLiteral("dslr"),
            QStringLiteral("mirrorless"), QStringLiteral("rangefinder"), QStringLiteral("medium"),
            QStringLiteral("compact"),    QStringLiteral("bridge")};
}

QImage bodyIllustration(const QString& kind) {
    QImage img = transparentImage(kW, kH);
    QPainter p(&img);
    antialiased(p);
    if (kind == QLatin1String("sensor"))
        sensor(p);
    else if (kind == QLatin1String("film"))
        film(p);
    else if (kind == QLatin1String("dslr"))
        dslr(p, false);
    else if (kind == QLatin1String("mirrorless"))
        mirrorless(p);
    else if (kind == QLatin1String("rangefinder"))
        rangefinder(p);
    else if (kind == QLatin1String("medium"))
        mediumFormat(p);
    else if (kind == QLatin1String("compact"))
        compact(p);
    else if (kind == QLatin1String("bridge"))
        dslr(p, true);
    return img;
}

} // namespace assetgen
