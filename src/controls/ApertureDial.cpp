#include "ApertureDial.h"

#include "Assets.h"
#include "PictureMask.h"

#include <QPainter>

#include <cmath>

namespace tavlor {

namespace {

// The turn and the vertices use this value of pi, so the dial looks the same everywhere.
constexpr double kPi = 3.141592;

QPointF openingCentre(QSize size)
{
    return {size.width() / 2.0 - 3, size.height() / 2.0 - 1};
}

QImage transparentPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QImage* bladePicture(int number)
{
    switch (number) {
    case 1: return aperture_new_icon_lamelles01();
    case 2: return aperture_new_icon_lamelles02();
    case 3: return aperture_new_icon_lamelles03();
    case 4: return aperture_new_icon_lamelles04();
    default: return aperture_new_icon_lamelles05();
    }
}

} // namespace

QPolygon apertureOpening(int ecart, QSize size)
{
    const QPointF c = openingCentre(size);
    const double radius = (226 - ecart) / 10.0 * 2;
    const int turn = static_cast<int>(std::trunc(ecart / 10.0 * 20));
    QPolygon opening;
    for (int a = 0; a <= 360; a += 40) {
        const double alpha = (turn + a) / 180.0 * kPi;
        opening << QPoint(static_cast<int>(std::trunc(c.x() + radius * std::sin(alpha))),
                          static_cast<int>(std::trunc(c.y() + radius * std::cos(alpha))));
    }
    return opening;
}

QRect apertureHaloRect(int ecart, QSize size)
{
    const int s = static_cast<int>(std::trunc((226 - ecart) * 0.68));
    if (s <= 0)
        return {};
    const int left = static_cast<int>(std::trunc(size.width() / 2.0 - s / 2.0 - 3));
    const int top = static_cast<int>(std::trunc(size.height() / 2.0 - s / 2.0 - 2));
    return {left, top, s, s};
}

int apertureBladePicture(int ecart)
{
    // Selection number 1 + (ecart mod 5); selection n shows picture 6 - n.
    const int selection = 1 + ((ecart % 5) + 5) % 5;
    return 6 - selection;
}

QImage composeApertureDial(int ecart, QSize size)
{
    if (size.isEmpty())
        return {};
    const QImage* ringFull = aperture_new_icon_bague_full();

    // M, the ring's mask with the opening cut out (white = transparent).
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter p(&mask);
        if (ringFull)
            p.drawImage(QPoint(0, 0), maskOf(*ringFull).convertToFormat(QImage::Format_RGB32));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(apertureOpening(ecart, size));
    }

    // R, the ring and its blades without their own masks, then cut by M.
    QImage ring(size, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::white);
    {
        QPainter p(&ring);
        if (ringFull)
            p.drawImage(QPoint(0, 0), ringFull->convertToFormat(QImage::Format_RGB32));
        if (const QImage* blades = bladePicture(apertureBladePicture(ecart)))
            p.drawImage(QPoint(0, 0), *blades);
    }
    ring = withMask(ring, mask);

    // C: the light behind the opening, the cut ring, the ring on top, the halo.
    QImage dial = transparentPicture(size);
    {
        QPainter p(&dial);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = openingCentre(size);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(static_cast<int>(std::trunc(c.x() - 55)),
                            static_cast<int>(std::trunc(c.y() - 55)), 110, 110));
        p.drawImage(QPoint(0, 0), ring);
        if (const QImage* top = aperture_new_icon_bague())
            p.drawImage(QPoint(0, 0), *top);
        const QRect haloRect = apertureHaloRect(ecart, size);
        if (const QImage* halo = aperture_new_icon_halo(); halo && !haloRect.isEmpty())
            p.drawImage(haloRect.topLeft(),
                        halo->scaled(haloRect.size(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
    }
    return dial;
}

} // namespace tavlor
