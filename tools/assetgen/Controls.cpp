// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the custom controls are drawn from: the distance slider (track 800 wide, cursor
// 32 wide so that its centre sits under the pointer, hyperfocal pointers), the on/off switch
// (knob 18 narrower than its track: it sits at x 0, 9 or 18) and the panel's paging buttons.

#include "AssetGen.h"

#include <QLinearGradient>
#include <QPainter>

namespace assetgen {

QImage sliderTrack()
{
    // The scale runs from x 30 to 770; the control draws its metre marks from y 34 to 40, the
    // pointers at y 8 and 25, so the groove lies between them.
    const int w = 800, h = 40;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    const QRectF groove(22.5, 16.5, w - 45, 7);
    QLinearGradient fill(0, groove.top(), 0, groove.bottom());
    fill.setColorAt(0, QColor(0x0c, 0x0c, 0x0c));
    fill.setColorAt(1, QColor(0x24, 0x24, 0x24));
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    p.setBrush(fill);
    p.drawRoundedRect(groove, 3.5, 3.5);
    p.setPen(QPen(QColor(255, 255, 255, 34), 1));
    p.drawLine(QPointF(groove.left() + 4, groove.bottom() + 1), QPointF(groove.right() - 4, groove.bottom() + 1));
    return img;
}

QImage sliderCursor()
{
    // A metal knob with a red line at its centre: the same red as the subject line of the scene,
    // standing for the focus distance.
    const int w = 32, h = 40;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    const QRectF knob(9.5, 4.5, 13, 31);
    QPainterPath shape;
    shape.addRoundedRect(knob, 4, 4);
    softShadow(p, shape, QPointF(0, 1.5), 1.6, 150);
    QLinearGradient g(0, knob.top(), 0, knob.bottom());
    g.setColorAt(0, QColor(0xf0, 0xf0, 0xf0));
    g.setColorAt(0.5, QColor(0xc8, 0xc8, 0xc8));
    g.setColorAt(1, QColor(0xa0, 0xa0, 0xa0));
    p.setPen(QPen(QColor(0x18, 0x18, 0x18), 1));
    p.setBrush(g);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(12, 5.5), QPointF(20, 5.5));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(15, 8, 2, 24), theme::red);
    return img;
}

QImage hyperfocalPointer(bool above)
{
    // Amber like the hyperfocal marks elsewhere; the tip points at the track.
    const int w = 11, h = 8;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    QPolygonF tri;
    if (above)
        tri << QPointF(0.5, 0.5) << QPointF(w - 0.5, 0.5) << QPointF(w / 2.0, h - 0.5);
    else
        tri << QPointF(0.5, h - 0.5) << QPointF(w - 0.5, h - 0.5) << QPointF(w / 2.0, 0.5);
    p.setPen(QPen(QColor(0x3a, 0x2a, 0x00), 1));
    p.setBrush(theme::amber);
    p.drawPolygon(tri);
    return img;
}

QImage toggleTrack()
{
    // The knob covers the left half when the switch is on and the right half when it is off, so
    // what shows is the state: amber with a bar for on, dark with a ring for off.
    const int w = 40, h = 20;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    const QRectF pill(0.5, 0.5, w - 1, h - 1);
    QPainterPath shape;
    shape.addRoundedRect(pill, 9.5, 9.5);
    p.save();
    p.setClipPath(shape);
    QLinearGradient off(0, 0, 0, h);
    off.setColorAt(0, QColor(0x14, 0x14, 0x14));
    off.setColorAt(1, QColor(0x2a, 0x2a, 0x2a));
    p.fillRect(QRectF(0, 0, w / 2.0, h), off);
    QLinearGradient on(0, 0, 0, h);
    on.setColorAt(0, QColor(0xd9, 0x9a, 0x00));
    on.setColorAt(1, QColor(0xff, 0xcd, 0x45));
    p.fillRect(QRectF(w / 2.0, 0, w / 2.0, h), on);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 190), 1));
    p.drawPath(shape);
    p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 1.4));
    p.drawEllipse(QPointF(9.5, 10), 3.6, 3.6);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30.5, 6.5), QPointF(30.5, 13.5));
    return img;
}

QImage toggleKnob()
{
    const int w = 22, h = 20;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xf4, 0xf4, 0xf4));
    g.setColorAt(1, QColor(0xb4, 0xb4, 0xb4));
    p.setPen(QPen(QColor(0x16, 0x16, 0x16), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 9.5, 9.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(7, 1.6), QPointF(w - 7, 1.6));
    return img;
}

QImage pagingButton(bool next, ButtonState state)
{
    const int w = 28, h = 40;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    antialiased(p);
    QColor chevron = theme::textDim;
    QPointF shift(0, 0);
    switch (state) {
    case ButtonState::Normal:
        break;
    case ButtonState::Over:
        chevron = Qt::white;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawRoundedRect(QRectF(2, 6, w - 4, h - 12), 8, 8);
        break;
    case ButtonState::Down:
        chevron = theme::amber;
        shift = QPointF(next ? 1 : -1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(2, 6, w - 4, h - 12), 8, 8);
        break;
    case ButtonState::Disabled:
        chevron = QColor(0x58, 0x58, 0x58);
        break;
    }
    const double dir = next ? 1 : -1;
    const double cx = w / 2.0;
    QPainterPath path;
    path.moveTo(QPointF(cx - 3.5 * dir, 12) + shift);
    path.lineTo(QPointF(cx + 4.5 * dir, 20) + shift);
    path.lineTo(QPointF(cx - 3.5 * dir, 28) + shift);
    p.setBrush(Qt::NoBrush);
    if (state != ButtonState::Disabled) {
        p.setPen(QPen(QColor(0, 0, 0, 110), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(0, 1));
    }
    p.setPen(QPen(chevron, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return img;
}

} // namespace assetgen
