// SPDX-License-Identifier: GPL-3.0-or-later
// The two standing figures of the scene, drawn as one filled outline each so that recolouring
// them leaves a clean silhouette. Both are 1.75 m tall from the top to the bottom edge of the
// picture (800 pixels, so 457 pixels per metre).
//
// The photographer's picture is 366 wide: with the scene's placement rules (71 % of the width
// left of the camera position, apex of the angle of view at 1.53 m) the lens front lands at
// (261, 101), exactly where the angle-of-view lines start. The subject's body axis is at
// 1/2.4 of its width, where the scene puts the focus distance.

#include "AssetGen.h"

#include <QPainter>
#include <vector>

namespace assetgen {
namespace {

const QColor kFigure(0x21, 0x20, 0x20);

// The parts of a figure, filled one by one into the same picture. Boolean unions of many
// overlapping curves are fragile; painting every part opaque at four times the size and then
// scaling down gives an exact union with smooth edges.
struct Parts {
    std::vector<QPainterPath> list;
    Parts& operator|=(const QPainterPath& p)
    {
        list.push_back(p);
        return *this;
    }
};

QImage fillSilhouette(int w, int h, const Parts& parts)
{
    constexpr int k = 4;
    QImage big = transparentImage(w * k, h * k);
    {
        QPainter p(&big);
        p.scale(k, k);
        p.setPen(Qt::NoPen);
        p.setBrush(kFigure);
        for (const QPainterPath& part : parts.list)
            for (const QPolygonF& piece : part.toSubpathPolygons())
                p.drawPolygon(piece, Qt::WindingFill);
    }
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath roundRect(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

} // namespace

QImage photographer()
{
    Parts s;
    // Head in profile, facing right, with a cap worn back to front.
    s |= ellipse({186, 68}, 40, 50);
    QPainterPath cap;
    cap.moveTo(140, 56);
    cap.cubicTo(140, 10, 176, 3, 196, 4);
    cap.cubicTo(222, 6, 234, 28, 232, 58);
    cap.lineTo(140, 58);
    cap.closeSubpath();
    s |= cap;
    s |= roundRect(QRectF(106, 44, 50, 11), 5); // the peak, pointing backwards
    s |= ellipse({226, 98}, 10, 14);            // nose and chin behind the camera
    s |= limb({180, 108}, {174, 150}, 38, 42);  // neck

    // Torso leaning slightly into the camera.
    QPainterPath torso;
    torso.moveTo(150, 146);
    torso.cubicTo(176, 136, 206, 140, 218, 156);
    torso.cubicTo(230, 190, 228, 250, 218, 300);
    torso.cubicTo(212, 340, 210, 370, 208, 392);
    torso.lineTo(140, 396);
    torso.cubicTo(136, 330, 132, 250, 134, 200);
    torso.cubicTo(135, 170, 138, 152, 150, 146);
    torso.closeSubpath();
    s |= torso;
    s |= roundRect(QRectF(106, 168, 42, 118), 13); // backpack
    s |= limb({140, 180}, {120, 178}, 12, 12);     // its strap

    // Both arms raise the camera to the eye: elbows down, hands on the body and the lens.
    s |= limb({178, 168}, {206, 236}, 38, 30);
    s |= limb({206, 236}, {214, 112}, 30, 24);
    s |= limb({192, 172}, {228, 242}, 38, 30);
    s |= limb({228, 242}, {246, 124}, 30, 24);
    s |= ellipse({246, 118}, 13, 15);
    QPolygonF between; // the space closed by the arms, chest and camera
    between << QPointF(184, 150) << QPointF(214, 106) << QPointF(250, 118) << QPointF(232, 244) << QPointF(204, 238)
            << QPointF(186, 200);
    QPainterPath filler;
    filler.addPolygon(between);
    s |= filler;

    // The camera: body, prism and lens, the lens front at the apex of the angle of view.
    s |= roundRect(QRectF(206, 78, 44, 44), 6);
    QPainterPath prism;
    prism.moveTo(218, 80);
    prism.lineTo(223, 68);
    prism.lineTo(237, 68);
    prism.lineTo(242, 80);
    prism.closeSubpath();
    s |= prism;
    s |= roundRect(QRectF(246, 84, 12, 33), 3);
    s |= roundRect(QRectF(255, 82, 7, 37), 2);

    // Legs in a walking stance and the shoes.
    s |= limb({166, 380}, {150, 584}, 60, 46);
    s |= limb({150, 584}, {128, 764}, 46, 32);
    s |= limb({192, 380}, {222, 580}, 60, 46);
    s |= limb({222, 580}, {238, 764}, 46, 32);
    s |= roundRect(QRectF(104, 758, 56, 41), 14);
    s |= roundRect(QRectF(216, 758, 68, 41), 15);
    return fillSilhouette(366, 800, s);
}

QImage subject()
{
    Parts s;
    // Head with shoulder-length hair, facing the camera.
    s |= ellipse({125, 58}, 36, 47);
    s |= ellipse({125, 50}, 43, 46);
    s |= roundRect(QRectF(84, 48, 82, 96), 30);
    s |= limb({125, 100}, {125, 142}, 30, 34);

    QPainterPath torso;
    torso.moveTo(44, 146);
    torso.cubicTo(80, 132, 170, 132, 206, 146);
    torso.cubicTo(214, 150, 216, 160, 212, 176);
    torso.cubicTo(196, 230, 182, 280, 182, 310);
    torso.cubicTo(186, 340, 190, 370, 190, 400);
    torso.lineTo(132, 432);
    torso.lineTo(118, 432);
    torso.lineTo(60, 400);
    torso.cubicTo(60, 370, 64, 340, 68, 310);
    torso.cubicTo(68, 280, 54, 230, 38, 176);
    torso.cubicTo(34, 160, 36, 150, 44, 146);
    torso.closeSubpath();
    s |= torso;

    // Left arm hanging, right hand on the hip with the elbow out.
    s |= limb({50, 162}, {36, 282}, 36, 28);
    s |= limb({36, 282}, {40, 392}, 28, 22);
    s |= ellipse({41, 410}, 12, 20);
    s |= limb({200, 162}, {262, 268}, 36, 28);
    s |= limb({262, 268}, {192, 352}, 28, 24);
    s |= ellipse({192, 354}, 16, 13);

    // Legs slightly apart, and the shoes.
    s |= limb({94, 398}, {100, 590}, 66, 46);
    s |= limb({100, 590}, {104, 770}, 46, 30);
    s |= limb({156, 398}, {150, 590}, 66, 46);
    s |= limb({150, 590}, {146, 770}, 46, 30);
    s |= ellipse({100, 784}, 22, 15);
    s |= ellipse({150, 784}, 22, 15);
    return fillSilhouette(300, 800, s);
}

} // namespace assetgen
