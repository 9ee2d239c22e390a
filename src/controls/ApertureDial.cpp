// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApertureDial.h"

#include "Assets.h"
#include "PictureMask.h"
#include "PictureOps.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavlor {

namespace {

// The turn and the vertices use this value of pi, so the dial looks the same everywhere.
constexpr double kPi = 3.141592;

QPointF openingCentre(QSize size) { return {size.width() / 2.0 - 3, size.height() / 2.0 - 1}; }

// A picture drawn at its own size in window pixels, at the screen's density: smoothly scaled to
// the device pixels it covers.
QImage atDensity(const QImage& picture, double dpr)
{
    if (picture.devicePixelRatio() == dpr || picture.isNull())
        return picture;
    QImage scaled = picture.scaled(pictures::deviceSize(picture.deviceIndependentSize().toSize(), dpr),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

// The ring's mask and the ring without its own mask, at the screen's density: the same at every
// turn of the dial, so made once for a ring picture and a density, not at each movement.
struct RingPictures {
    qint64 key = 0;
    double dpr = 0;
    QImage mask;
    QImage opaque;
};

const RingPictures& ringPictures(const QImage& ringFull, double dpr)
{
    static RingPictures made;
    if (made.key != ringFull.cacheKey() || made.dpr != dpr) {
        QImage ringMask = maskOf(ringFull).convertToFormat(QImage::Format_RGB32);
        ringMask.setDevicePixelRatio(ringFull.devicePixelRatio());
        made = {ringFull.cacheKey(), dpr, atDensity(ringMask, dpr),
                atDensity(ringFull.convertToFormat(QImage::Format_RGB32), dpr)};
    }
    return made;
}

// The halo scaled smoothly to `device` pixels at `dpr`. A drag of the dial shows the same few
// sizes again and again, and scaling the halo costs more than the rest of the dial, so each size
// is kept once made, up to a budget of memory (the sizes of a whole turn at 2x fit in it); the
// size shown longest ago goes first.
const QImage& scaledHalo(const QImage& halo, QSize device, double dpr)
{
    struct Kept {
        qint64 key;
        QSize size;
        double dpr;
        QImage scaled;
        quint64 used;
    };
    static std::vector<Kept> kept;
    static quint64 clock = 0;
    static qsizetype bytes = 0;
    constexpr qsizetype kBudget = 16 * 1024 * 1024;
    ++clock;
    for (Kept& k : kept) {
        if (k.key == halo.cacheKey() && k.size == device && k.dpr == dpr) {
            k.used = clock;
            return k.scaled;
        }
    }
    QImage scaled = halo.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    bytes += scaled.sizeInBytes();
    while (bytes > kBudget && !kept.empty()) {
        const auto oldest =
            std::min_element(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
        bytes -= oldest->scaled.sizeInBytes();
        kept.erase(oldest);
    }
    kept.push_back({halo.cacheKey(), device, dpr, std::move(scaled), clock});
    return kept.back().scaled;
}

QImage* bladePicture(int number)
{
    switch (number) {
    case 1:
        return aperture_new_icon_lamelles01();
    case 2:
        return aperture_new_icon_lamelles02();
    case 3:
        return aperture_new_icon_lamelles03();
    case 4:
        return aperture_new_icon_lamelles04();
    default:
        return aperture_new_icon_lamelles05();
    }
}

// The dial's geometry is drawn for f-numbers from 0 to 22.6 (positions 226 down to 0); a larger
// f-number shows the diaphragm closed, as at 22.6.
double dialPosition(int ecart) { return std::clamp(ecart, 0, kDialZero); }

} // namespace

QPolygon apertureOpening(int ecart, QSize size)
{
    const QPointF c = openingCentre(size);
    // Closed from f/22.6 on: the opening never widens again as the f-number grows.
    const double e = dialPosition(ecart);
    const double radius = (kDialZero - e) / 10.0 * 2;
    const double turn = std::trunc(e / 10.0 * 20);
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
    const int s = static_cast<int>(std::trunc((kDialZero - dialPosition(ecart)) * 0.68));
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

QImage composeApertureDial(int ecart, QSize size, double devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    const double dpr = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QImage* ringFull = forScreen(aperture_new_icon_bague_full(), dpr);

    // Working pictures and the handed-out dial are kept from one movement to the next, so that
    // a drag neither finds nor touches fresh memory for them at every turn.
    // M, the ring's mask with the opening cut out (white = transparent).
    QImage& mask = pictures::scratchPicture(pictures::DialMask, size, QImage::Format_RGB32, dpr);
    mask.fill(Qt::white);
    {
        QPainter p(&mask);
        if (ringFull)
            p.drawImage(QPoint(0, 0), ringPictures(*ringFull, dpr).mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(apertureOpening(ecart, size));
    }

    // R, the ring and its blades without their own masks, then cut by M.
    QImage& ring = pictures::scratchPicture(pictures::DialRing, size, QImage::Format_ARGB32_Premultiplied, dpr);
    ring.fill(Qt::white);
    {
        QPainter p(&ring);
        if (ringFull)
            p.drawImage(QPoint(0, 0), ringPictures(*ringFull, dpr).opaque);
        if (const QImage* blades = forScreen(bladePicture(apertureBladePicture(ecart)), dpr))
            p.drawImage(QPoint(0, 0), atDensity(*blades, dpr));
    }
    setMask(ring, mask);
    ring.setDevicePixelRatio(dpr);

    // C: the light behind the opening, the cut ring, the ring on top, the halo.
    static pictures::OutputPool handedOut;
    QImage& dial = pictures::pooledPicture(handedOut, size, dpr);
    dial.fill(Qt::transparent);
    {
        QPainter p(&dial);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = openingCentre(size);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(
            QRect(static_cast<int>(std::trunc(c.x() - 55)), static_cast<int>(std::trunc(c.y() - 55)), 110, 110));
        p.drawImage(QPoint(0, 0), ring);
        if (const QImage* top = forScreen(aperture_new_icon_bague(), dpr))
            p.drawImage(QPoint(0, 0), atDensity(*top, dpr));
        const QRect haloRect = apertureHaloRect(ecart, size);
        if (const QImage* halo = forScreen(aperture_new_icon_halo(), dpr); halo && !haloRect.isEmpty()) {
            p.drawImage(haloRect.topLeft(), scaledHalo(*halo, pictures::deviceSize(haloRect.size(), dpr), dpr));
        }
    }
    return dial;
}

} // namespace tavlor
