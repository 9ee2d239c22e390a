// SPDX-License-Identifier: GPL-3.0-or-later
// Icons: light line art on the window grey, amber for the one detail each icon is about.
// Every icon is drawn at the size of the canvas that shows it, strokes on the pixel grid.

#include "AssetGen.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <functional>

namespace assetgen {
namespace {

const QColor kInk(0xdc, 0xdc, 0xdc);

QPen inkPen(double width, const QColor& c = kInk) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// img is declared before p, so it is built first and p opens on a finished image. The brush is
// cleared so that later outlines stay unfilled unless a caller sets one.
struct Canvas {
    QImage img;
    QPainter p;
    Canvas(int w, int h) : img(transparentImage(w, h)), p(&img)
    {
        antialiased(p);
        p.setBrush(Qt::NoBrush);
    }
};

// The sharp zone of the result icons: a translucent amber band between limit bars.
void zoneBand(QPainter& p, double x0, double x1, int alpha0, int alpha1)
{
    // A band from y 8.5 to 15.5 whose amber alpha runs from alpha0 at x0 to alpha1 at x1, so its
    // bright end marks the limit.
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, withAlpha(theme::amber, alpha0));
    g.setColorAt(1, withAlpha(theme::amber, alpha1));
    p.fillRect(QRectF(x0, 8.5, x1 - x0, 7), g);
}

void limitBar(QPainter& p, double x)
{
    p.setPen(inkPen(1.8, Qt::white));
    p.drawLine(QPointF(x, 5), QPointF(x, 19));
}

// A rounded dark tile for the preferences toolbar, readable on light and dark toolbars alike.
QImage tile(const std::function<void(QPainter&)>& glyph)
{
    Canvas c(32, 32);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(0x52, 0x52, 0x52));
    g.setColorAt(1, QColor(0x2a, 0x2a, 0x2a));
    c.p.setPen(QPen(QColor(0x14, 0x14, 0x14), 1));
    c.p.setBrush(g);
    // The tile is inset by 1.5 so its 1-pixel outline sits on pixel centres; the brush is cleared
    // again below so the glyph starts unfilled.
    c.p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 7, 7);
    c.p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    c.p.drawLine(QPointF(7, 2.5), QPointF(25, 2.5));
    c.p.setBrush(Qt::NoBrush);
    glyph(c.p);
    return c.img;
}

} // namespace

void cameraGlyph(QPainter& p, const QRectF& box, const QColor& c, double penWidth)
{
    const double w = box.width(), h = box.height();
    QPainterPath body;
    // The body's top lies below the viewfinder hump, at 22 % of the box height; the hump's open
    // polyline spans 33 % to 67 % of the width.
    const double top = box.top() + h * 0.22;
    body.moveTo(box.left() + w * 0.33, top);
    body.lineTo(box.left() + w * 0.39, box.top());
    body.lineTo(box.left() + w * 0.61, box.top());
    body.lineTo(box.left() + w * 0.67, top);
    body.addRoundedRect(QRectF(box.left(), top, w, box.bottom() - top), h * 0.12, h * 0.12);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // simplified() closes the hump into a trapezoid and merges it with the rounded body, so one
    // outline is stroked with no line across the hump's base.
    p.drawPath(body.simplified());
    const QPointF lens(box.left() + w * 0.5, top + (box.bottom() - top) * 0.5);
    // The lens ring is 0.36 of the body height about the body's centre, with an amber disc of 45 %
    // of that radius inside it.
    const double r = (box.bottom() - top) * 0.36;
    p.drawEllipse(lens, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(theme::amber, 150));
    p.drawEllipse(lens, r * 0.45, r * 0.45);
    p.setBrush(c);
    p.drawEllipse(QPointF(box.left() + w * 0.15, top + (box.bottom() - top) * 0.25), penWidth * 0.8, penWidth * 0.8);
    p.restore();
}

