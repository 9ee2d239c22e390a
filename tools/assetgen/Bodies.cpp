// SPDX-License-Identifier: GPL-3.0-or-later
// Illustrations of the camera types for the picture page of the camera panel (139 x 111,
// transparent, and the same drawing at twice the pixels for dense screens): most bodies seen
// from the front in the dark metal of the dial, with a soft shadow to set them on the panel.
// The bridge is seen from the side with its zoom run out, the phone from the back: from the
// front both would look like the others.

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

QPainterPath rounded(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// A soft shadow blurred at the picture's own pixels, so the 2x drawing gets a shadow as fine as
// its edges. The painter carries only a scale.
void shadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha)
{
    const double s = p.worldTransform().m11();
    p.save();
    p.resetTransform();
    softShadow(p, QTransform::fromScale(s, s).map(shape), offset * s, blur * s, alpha);
    p.restore();
}

void groundShadow(QPainter& p, double x0, double x1, double y)
{
    QPainterPath s;
    s.addEllipse(QPointF((x0 + x1) / 2, y), (x1 - x0) / 2, 4);
    shadow(p, s, QPointF(0, 0), 3, 120);
}

// Fills a part of the body with a metal finish lit from above, and a crisp edge.
void metal(QPainter& p, const QPainterPath& shape, const QColor& base)
{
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
void leather(QPainter& p, const QPainterPath& area, std::uint64_t seed)
{
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF b = area.boundingRect();
    p.fillRect(b, QColor(0x1a, 0x1a, 0x1c));
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < int(b.width() * b.height() / 6); ++i) {
        p.setBrush(rng.uniform() < 0.5 ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 70));
        p.drawEllipse(QPointF(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom())), 0.7, 0.7);
    }
    p.restore();
}

// A lens seen from the front: barrel, grip ring, and coated glass with a window's glint.
void lens(QPainter& p, QPointF c, double r, bool chrome = false)
{
    QPainterPath outer;
    outer.addEllipse(c, r, r);
    shadow(p, outer, QPointF(0, 1.5), 2, 150);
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

void button(QPainter& p, QPointF c, double rx, double ry, const QColor& col)
{
    QPainterPath s;
    s.addEllipse(c, rx, ry);
    metal(p, s, col);
}

void window(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x6c, 0x7e, 0x95));
    g.setColorAt(0.5, QColor(0x1c, 0x22, 0x2c));
    g.setColorAt(1, QColor(0x3a, 0x44, 0x52));
    p.setPen(QPen(QColor(0, 0, 0, 220), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void dslr(QPainter& p)
{
    groundShadow(p, 14, 126, 100);
    QPainterPath prism;
    prism.moveTo(49, 36);
    prism.lineTo(56, 15);
    prism.lineTo(92, 15);
    prism.lineTo(99, 36);
    prism.closeSubpath();
    metal(p, prism, kBlack);
    const QPainterPath body = rounded(QRectF(14, 34, 112, 60), 9);
    metal(p, body, kBlack);
    leather(p, rounded(QRectF(16, 52, 108, 40), 7), 17);
    const QPainterPath grip = rounded(QRectF(9, 31, 26, 66), 11);
    metal(p, grip, kBlack.darker(110));
    leather(p, rounded(QRectF(11, 44, 22, 50), 9), 19);
    button(p, QPointF(22, 30), 6, 2.2, kBlack.lighter(140));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(58, 18), QPointF(90, 18));
    lens(p, QPointF(74, 66), 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x30, 0x20));
    p.drawEllipse(QPointF(116, 42), 1.6, 1.6); // self-timer lamp
}

// One section of a lens barrel seen from the side: a cylinder lit from above, from x0 to x1,
// of half-height r around the axis at y.
void barrel(QPainter& p, double x0, double x1, double y, double r, const QColor& base)
{
    const QRectF side(x0, y - r, x1 - x0, 2 * r);
    QLinearGradient g(0, side.top(), 0, side.bottom());
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(0.22, base.lighter(190));
    g.setColorAt(0.4, base);
    g.setColorAt(1, base.darker(170));
    p.setPen(QPen(QColor(0, 0, 0, 210), 1));
    p.setBrush(g);
    p.drawRect(side);
}

