// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureOps.h"
#include "SceneStages.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavlor::scene {
namespace {

constexpr double kFigureHeight = 1.75; // a standing person, metres
constexpr double kCameraHeight = 1.53; // the photographer's eye level, metres
constexpr double kDegree = 0.017453292519943295;
constexpr int kConeWidth = 800;
constexpr int kConeHeight = 400;
constexpr int kApexY = 200; // the apex inside the cone picture

QRgb figureColour(const SceneToggles& t) { return t.Back3D ? qRgb(0xFF, 0xFF, 0xFF) : qRgb(0x21, 0x20, 0x20); }

// A figure `s * gRealsize_Perso` pixels tall standing on the ground line; one taller than the
// room R starts at gDecalTop and is cut at the bottom.
struct Figure {
    double asp = 0; // width / height of the picture
    double hp = 0;  // height in pixels
    int top = 0;
};

Figure place(const QImage& picture, const PassContext& c)
{
    const EngineModule& e = Module_engines;
    Figure f;
    f.asp = static_cast<double>(picture.width()) / picture.height();
    f.hp = c.g.s * e.gRealsize_Perso;
    const double ov = f.hp < c.g.R ? 0 : std::trunc(f.hp - c.g.R);
    f.top = wholePart(c.g.R - f.hp + ov + e.gDecalTop);
    return f;
}

// `placement` is the share of the figure's width that lies left of its x, as 1 / (2 * placement).
void drawFigure(QImage& scene, const PassContext& c, QImage* picture, double x, double placement)
{
    if (!picture || picture->isNull())
        return;
    const Figure f = place(*picture, c);
    QPainter p(&scene);
    pictures::drawSilhouette(
        p, QRectF(std::trunc(x - f.hp * f.asp / (placement * 2)), f.top, std::trunc(f.hp * f.asp), std::trunc(f.hp)),
        *picture, figureColour(c.toggles));
}

// One line of the cone, from the apex to (kConeWidth, y), in cone-picture pixels. Lines leaving
// the picture are cut a little outside it, so that huge slopes stay in the rasteriser's range
// and the visible part is the same as for the whole line. `y` is computed in floating point: an
// angle of view of 180 degrees (a focal length of 0) gives a slope past every integer.
void coneLine(QPainter& p, double y)
{
    if (std::isnan(y))
        return;
    QPointF end(kConeWidth, y);
    const double rise = y - kApexY;
    const double limit = kApexY + 2.0;
    if (std::fabs(rise) > limit)
        end = QPointF(kConeWidth * limit / std::fabs(rise), kApexY + (rise > 0 ? limit : -limit));
    // Pixel centres, so that a horizontal line covers exactly one row.
    p.drawLine(QPointF(0.5, kApexY + 0.5), end + QPointF(0.5, 0.5));
}

// The end of a cone line `d` pixels off the axis at the picture's right edge, its fraction
// dropped as for a whole pixel.
double lineEnd(double d) { return std::trunc(kApexY + d); }

// A position in the scene, its fraction dropped. A focus a hair from the camera puts the eye
// millions of pixels off; kept within a million pixels of the picture, a position off it stays
// off it and the cone picture's corners stay in the integer range.
int pixelPosition(double x) { return wholePart(std::clamp(x, -1e6, 1e6)); }

// Height of the real frame at the focus distance for a half-angle of view in degrees.
double realFrame(double distance, double halfAngle)
{
    return distance / std::tan((180 - (halfAngle + 90)) * kDegree) * 2;
}

} // namespace

void drawPhotographer(QImage& scene, const PassContext& c)
{
    Module_engines.gRealsize_Perso = kFigureHeight;
    drawFigure(scene, c, photographe(), Module_engines.gMarge, 0.7);
}

QString drawConeAndRealFrame(QImage& scene, const PassContext& c, const CameraProfile& profile)
{
    EngineModule& e = Module_engines;
    const SceneGeometry& g = c.g;
    const double hp = g.s * e.gRealsize_Perso;
    const double cam = g.s * kCameraHeight;
    // The apex at eye level, or just below the top of a photographer taller than the room.
    const int offset =
        hp < g.R ? -kApexY : wholePart(cam - (g.R + (kApexY - g.s * (e.gRealsize_Perso - kCameraHeight))));

    e.sensorHeight = wholePart(profileMillimetres(profile.sensorHeightMm));
    e.sensorWidth = wholePart(profileMillimetres(profile.sensorWidthMm));
    const double aV = AngleDeChamp(e.gFocale, e.sensorHeight) / 2;
    const double dV = kConeWidth * std::tan(aV * kDegree);
    e.BC_1 = realFrame(e.gDistance, aV);
    const double aH = AngleDeChamp(e.gFocale, e.sensorWidth) / 2;
    const double dH = kConeWidth * std::tan(aH * kDegree);
    e.BC_2 = realFrame(e.gDistance, aH);

    // The photographer picture's proportions put the apex on the camera position.
    const QImage* photographer = photographe();
    const double aspP = photographer && !photographer->isNull()
                            ? static_cast<double>(photographer->width()) / photographer->height()
                            : 0.7 / kCameraHeight;
    const QPoint at(pixelPosition(e.gMarge - cam * aspP + g.s * 0.7), pixelPosition(g.R - cam + offset + e.gDecalTop));

    // Drawn straight into the scene, cut to where the cone picture would lie.
    QPainter p(&scene);
    p.setClipRect(QRect(at, QSize(kConeWidth, kConeHeight)));
    p.translate(at);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0xFF, 0xC1, 0x19), 1));
    coneLine(p, kApexY);
    coneLine(p, lineEnd(dV));
    coneLine(p, lineEnd(-dV));
    coneLine(p, lineEnd(dH));
    coneLine(p, lineEnd(-dH));

    // The window reads the value back after the first colon: the caption holds none.
    //: The width and height the camera frames at the focus distance: "Real frame : 2.4m x 3.6m".
    //: Keep one colon, after the caption: the text after it is read back as the value.
    return QCoreApplication::translate("Scene", "Real frame : %1 x %2").arg(distanceText(e.BC_1), distanceText(e.BC_2));
}

void drawSubject(QImage& scene, const PassContext& c)
{
    drawFigure(scene, c, modele(), c.g.half + Module_engines.gMarge, 1.2);
}

} // namespace tavlor::scene
