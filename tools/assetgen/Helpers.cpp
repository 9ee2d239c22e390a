// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetGen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

std::uint64_t Rng::next()
{
    // The state advances by a fixed constant on each call and a copy of it is scrambled by
    // xor-shifts and multiplies, so one seed always replays the same sequence.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits of next() and scales them by 2^-53, giving a double in [0, 1): 0 can occur
// and 1 never does.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

namespace {

// Stateless: the same integer and seed always give the same value. The low 24 bits of the mixed
// word are divided by their maximum, so results lie in [0, 1] with both ends included.
double hash1(std::int64_t i, std::uint32_t seed)
{
    std::uint64_t z = std::uint64_t(i) * 0x9E3779B97F4A7C15ull + seed * 0xD1B54A32D192ED03ull;
    z = (z ^ (z >> 31)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 29)) * 0x94D049BB133111EBull;
    z ^= z >> 32;
    return double(z & 0xFFFFFF) / double(0xFFFFFF);
}

double hash2(std::int64_t i, std::int64_t j, std::uint32_t seed)
{
    return hash1(i * 73856093ll ^ j * 19349663ll, seed);
}

// fade(0) = 0 and fade(1) = 1, with zero slope at both ends, so the interpolated noise has no
// kinks at integers; fade(0.25) = 0.15625.
double fade(double t) { return t * t * (3 - 2 * t); }

} // namespace

double noise1(double x, std::uint32_t seed)
{
    // Value noise between the two neighbouring integers: for x = 2.25, t = 0.15625, so the result
    // is 0.84375 of hash1(2) plus 0.15625 of hash1(3), and it stays in [0, 1].
    const double f = std::floor(x);
    const auto i = std::int64_t(f);
    const double t = fade(x - f);
    return hash1(i, seed) * (1 - t) + hash1(i + 1, seed) * t;
}

double fbm1(double x, std::uint32_t seed, int octaves)
{
    // Each octave halves the amplitude, multiplies the frequency by 2.03 and shifts the seed by
    // 101. Dividing by the summed amplitudes keeps the result in [0, 1]; three octaves give norm
    // 0.875. octaves must be at least 1, or norm stays 0.
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise1(x, seed + std::uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
    }
    return sum / norm;
}

double noise2(double x, double y, std::uint32_t seed)
{
    // Blends the four surrounding lattice values along x on both rows, then blends the two rows
    // along y, each with the fade weight.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    const double c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

double fbm2(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise2(x, y, seed + std::uint32_t(o) * 131u);
        norm += amp;
        amp *= 0.5;
        x *= 2.01;
        y *= 2.01;
    }
    return sum / norm;
}

namespace {
// Logical-to-real pixel scale for every picture made by transparentImage and opaqueImage. It stays
// 1 until setDensity runs, so set it before drawing.
double gDensity = 1.0;
} // namespace

void setDensity(double density) { gDensity = density; }
double density() { return gDensity; }