// A superzoom from the side, its lens run out to the long end: the barrel in three
// telescoping sections in front of a small body with a grip and an eye-level finder.
void bridge(QPainter& p)
{
    groundShadow(p, 10, 128, 99);
    // The finder hump with its eyecup at the back, and the pop-up flash in front of it.
    QPainterPath hump;
    hump.moveTo(90, 40);
    hump.lineTo(96, 22);
    hump.lineTo(118, 22);
    hump.lineTo(122, 40);
    hump.closeSubpath();
    metal(p, hump, kBlack);
    metal(p, rounded(QRectF(118, 23, 10, 15), 3), kBlack.darker(120)); // eyecup
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    p.drawLine(QPointF(98, 25), QPointF(116, 25));
    // Body, with the grip in front beside the lens.
    const QPainterPath body = rounded(QRectF(84, 36, 40, 58), 7);
    metal(p, body, kBlack);
    leather(p, rounded(QRectF(86, 54, 36, 38), 5), 41);
    const QPainterPath grip = rounded(QRectF(74, 38, 18, 58), 8);
    metal(p, grip, kBlack.darker(110));
    leather(p, rounded(QRectF(76, 48, 14, 46), 6), 43);
    button(p, QPointF(83, 36), 6, 2, kBlack.lighter(140));               // shutter release
    metal(p, rounded(QRectF(100, 31, 14, 5), 1.5), kBlack.lighter(125)); // mode dial
    // The barrel: the fixed base, the zoom ring, then two extending tubes and the front ring.
    shadow(p, rounded(QRectF(10, 42, 66, 44), 3), QPointF(0, 1.5), 2, 140);
    barrel(p, 52, 75, 64, 23, kBlack);
    barrel(p, 56, 71, 64, 23.5, QColor(0x1c, 0x1c, 0x1e)); // zoom ring
    p.setPen(QPen(QColor(255, 255, 255, 30), 0.8));
    for (double x = 57.5; x < 70.5; x += 1.6)
        p.drawLine(QPointF(x, 42), QPointF(x, 86));
    barrel(p, 32, 52, 64, 19, kBlack.lighter(110));
    barrel(p, 16, 32, 64, 16.5, kBlack.lighter(118));
    barrel(p, 10, 17, 64, 18, kBlack); // front ring
    // Focal-length marks on the base and a white line on the first tube, as on the real
    // lenses.
    p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8, 170), 0.9));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(54 + i * 0.8, 48 + i * 4.5), QPointF(55.5 + i * 0.8, 48 + i * 4.5));
    p.drawLine(QPointF(34, 54), QPointF(50, 54));
    // The front glass, seen edge-on: a thin ellipse with the coating's glint.
    QPainterPath glass;
    glass.addEllipse(QPointF(10, 64), 3, 15.5);
    QLinearGradient gl(0, 48, 0, 80);
    gl.setColorAt(0, QColor(0x5a, 0x4c, 0x90));
    gl.setColorAt(0.5, QColor(0x10, 0x16, 0x24));
    gl.setColorAt(1, QColor(0x2a, 0x6a, 0x5a));
    p.setPen(QPen(QColor(0, 0, 0, 220), 1));
    p.setBrush(gl);
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(9.6, 55), 0.9, 3);
}

