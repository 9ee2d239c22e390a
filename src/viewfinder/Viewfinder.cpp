// SPDX-License-Identifier: GPL-3.0-or-later
#include "Viewfinder.h"

#include "Assets.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

// The subject is placed like the scene's: 1 / 2.4 of its width left of the frame's centre.
constexpr double kSubjectPlacement = 1.2;

pictures::ScaledSlot landscapeSlot;

// Metres of the real frame per canvas pixel.
double metresPerPixel(QSize canvas)
{
    const EngineModule& e = Module_engines;
    const double g = canvas.height();
    const double i = canvas.width();
    return std::max(std::max(e.BC_1, e.BC_2) / std::max(g, i), std::min(e.BC_1, e.BC_2) / std::min(g, i));
}

} // namespace

void initViseur(QSize canvas)
{
    EngineModule& e = Module_engines;
    const double f = metresPerPixel(canvas);
    e.facteurLocalViseur = f;
    e.RealViseurWidth = wholePart(e.BC_2 / f);
    e.RealViseurHeight = wholePart(e.BC_1 / f);
}

ViseurLayout viseurLayout(QSize canvas)
{
    const EngineModule& e = Module_engines;
    const double f = metresPerPixel(canvas);
    const double g = canvas.height();
    const int k = wholePart((canvas.width() - e.RealViseurWidth) / 2.0);
    ViseurLayout layout;
    layout.frame = QRect(k, 0, e.RealViseurWidth, e.RealViseurHeight);

    // The subject's height when the canvas height stands for the real frame's height; a subject
    // taller than the canvas is drawn from the top and cut at the bottom.
    const double q = g / e.BC_1 * e.gRealsize_Perso;
    const double ov = q < g ? 0 : std::trunc(q - g);
    const QImage* subject = modele();
    const double asp = subject && !subject->isNull() ? static_cast<double>(subject->width()) / subject->height() : 0;
    const double s = asp * q;
    const double x = (e.BC_2 / f) / 2 - s / (kSubjectPlacement * 2);
    layout.subject = QRectF(std::trunc(x + k), std::trunc((g - q) + ov), std::trunc(s), std::trunc(q));
    return layout;
}

std::optional<QImage> refreshViseur(QSize canvas, double devicePixelRatio)
{
    const double dpr = pictures::validRatio(devicePixelRatio);
    EngineModule& e = Module_engines;
    e.facteurLocalViseur = metresPerPixel(canvas);
    const ViseurLayout layout = viseurLayout(canvas);

    QImage& picture =
        pictures::scratchPicture(pictures::ViewfinderWork, canvas, QImage::Format_ARGB32_Premultiplied, dpr);
    if (picture.isNull()) {
        feedback().beep();
        //: The viewfinder's preview could not be drawn (no memory for its picture)
        feedback().message(QCoreApplication::translate("Viewfinder", "Error Camera Eyes"));
        return std::nullopt;
    }
    // The second pass of a drag movement asks for the same preview again: hand out the same
    // picture.
    struct Key {
        QSize canvas;
        double dpr = 1.0;
        double BC_1 = 0, BC_2 = 0, realSize = 0;
        QRect frame;
        QRectF subject;
        qint64 landscape = 0;
        quint64 subjectShape = 0;
        bool operator==(const Key&) const = default;
    };
    static std::optional<Key> lastKey;
    static QImage last;
    const QImage* landscapeAsset = backgroundViseur();
    Key key{canvas,
            dpr,
            e.BC_1,
            e.BC_2,
            e.gRealsize_Perso,
            layout.frame,
            layout.subject,
            pictures::keyOf(landscapeAsset),
            pictures::shapeOf(modele())};
    if (lastKey && *lastKey == key)
        return last;
    lastKey.reset();

    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        if (const QImage* landscape = backgroundViseur(); landscape && !layout.frame.isEmpty())
            p.drawImage(layout.frame.topLeft(),
                        pictures::scaledCached(landscapeSlot, *landscape, layout.frame.size(), dpr));
        if (!layout.frame.isEmpty()) {
            // A white outline one window pixel wide on the frame's border.
            const QRect f = layout.frame;
            const QColor white(0xFF, 0xFF, 0xFF);
            p.fillRect(QRect(f.left(), f.top(), f.width(), 1), white);
            p.fillRect(QRect(f.left(), f.bottom(), f.width(), 1), white);
            p.fillRect(QRect(f.left(), f.top(), 1, f.height()), white);
            p.fillRect(QRect(f.right(), f.top(), 1, f.height()), white);
        }
        QImage* subject = modele();
        if (subject && !layout.frame.isEmpty()) { // outside the frame the mask hides it anyway
            pictures::drawSilhouette(p, layout.subject, *subject, qRgb(0xFF, 0xFF, 0xFF));
        }
    }

    // Transparent outside the frame, so the window shows around it: the mask is black over the
    // frame and white elsewhere, so the frame's pixels keep their opacity and the rest has none.
    QImage& mask = pictures::scratchPicture(pictures::ViewfinderMask, canvas, QImage::Format_Grayscale8, dpr);
    mask.fill(255u);
    if (!layout.frame.isEmpty()) {
        QPainter m(&mask);
        m.fillRect(layout.frame, QColor(0, 0, 0));
    }
    static pictures::OutputPool views;
    last = pictures::applyMask(picture, mask, &views);
    key.subjectShape = pictures::shapeOf(modele());
    lastKey = key;
    return last;
}

} // namespace tavlor