QImage transparentImage(int w, int h)
{
    // Density 2 turns a 32 x 40 request into 64 x 80 pixels with device pixel ratio 2, so painters
    // still use logical coordinates. The fill matters because a new QImage is uninitialised.
    QImage img(int(std::lround(w * gDensity)), int(std::lround(h * gDensity)), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(gDensity);
    img.fill(Qt::transparent);
    return img;
}

QImage opaqueImage(int w, int h, const QColor& fill)
{
    QImage img(int(std::lround(w * gDensity)), int(std::lround(h * gDensity)), QImage::Format_RGB32);
    img.setDevicePixelRatio(gDensity);
    img.fill(fill);
    return img;
}

void antialiased(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped, so out-of-range values return a or b; t = 0.25 gives three quarters of a.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QImage gaussianBlur(const QImage& src, double sigma)
{
    const bool alpha = src.hasAlphaChannel();
    QImage img = src.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // The kernel reaches three sigma each way and sums to 1, so flat areas keep their value: sigma
    // 1.6 gives radius 5 and 11 taps.
    const int radius = int(std::ceil(sigma * 3));
    std::vector<double> kernel(size_t(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[size_t(i + radius)] = std::exp(-(i * i) / (2 * sigma * sigma));
        sum += kernel[size_t(i + radius)];
    }
    for (double& k : kernel)
        k /= sum;

    // Work in floating point, one pass per direction; the picture's edges are extended.
    std::vector<double> a(size_t(w) * size_t(h) * 4), b(a.size());
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t o = (size_t(y) * size_t(w) + size_t(x)) * 4;
            a[o] = qRed(line[x]);
            a[o + 1] = qGreen(line[x]);
            a[o + 2] = qBlue(line[x]);
            a[o + 3] = alpha ? qAlpha(line[x]) : 255;
        }
    }
    // One pass along rows or columns, repeating the border pixel beyond the edges. Running it
    // horizontally from a into b, then vertically from b back into a, gives the full 2D blur.
    auto pass = [&](const std::vector<double>& in, std::vector<double>& out, bool horizontal) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double acc[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    const size_t o = (size_t(sy) * size_t(w) + size_t(sx)) * 4;
                    const double kv = kernel[size_t(k + radius)];
                    for (int c = 0; c < 4; ++c)
                        acc[c] += in[o + size_t(c)] * kv;
                }
                const size_t o = (size_t(y) * size_t(w) + size_t(x)) * 4;
                for (int c = 0; c < 4; ++c)
                    out[o + size_t(c)] = acc[c];
            }
        }
    };
    pass(a, b, true);
    pass(b, a, false);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t o = (size_t(y) * size_t(w) + size_t(x)) * 4;
            auto c = [&](int i) { return std::clamp(int(std::lround(a[o + size_t(i)])), 0, 255); };
            const int al = alpha ? c(3) : 255;
            // In premultiplied data colour may not exceed alpha, so each channel is capped at the
            // rounded alpha.
            line[x] = qRgba(std::min(c(0), al), std::min(c(1), al), std::min(c(2), al), al);
        }
    }
    return img;
}

QPainterPath limb(QPointF a, QPointF b, double wa, double wb)
{
    // A tapered segment with round ends: two circles joined by their outer tangents.
    QPainterPath p;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Coincident ends give no direction for a normal, so the path comes back empty.
    if (len < 1e-6)
        return p;
    // wa and wb are full widths. The quad's corners lie half a width either side along the unit
    // normal, and end circles of the same radius overlap it as separate subpaths.
    const QPointF n(-d.y() / len, d.x() / len);
    p.moveTo(a + n * (wa / 2));
    p.lineTo(b + n * (wb / 2));
    p.lineTo(b - n * (wb / 2));
    p.lineTo(a - n * (wa / 2));
    p.closeSubpath();
    p.addEllipse(a, wa / 2, wa / 2);
    p.addEllipse(b, wb / 2, wb / 2);
    return p;
}

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, double blur, int alpha)
{
    const QRectF r = shape.boundingRect().translated(offset);
    // Padding of three sigmas plus two pixels keeps the blurred tail inside the layer: blur 1.6
    // gives a pad of 7.
    const int pad = int(std::ceil(blur * 3)) + 2;
    const QRect box = r.toAlignedRect().adjusted(-pad, -pad, pad, pad);
    QImage layer = transparentImage(box.width(), box.height());
    {
        QPainter lp(&layer);
        antialiased(lp);
        lp.translate(-box.topLeft() + offset);
        lp.fillPath(shape, QColor(0, 0, 0, alpha));
    }
    if (blur > 0) {
        // Blurred over the layer's own pixels: twice as many on a dense picture.
        const double dpr = layer.devicePixelRatio();
        layer = gaussianBlur(layer, blur * dpr);
        layer.setDevicePixelRatio(dpr);
    }
    p.drawImage(box.topLeft(), layer);
}

QFont uiFont(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace assetgen