// A phone seen from the back, standing: the camera island with its three lenses says what it is.
void phone(QPainter& p)
{
    groundShadow(p, 40, 100, 104);
    const QRectF frame(43, 6, 54, 98);
    shadow(p, rounded(frame, 10), QPointF(0, 1.5), 2, 140);
    // The metal band around the edge, then the glass back.
    const QPainterPath band = rounded(frame, 10);
    QLinearGradient edge(frame.left(), 0, frame.right(), 0);
    edge.setColorAt(0, QColor(0x8c, 0x8f, 0x95));
    edge.setColorAt(0.08, QColor(0x4a, 0x4c, 0x51));
    edge.setColorAt(0.92, QColor(0x4a, 0x4c, 0x51));
    edge.setColorAt(1, QColor(0x9a, 0x9d, 0xa3));
    p.fillPath(band, edge);
    p.setPen(QPen(QColor(0, 0, 0, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    const QRectF back = frame.adjusted(2, 2, -2, -2);
    QLinearGradient glass(back.topLeft(), back.bottomRight());
    glass.setColorAt(0, QColor(0x4e, 0x52, 0x5a));
    glass.setColorAt(0.45, QColor(0x33, 0x36, 0x3c));
    glass.setColorAt(1, QColor(0x2a, 0x2c, 0x31));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(back, 8.5, 8.5);
    // A broad reflection across the glass.
    p.save();
    p.setClipPath(rounded(back, 8.5));
    QPainterPath sheen;
    sheen.moveTo(back.left(), back.top() + 40);
    sheen.lineTo(back.right(), back.top() + 10);
    sheen.lineTo(back.right(), back.top() + 24);
    sheen.lineTo(back.left(), back.top() + 54);
    sheen.closeSubpath();
    p.fillPath(sheen, QColor(255, 255, 255, 14));
    p.restore();
    // Side keys.
    p.setBrush(QColor(0x5a, 0x5c, 0x61));
    p.setPen(QPen(QColor(0, 0, 0, 180), 0.8));
    p.drawRoundedRect(QRectF(96.5, 26, 2.2, 14), 1, 1);
    p.drawRoundedRect(QRectF(41.3, 22, 2.2, 8), 1, 1);
    p.drawRoundedRect(QRectF(41.3, 33, 2.2, 8), 1, 1);
    // The camera island, raised from the glass.
    const QRectF island(47, 10, 30, 30);
    shadow(p, rounded(island, 7), QPointF(0.5, 1), 1.2, 160);
    metal(p, rounded(island, 7), QColor(0x3e, 0x41, 0x47));
    lens(p, QPointF(56, 19), 6.2);
    lens(p, QPointF(56, 32), 6.2);
    lens(p, QPointF(69, 25.5), 6.2);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    p.setBrush(QColor(0xf2, 0xe8, 0xc8)); // flash
    p.drawEllipse(QPointF(70.5, 14.5), 2.2, 2.2);
    p.setBrush(QColor(0x12, 0x12, 0x14)); // microphone
    p.drawEllipse(QPointF(70.5, 35.5), 0.9, 0.9);
}

// An instant camera: a rounded body in a light finish, the big lens in front, and a print
// coming out of the slot on top.
void instant(QPainter& p)
{
    groundShadow(p, 20, 120, 99);
    // The print, drawn first so that the body covers its lower part.
    const QRectF print(46, 6, 48, 40);
    shadow(p, rounded(print, 1), QPointF(0, 1), 1.5, 110);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(QColor(0xf6, 0xf4, 0xee));
    p.drawRect(print);
    const QRectF image(50, 10, 40, 34);
    QLinearGradient sky(0, image.top(), 0, image.bottom());
    sky.setColorAt(0, QColor(0x6c, 0x9a, 0xc8));
    sky.setColorAt(0.6, QColor(0xd8, 0xc8, 0xa0));
    sky.setColorAt(1, QColor(0xc8, 0x90, 0x50));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(image);
    QPainterPath hills;
    hills.moveTo(image.left(), image.top() + 24);
    hills.cubicTo(image.left() + 10, image.top() + 16, image.left() + 20, image.top() + 26, image.left() + 30,
                  image.top() + 20);
    hills.lineTo(image.right(), image.top() + 22);
    hills.lineTo(image.right(), image.bottom());
    hills.lineTo(image.left(), image.bottom());
    hills.closeSubpath();
    p.setBrush(QColor(0x4a, 0x6a, 0x3c));
    p.drawPath(hills);
    // The body: light plastic with a darker band at the base.
    const QPainterPath body = rounded(QRectF(18, 34, 104, 62), 14);
    metal(p, body, QColor(0xd6, 0xd8, 0xd4));
    p.save();
    p.setClipPath(body);
    p.fillRect(QRectF(18, 84, 104, 12), QColor(0x9a, 0x9e, 0xa2));
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The slot the print comes out of.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2c));
    p.drawRoundedRect(QRectF(42, 34.5, 56, 3), 1.5, 1.5);
    // Flash and finder windows, and the amber shutter button.
    window(p, QRectF(26, 42, 22, 12));
    p.setBrush(QColor(0xf0, 0xee, 0xe4));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(27.5, 43.5, 19, 9), 1, 1);
    window(p, QRectF(100, 42, 12, 9));
    button(p, QPointF(108, 68), 5, 5, theme::amber);
    // The lens in its raised ring.
    QPainterPath ring;
    ring.addEllipse(QPointF(70, 66), 25, 25);
    metal(p, ring, QColor(0xc4, 0xc6, 0xc2));
    lens(p, QPointF(70, 66), 19);
}

void mirrorless(QPainter& p)
{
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

void rangefinder(QPainter& p)
{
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

void mediumFormat(QPainter& p)
{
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

void compact(QPainter& p)
{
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

void sensor(QPainter& p)
{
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

void film(QPainter& p)
{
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

QStringList bodyKinds()
{
    return {QStringLiteral("sensor"),     QStringLiteral("film"),        QStringLiteral("dslr"),
            QStringLiteral("mirrorless"), QStringLiteral("rangefinder"), QStringLiteral("medium"),
            QStringLiteral("compact"),    QStringLiteral("bridge"),      QStringLiteral("phone"),
            QStringLiteral("instant")};
}

QImage bodyIllustration(const QString& kind, int scale)
{
    QImage img = transparentImage(kW * scale, kH * scale);
    QPainter p(&img);
    antialiased(p);
    p.scale(scale, scale);
    if (kind == QLatin1String("sensor"))
        sensor(p);
    else if (kind == QLatin1String("film"))
        film(p);
    else if (kind == QLatin1String("dslr"))
        dslr(p);
    else if (kind == QLatin1String("mirrorless"))
        mirrorless(p);
    else if (kind == QLatin1String("rangefinder"))
        rangefinder(p);
    else if (kind == QLatin1String("medium"))
        mediumFormat(p);
    else if (kind == QLatin1String("compact"))
        compact(p);
    else if (kind == QLatin1String("bridge"))
        bridge(p);
    else if (kind == QLatin1String("phone"))
        phone(p);
    else if (kind == QLatin1String("instant"))
        instant(p);
    return img;
}

} // namespace assetgen