void apertureGlyph(QPainter& p, QPointF centre, double radius, const QColor& c, double penWidth)
{
    // Six blades: each side of the hexagonal opening runs on until it meets the barrel.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(centre, radius, radius);
    // The hexagonal opening has its vertices at 42 % of the radius, starting at 15 degrees and 60
    // degrees apart.
    const double hole = radius * 0.42;
    QPointF v[6];
    for (int i = 0; i < 6; ++i) {
        const double a = (i * 60 + 15) * M_PI / 180.0;
        v[i] = centre + QPointF(std::cos(a), std::sin(a)) * hole;
    }
    p.setPen(QPen(c, penWidth * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 6; ++i) {
        const QPointF a = v[i], b = v[(i + 1) % 6];
        const QPointF d = (b - a) / std::hypot((b - a).x(), (b - a).y());
        // Solve |b + t d - centre| = radius for t > 0.
        const QPointF m = b - centre;
        const double bb = QPointF::dotProduct(m, d);
        const double cc = QPointF::dotProduct(m, m) - radius * radius;
        // With unit d, |m + t d|^2 = radius^2 becomes t^2 + 2 bb t + cc = 0. b lies inside the
        // barrel, so cc < 0, the root is real and the larger root is positive: each side runs on
        // past b to the barrel.
        const double t = -bb + std::sqrt(bb * bb - cc);
        p.drawLine(a, b + d * t);
    }
    p.restore();
}

QImage iconCamera()
{
    Canvas c(45, 38);
    cameraGlyph(c.p, QRectF(5, 6, 35, 26), kInk, 2);
    return c.img;
}

QImage iconFocal()
{
    // Parallel light through a lens, meeting at the focal point.
    Canvas c(33, 33);
    // Three parallel rays reach the lens at x 12 and then converge on the focal point at (28,
    // 16.5), where the amber dot goes.
    c.p.setPen(inkPen(1.2, QColor(0xa8, 0xa8, 0xa8)));
    for (double y : {9.5, 16.5, 23.5}) {
        c.p.drawLine(QPointF(2.5, y), QPointF(12, y));
        c.p.drawLine(QPointF(12, y), QPointF(28, 16.5));
    }
    QPainterPath lens;
    lens.moveTo(12, 4);
    lens.quadTo(17.5, 16.5, 12, 29);
    lens.quadTo(6.5, 16.5, 12, 4);
    c.p.setPen(inkPen(1.6));
    // The translucent fill lies over the rays where they cross the lens.
    c.p.setBrush(QColor(255, 255, 255, 40));
    c.p.drawPath(lens);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(theme::amber);
    c.p.drawEllipse(QPointF(28, 16.5), 2.4, 2.4);
    return c.img;
}

QImage iconAperture()
{
    Canvas c(33, 33);
    apertureGlyph(c.p, QPointF(16.5, 16.5), 13.5, kInk, 1.8);
    return c.img;
}

QImage iconAngle()
{
    Canvas c(24, 24);
    const QPointF apex(3.5, 12);
    c.p.setPen(inkPen(1.6));
    c.p.drawLine(apex, QPointF(21, 4));
    c.p.drawLine(apex, QPointF(21, 20));
    c.p.setPen(inkPen(1.8, theme::amber));
    // Half the angle between the two lines: each runs 17.5 across and 8 up or down from the apex,
    // about 24.6 degrees. drawArc counts sixteenths of a degree, so the radius-11 arc from -a
    // spans 2a, from one line to the other.
    const double a = std::atan2(8, 17.5) * 180 / M_PI;
    c.p.drawArc(QRectF(apex.x() - 11, apex.y() - 11, 22, 22), int(-a * 16), int(2 * a * 16));
    return c.img;
}

QImage iconFocusPoint()
{
    Canvas c(24, 24);
    c.p.setPen(inkPen(1.6));
    c.p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    c.p.drawLine(QPointF(12, 1.5), QPointF(12, 4.5));
    c.p.drawLine(QPointF(12, 19.5), QPointF(12, 22.5));
    c.p.drawLine(QPointF(1.5, 12), QPointF(4.5, 12));
    c.p.drawLine(QPointF(19.5, 12), QPointF(22.5, 12));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(theme::red);
    c.p.drawEllipse(QPointF(12, 12), 2.4, 2.4);
    return c.img;
}

QImage iconNearLimit()
{
    Canvas c(24, 24);
    // Brightest at the bar at x 6 and fading to the right, so the zone starts at the near limit.
    zoneBand(c.p, 6, 22, 170, 25);
    limitBar(c.p, 6);
    return c.img;
}

QImage iconFarLimit()
{
    Canvas c(24, 24);
    // The mirror image: brightest at the bar at x 18.
    zoneBand(c.p, 2, 18, 25, 170);
    limitBar(c.p, 18);
    return c.img;
}

QImage iconDepth()
{
    Canvas c(24, 24);
    zoneBand(c.p, 4, 20, 150, 150);
    limitBar(c.p, 4);
    limitBar(c.p, 20);
    // A dark stroke lies across the band between the two bars.
    c.p.setPen(inkPen(1.2, QColor(0x2a, 0x20, 0x00)));
    c.p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
    return c.img;
}

QImage iconHyperfocal()
{
    // The infinity sign: focused here, everything to infinity is acceptably sharp.
    Canvas c(24, 24);
    QPainterPath inf;
    // Lemniscate of Bernoulli with half-width 10: x = 10 cos t / (1 + sin^2 t) and y = 10 sin t
    // cos t / (1 + sin^2 t), so it spans x 2 to 22. Step 96 returns to t = 2 pi and closes the
    // loop.
    for (int i = 0; i <= 96; ++i) {
        const double t = i * 2 * M_PI / 96;
        const double d = 1 + std::sin(t) * std::sin(t);
        const QPointF pt(12 + 10 * std::cos(t) / d, 12 + 10 * std::sin(t) * std::cos(t) / d);
        if (i == 0)
            inf.moveTo(pt);
        else
            inf.lineTo(pt);
    }
    c.p.setPen(inkPen(2.2, theme::amber));
    c.p.drawPath(inf);
    return c.img;
}

QImage iconSeparator()
{
    // A brace spanning two result rows and pointing at the space text beside them.
    Canvas c(24, 28);
    QPainterPath brace;
    brace.moveTo(5, 2.5);
    brace.quadTo(10.5, 2.5, 10.5, 8);
    brace.lineTo(10.5, 10.5);
    brace.quadTo(10.5, 14, 15.5, 14);
    brace.quadTo(10.5, 14, 10.5, 17.5);
    brace.lineTo(10.5, 20);
    brace.quadTo(10.5, 25.5, 5, 25.5);
    c.p.setPen(inkPen(1.5, QColor(0x9a, 0x9a, 0x9a)));
    c.p.drawPath(brace);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(theme::amber);
    c.p.drawEllipse(QPointF(19.5, 14), 1.8, 1.8);
    return c.img;
}

QImage iconRealFrame()
{
    // Drawn at twice the size of its 46 x 38 canvas: the framing corners of a viewfinder
    // around a standing figure, the subject of the real-frame measure.
    Canvas c(92, 76);
    c.p.setPen(inkPen(3));
    const QRectF f(12, 9, 68, 58);
    const double k = 13;
    for (const QPointF& corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
        // sx and sy point from each corner towards the centre, so both 13-long arms of every mark
        // run inward along the frame.
        const double sx = corner.x() < f.center().x() ? 1 : -1;
        const double sy = corner.y() < f.center().y() ? 1 : -1;
        QPainterPath l;
        l.moveTo(corner + QPointF(0, sy * k));
        l.lineTo(corner);
        l.lineTo(corner + QPointF(sx * k, 0));
        c.p.drawPath(l);
    }
    QImage figure = subject().scaledToHeight(44, Qt::SmoothTransformation);
    {
        QPainter fp(&figure);
        // SourceIn keeps the figure's alpha and replaces its colour with kInk.
        fp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        fp.fillRect(figure.rect(), kInk);
    }
    // The subject's body axis is at 1/2.4 of its width, so x = 46 - width / 2.4 puts it on the
    // canvas centre. y = 67 - 44 - 3 = 20 puts the feet at 64, on the amber line.
    c.p.drawImage(QPointF(46 - figure.width() / 2.4, 67 - 44 - 3), figure);
    c.p.setPen(inkPen(2, theme::amber));
    c.p.drawLine(QPointF(20, 64), QPointF(72, 64));
    return c.img;
}

QImage noCameraPicture()
{
    Canvas c(139, 111);
    cameraGlyph(c.p, QRectF(37, 20, 65, 50), QColor(0x60, 0x60, 0x60), 2.5);
    c.p.setPen(QColor(0x80, 0x80, 0x80));
    c.p.setFont(uiFont(12));
    c.p.drawText(QRectF(0, 80, 139, 20), Qt::AlignCenter, QStringLiteral("No picture"));
    return c.img;
}

QImage prefsGeneral()
{
    return tile([](QPainter& p) {
        // A gear of eight teeth.
        QPainterPath gear;
        const QPointF c(16, 16);
        const int teeth = 8;
        for (int i = 0; i < teeth * 4; ++i) {
            // There are four points per tooth, 11.25 degrees apart: the first two at the tip
            // radius 10.5, the next two at the root radius 7.8. The -5.6 turns the pattern by
            // about half a step.
            const double a = (i * 360.0 / (teeth * 4) - 5.6) * M_PI / 180.0;
            const double r = (i % 4 < 2) ? 10.5 : 7.8;
            const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
            if (i == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
        gear.closeSubpath();
        // The path fills with its default odd-even rule, so the inner circle cuts a hole in the
        // gear.
        gear.addEllipse(c, 3.4, 3.4);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPath(gear);
    });
}

QImage prefsCameras()
{
    return tile([](QPainter& p) { cameraGlyph(p, QRectF(6, 8.5, 20, 15.5), kInk, 1.6); });
}

QImage prefsLens()
{
    return tile([](QPainter& p) { apertureGlyph(p, QPointF(16, 16), 10.5, kInk, 1.6); });
}

} // namespace assetgen
