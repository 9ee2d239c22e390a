// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureOps.h"

#include "WideKernels.h"

#include <QPainter>
#include <QtEndian>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tavlor::pictures {

QFont helvetica(int points)
{
    // Liberation Sans first, by name: it has Helvetica's metrics, so what was laid out for
    // Helvetica fits, and it is the same face on every machine that has it (Debian's
    // fonts-liberation2). Asked for as "Helvetica" with a style hint, fontconfig would rank
    // whatever sans-serif face a machine prefers above it (DejaVu Sans, wider). Helvetica and
    // Arial, of the same metrics, where it is missing.
    // The list is kept (a list of names, not a font: no font may outlive the application), so
    // that a face asked for at every pass does not build it again.
    static const QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
                                      QStringLiteral("Arial")};
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(points);
    return font;
}

namespace {

const WideKernels* chooseWideKernels()
{
#if defined(TAVLOR_WIDE_KERNELS)
    __builtin_cpu_init(); // this may run before the constructor that would have done it
    if (__builtin_cpu_supports("avx2"))
        return &avx2Kernels();
#endif
    return nullptr;
}

// Chosen once, before main: the processor does not change while the program runs.
const WideKernels* const availableWide = chooseWideKernels();
const WideKernels* wide = availableWide;

// A scaled picture gives the raster engine one span per row; it splits a draw of more than
// about 96 spans into jobs of 64 for its thread pool.
constexpr int kImageBandRows = 48;

// (a * cover + b * (255 - cover)) / 255 rounded to nearest, for the two 8-bit channels held in
// bits 0-7 and 16-23 of a and b. Exact for every value: the sum never exceeds 255 * 255.
inline quint32 mixChannels(quint32 a, quint32 b, quint32 cover)
{
    quint32 t = (a & 0x00FF00FFu) * cover + (b & 0x00FF00FFu) * (255 - cover) + 0x00800080u;
    t = (t + ((t >> 8) & 0x00FF00FFu)) >> 8;
    return t & 0x00FF00FFu;
}

// An opaque colour given opacity `alpha` (0-255), premultiplied: each colour channel times
// alpha / 255, rounded to nearest.
inline QRgb withOpacity(QRgb c, quint32 alpha)
{
    const quint32 redBlue = mixChannels(c, 0, alpha);
    const quint32 green = mixChannels(c >> 8, 0, alpha);
    return (alpha << 24) | redBlue | ((green & 0xFFu) << 8);
}

// Blends `count` pixels of src over the opaque pixels `below` into dst (which may be `below`),
// all with the same cover; the same rounding as mixChannels.
void blendRun(QRgb* dst, const QRgb* below, const QRgb* src, int count, quint32 cover)
{
    int x = wide ? wide->blendRun(dst, below, src, count, cover) : 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_set1_epi16(static_cast<short>(cover));
    const __m128i b = _mm_set1_epi16(static_cast<short>(255 - cover));
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto mix = [&](__m128i s, __m128i d) {
        __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, b)), half);
        t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
        return _mm_srli_epi16(t, 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + x));
        const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < count; ++x) {
        const quint32 redBlue = mixChannels(src[x], below[x], cover);
        const quint32 green = mixChannels(src[x] >> 8, below[x] >> 8, cover);
        dst[x] = 0xFF000000u | redBlue | ((green & 0xFFu) << 8);
    }
}

// Blends `count` pixels of src over `below` into dst, each with its own cover: the same
// rounding again.
void blendVarying(QRgb* dst, const QRgb* below, const QRgb* src, const uchar* keep, int count)
{
    int x = wide ? wide->blendVarying(dst, below, src, keep, count) : 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto mix = [&](__m128i s, __m128i d, __m128i a) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        t = _mm_add_epi16(t, half);
        t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
        return _mm_srli_epi16(t, 8);
    };
    for (; x + 4 <= count; x += 4) {
        // The four pixels' covers, each spread over its pixel's four channels.
        const __m128i keeps =
            _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(qFromUnaligned<quint32>(keep + x))), zero);
        const __m128i pairs = _mm_unpacklo_epi16(keeps, keeps);
        const __m128i coverLo = _mm_sub_epi16(full, _mm_unpacklo_epi32(pairs, pairs));
        const __m128i coverHi = _mm_sub_epi16(full, _mm_unpackhi_epi32(pairs, pairs));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + x));
        const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), coverLo);
        const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), coverHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < count; ++x) {
        const quint32 cover = 255u - keep[x];
        const quint32 redBlue = mixChannels(src[x], below[x], cover);
        const quint32 green = mixChannels(src[x] >> 8, below[x] >> 8, cover);
        dst[x] = 0xFF000000u | redBlue | ((green & 0xFFu) << 8);
    }
}

// Splits a row of `w` mask values into runs and hands each to `run(x, end, keep, uniform)`: a
// run of one grey (uniform), or a stretch of greys between 1 and 254 (a ramp). Blending a ramp
// pixel by pixel gives the same pixels as blending its stretches of one grey each with one cover.
// The first position from `end` on where a ramp of mask values stops: white, black, or the
// first of eight alike.
int rampEnd(const uchar* g, int end, int w)
{
#if defined(__SSE2__)
    // Sixteen positions at a time: those that hold white or black, and those that equal the
    // next one. A position starts eight alike when it and the six after it each equal their
    // next; of each sixteen, the first ten have those six in view.
    const __m128i black = _mm_setzero_si128();
    const __m128i white = _mm_set1_epi8(static_cast<char>(0xFF));
    for (; end + 17 <= w; end += 10) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + end));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + end + 1));
        const auto edge = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, black), _mm_cmpeq_epi8(here, white))));
        auto alike = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, next)));
        alike &= alike >> 1; // this and the next equal their next
        alike &= alike >> 2; // four in a row
        alike &= alike >> 3; // seven in a row: eight alike
        if (const unsigned stop = (edge | alike) & 0x3FFu)
            return end + __builtin_ctz(stop);
    }
#endif
    while (end < w && g[end] != 0 && g[end] != 255 &&
           !(end + 8 <= w && qFromUnaligned<quint64>(g + end) == g[end] * 0x0101010101010101ull))
        ++end;
    return end;
}

template <typename Run> void forEachMaskRun(const uchar* g, int w, Run&& run)
{
    for (int x = 0; x < w;) {
        const uchar keep = g[x];
        int end = x + 1;
#if defined(__SSE2__)
        const __m128i sixteen = _mm_set1_epi8(static_cast<char>(keep));
        while (end + 16 <= w && _mm_movemask_epi8(_mm_cmpeq_epi8(
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + end)), sixteen)) == 0xFFFF)
            end += 16;
#endif
        const quint64 eight = keep * 0x0101010101010101ull;
        while (end + 8 <= w && qFromUnaligned<quint64>(g + end) == eight)
            end += 8;
        while (end < w && g[end] == keep)
            ++end;
        const bool uniform = keep == 0 || keep == 255 || end - x >= 8;
        // A ramp goes on over grey values until white, black or a stretch of eight or more
        // alike: a smoothly scaled ramp repeats values in twos and threes, and cutting it there
        // would leave runs too short to blend four pixels at a time.
        if (!uniform)
            end = rampEnd(g, end, w);
        run(x, end, keep, uniform);
        x = end;
    }
}

} // namespace

namespace {

// One row of a picture and its mask worked out ahead for blending over many target rows: per
// channel the picture's share plus the rounding (pre) and the share the target keeps (keep).
struct PremixedRow {
    std::vector<quint16> pre;
    std::vector<quint16> keep;
};

void premix(PremixedRow& row, const QRgb* src, const uchar* g, int count)
{
    const auto channels = static_cast<std::size_t>(count) * 4;
    row.pre.resize(channels);
    row.keep.resize(channels);
    for (int x = 0; x < count; ++x) {
        const quint32 keep = g[x];
        for (int c = 0; c < 4; ++c) {
            const auto i = static_cast<std::size_t>(x) * 4 + static_cast<std::size_t>(c);
            row.pre[i] = static_cast<quint16>(((src[x] >> (8 * c)) & 0xFFu) * (255u - keep) + 0x80u);
            row.keep[i] = static_cast<quint16>(keep);
        }
    }
}

// dst = the premixed row over dst: the same rounding as mixChannels, for every cover alike (a
// cover of 0 leaves dst, one of 255 gives the picture), all made opaque.
void blendPremixed(QRgb* dst, const PremixedRow& row, int count)
{
    const quint16* pre = row.pre.data();
    const quint16* keep = row.keep.data();
    int x = wide ? wide->blendPremixed(dst, pre, keep, count) : 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto mix = [&](__m128i d, int at) {
        __m128i t = _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pre + at)),
                                  _mm_mullo_epi16(d, _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + at))));
        t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
        return _mm_srli_epi16(t, 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i lo = mix(_mm_unpacklo_epi8(d, zero), 4 * x);
        const __m128i hi = mix(_mm_unpackhi_epi8(d, zero), 4 * x + 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; x < count; ++x) {
        QRgb out = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            const int i = 4 * x + c;
            quint32 t = pre[i] + ((dst[x] >> (8 * c)) & 0xFFu) * keep[i];
            t = (t + (t >> 8)) >> 8;
            out |= (t & 0xFFu) << (8 * c);
        }
        dst[x] = out;
    }
}

} // namespace

void drawThroughMask(QImage& target, const QImage& picture, const QImage& mask)
{
    if (picture.isNull() || mask.isNull())
        return;
    const int w = std::min({target.width(), picture.width(), mask.width()});
    // From this row on every target row reads the picture's last row and the mask's: that side
    // of the blend is worked out once for all of them.
    const int repeated = std::max(picture.height(), mask.height()) - 1;
    static PremixedRow premixed;
    if (target.height() - repeated > 1)
        premix(premixed, reinterpret_cast<const QRgb*>(picture.constScanLine(picture.height() - 1)),
               mask.constScanLine(mask.height() - 1), w);
    for (int y = 0; y < target.height(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
        if (y >= repeated && target.height() - repeated > 1) {
            blendPremixed(dst, premixed, w);
            continue;
        }
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(std::min(y, picture.height() - 1)));
        const uchar* g = mask.constScanLine(std::min(y, mask.height() - 1));
        // Runs left alone (white), copied (black), blended with one cover (a uniform grey), or
        // blended pixel by pixel (a ramp).
        forEachMaskRun(g, w, [&](int x, int end, uchar keep, bool uniform) {
            if (keep == 0)
                std::copy(src + x, src + end, dst + x);
            else if (keep == 255)
                ; // left alone
            else if (uniform)
                blendRun(dst + x, dst + x, src + x, end - x, 255u - keep);
            else
                blendVarying(dst + x, dst + x, src + x, g + x, end - x);
        });
    }
}

namespace {

// dst = src made fully opaque, over `count` pixels.
void makeOpaque(QRgb* dst, const QRgb* src, int count)
{
    int x = wide ? wide->makeOpaque(dst, src, count) : 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), opaque));
#endif
    for (; x < count; ++x)
        dst[x] = src[x] | 0xFF000000u;
}

} // namespace

void mixThroughMask(QImage& target, const QImage& under, const QImage& over, int rowOffset, const QImage& mask)
{
    const int w = std::min({target.width(), under.width(), over.width(), mask.width()});
    const int h = std::min(target.height(), mask.height());
    for (int y = 0; y < h; ++y) {
        const int from = y + rowOffset;
        if (from < 0 || from >= under.height() || from >= over.height())
            continue;
        auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* u = reinterpret_cast<const QRgb*>(under.constScanLine(from));
        const auto* o = reinterpret_cast<const QRgb*>(over.constScanLine(from));
        const uchar* g = mask.constScanLine(y);
        forEachMaskRun(g, w, [&](int x, int end, uchar keep, bool uniform) {
            if (keep == 0 || keep == 255)
                makeOpaque(dst + x, keep == 0 ? o + x : u + x, end - x);
            else if (uniform)
                blendRun(dst + x, u + x, o + x, end - x, 255u - keep);
            else
                blendVarying(dst + x, u + x, o + x, g + x, end - x);
        });
    }
}

double validRatio(double dpr) { return std::isfinite(dpr) && dpr > 0 ? dpr : 1.0; }

QSize deviceSize(QSize size, double dpr)
{
    dpr = validRatio(dpr);
    if (dpr == 1.0)
        return size;
    return QSize(static_cast<int>(std::lround(size.width() * dpr)), static_cast<int>(std::lround(size.height() * dpr)));
}

QImage& scratchPicture(int use, QSize size, QImage::Format format, double dpr)
{
    static std::map<int, QImage> pictures;
    QImage& picture = pictures[use];
    const QSize device = deviceSize(size, dpr);
    if (picture.size() != device || picture.format() != format)
        picture = QImage(device, format);
    picture.setDevicePixelRatio(validRatio(dpr));
    return picture;
}

namespace {

QImage& outputPicture(OutputPool* pool, QImage& own, QSize size)
{
    const auto format = QImage::Format_ARGB32_Premultiplied;
    if (pool) {
        for (QImage& p : pool->pictures) {
            if (!p.isNull() && p.size() == size && p.format() == format && p.isDetached())
                return p;
        }
        for (QImage& p : pool->pictures) {
            if (p.isNull() || p.isDetached() || p.size() != size) {
                p = QImage(size, format);
                return p;
            }
        }
    }
    own = QImage(size, format);
    return own;
}

QImage& outputPicture(OutputPool* pool, QImage& own, QSize size, double dpr)
{
    QImage& out = outputPicture(pool, own, size);
    out.setDevicePixelRatio(dpr);
    return out;
}

} // namespace

const WideKernels* wideKernels() { return wide; }

void useWideKernels(bool use) { wide = use ? availableWide : nullptr; }

bool opaqueRow(const QImage& picture, int y)
{
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int count = picture.width();
    QRgb all = 0xFF000000u;
    int x = wide ? wide->andRow(row, count, &all) : 0;
#if defined(__SSE2__)
    __m128i every = _mm_set1_epi32(-1);
    for (; x + 4 <= count; x += 4)
        every = _mm_and_si128(every, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
    alignas(16) QRgb lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), every);
    all &= lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    for (; x < count; ++x)
        all &= row[x];
    return (all & 0xFF000000u) == 0xFF000000u;
}

QImage& pooledPicture(OutputPool& pool, QSize size, double dpr)
{
    static QImage none;
    dpr = validRatio(dpr);
    return outputPicture(&pool, none, deviceSize(size, dpr), dpr);
}

namespace {

// The stretches of a mask that are not black: the pixels it leaves less than opaque.
struct MaskSpan {
    int y, x0, x1;
};

// A mask in grey levels and the stretches of it that are not black.
struct KnownMask {
    qint64 key = 0;
    QImage grey;
    std::vector<MaskSpan> spans;
};

const KnownMask& known(const QImage& mask)
{
    // The frame's mask stays the same from pass to pass: its few grey corners are found once.
    static std::vector<KnownMask> masks;
    for (const KnownMask& m : masks) {
        if (m.key == mask.cacheKey())
            return m;
    }
    if (masks.size() >= 4)
        masks.erase(masks.begin());
    KnownMask m{mask.cacheKey(),
                mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8),
                {}};
    const int w = m.grey.width();
    for (int y = 0; y < m.grey.height(); ++y) {
        const uchar* g = m.grey.constScanLine(y);
        int x = 0;
        while (x < w) {
            while (x + 8 <= w && qFromUnaligned<quint64>(g + x) == 0)
                x += 8;
            while (x < w && g[x] == 0)
                ++x;
            if (x == w)
                break;
            const int start = x;
            while (x < w && g[x] != 0)
                ++x;
            m.spans.push_back({y, start, x});
        }
    }
    masks.push_back(std::move(m));
    return masks.back();
}

} // namespace

void maskInPlace(QImage& picture, const QImage& mask, QPoint at)
{
    if (picture.isNull() || mask.isNull())
        return;
    const KnownMask& m = known(mask);
    for (const MaskSpan& s : m.spans) {
        const int y = s.y + at.y();
        const int x0 = std::max(s.x0 + at.x(), 0);
        const int x1 = std::min(s.x1 + at.x(), picture.width());
        if (y < 0 || y >= picture.height() || x0 >= x1)
            continue;
        auto* px = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const uchar* g = m.grey.constScanLine(s.y) - at.x();
        for (int x = x0; x < x1; ++x)
            px[x] = withOpacity(px[x], 255u - g[x]);
    }
}

QImage applyMask(const QImage& picture, const QImage& mask, OutputPool* pool)
{
    QImage own;
    QImage& out = outputPicture(pool, own, picture.size(), picture.devicePixelRatio());
    if (out.isNull())
        return out;
    const int width = picture.width();
    const int mw = std::min(width, mask.width());
    const int mh = std::min(picture.height(), mask.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const uchar* g = y < mh ? mask.constScanLine(y) : nullptr;
        const int masked = g ? mw : 0;
        for (int x = 0; x < masked;) {
            if (g[x] == 0) { // opaque: the colour as it is
                int end = x + 1;
                while (end + 8 <= masked && qFromUnaligned<quint64>(g + end) == 0)
                    end += 8;
                while (end < masked && g[end] == 0)
                    ++end;
                makeOpaque(dst + x, src + x, end - x);
                x = end;
                continue;
            }
            dst[x] = withOpacity(src[x], 255u - g[x]);
            ++x;
        }
        makeOpaque(dst + masked, src + masked, width - masked);
    }
    return out;
}

namespace {

// What we know of a picture we recolour: its serial number after our last change, the colour
// we gave it, and a generation that changes whenever the picture was changed by anyone else (so
// its shape may have changed too).
struct Lineage {
    qint64 key = 0;
    quint64 generation = 0;
    QRgb colour = 0;
    bool coloured = false;
};

std::map<const QImage*, Lineage>& lineages()
{
    static std::map<const QImage*, Lineage> known;
    return known;
}

Lineage& lineageOf(const QImage& picture)
{
    Lineage& l = lineages()[&picture];
    if (l.key != picture.cacheKey()) {
        l.key = picture.cacheKey();
        ++l.generation;
        l.coloured = false;
    }
    return l;
}

// Half the size, each pixel the rounded mean of the (up to four) pixels it covers.
QImage halved(const QImage& source)
{
    const int w = (source.width() + 1) / 2;
    const int h = (source.height() + 1) / 2;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const auto* r0 = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y));
        const auto* r1 = reinterpret_cast<const QRgb*>(source.constScanLine(std::min(2 * y + 1, source.height() - 1)));
        const int rows = 2 * y + 1 < source.height() ? 2 : 1;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int x1 = std::min(2 * x + 1, source.width() - 1);
            const int count = rows * (x1 > 2 * x ? 2 : 1);
            quint32 sum[4] = {0, 0, 0, 0};
            auto add = [&](QRgb c) {
                sum[0] += qAlpha(c);
                sum[1] += qRed(c);
                sum[2] += qGreen(c);
                sum[3] += qBlue(c);
            };
            add(r0[2 * x]);
            if (x1 > 2 * x)
                add(r0[x1]);
            if (rows == 2) {
                add(r1[2 * x]);
                if (x1 > 2 * x)
                    add(r1[x1]);
            }
            auto mean = [&](quint32 v) {
                return static_cast<int>((v + static_cast<quint32>(count) / 2) / static_cast<quint32>(count));
            };
            dst[x] = qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), mean(sum[0]));
        }
    }
    return out;
}

// Successive halvings of a silhouette in one colour, built as far as they are asked for.
struct Reductions {
    quint64 generation = 0;
    std::vector<QImage> levels;
};

} // namespace

quint64 shapeGeneration(const QImage& picture) { return lineageOf(picture).generation; }

void recolour(QImage& picture, QRgb colour)
{
    if (picture.isNull())
        return;
    Lineage& before = lineageOf(picture);
    if (before.coloured && before.colour == colour)
        return;

    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    std::array<QRgb, 256> byAlpha{};
    for (int a = 0; a < 256; ++a)
        byAlpha[static_cast<std::size_t>(a)] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), a));
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            px[x] = byAlpha[qAlpha(px[x])];
    }
    // Our own change: the shape is the same, only the serial number moved on.
    Lineage& after = lineages()[&picture];
    after.key = picture.cacheKey();
    after.colour = colour;
    after.coloured = true;
}

void drawInBands(QPainter& painter, const QRectF& area, int deviceRows, const std::function<void()>& draw)
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const int bandRows = std::max(1, static_cast<int>(std::floor(deviceRows / dpr)));
    const int top = static_cast<int>(std::floor(area.top()));
    const int bottom = static_cast<int>(std::ceil(area.bottom()));
    if (bottom - top <= bandRows) {
        draw();
        return;
    }
    const int left = static_cast<int>(std::floor(area.left())) - 1;
    const int width = static_cast<int>(std::ceil(area.right())) - left + 1;
    const bool clipped = painter.hasClipping();
    for (int y = top; y < bottom; y += bandRows) {
        painter.save();
        painter.setClipRect(QRect(left, y, width, std::min(bandRows, bottom - y)),
                            clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        draw();
        painter.restore();
    }
}

namespace {

void drawPart(QPainter& painter, const QRect& target, const QImage& picture, const QRectF& from)
{
    painter.drawImage(target, picture, from);
}

void drawPart(QPainter& painter, const QRect& target, const QPixmap& picture, const QRectF& from)
{
    painter.drawPixmap(target, picture, from);
}

template <typename Picture>
void copyPictureInBands(QPainter& painter, const QRect& target, const Picture& picture, const QRectF& from,
                        int deviceRows)
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const int bandRows = std::max(1, static_cast<int>(std::floor(deviceRows / dpr)));
    if (target.height() <= bandRows || dpr != std::floor(dpr)) {
        drawInBands(painter, target, deviceRows, [&] { drawPart(painter, target, picture, from); });
        return;
    }
    for (int y = 0; y < target.height(); y += bandRows) {
        const int rows = std::min(bandRows, target.height() - y);
        drawPart(painter, QRect(target.x(), target.y() + y, target.width(), rows), picture,
                 QRectF(from.x(), from.y() + y * dpr, from.width(), rows * dpr));
    }
}

} // namespace

void copyInBands(QPainter& painter, const QRect& target, const QImage& picture, const QRectF& from, int deviceRows)
{
    copyPictureInBands(painter, target, picture, from, deviceRows);
}

void copyInBands(QPainter& painter, const QRect& target, const QPixmap& picture, const QRectF& from, int deviceRows)
{
    copyPictureInBands(painter, target, picture, from, deviceRows);
}

void drawInterpolated(QPainter& painter, const QRectF& target, const QImage& source)
{
    if (source.isNull() || !painter.device() || !(target.width() > 0) || !(target.height() > 0) ||
        !std::isfinite(target.x() + target.y() + target.width() + target.height()))
        return;
    const double dpr = painter.device()->devicePixelRatio();
    const QRectF device(0, 0, painter.device()->width() / dpr, painter.device()->height() / dpr);
    const QRectF visible = target.intersected(device);
    if (visible.isEmpty())
        return;
    // The visible part only, read from the matching part of the source: the same mapping as
    // drawing the whole target and letting the device cut it.
    const double sx = source.width() / target.width();
    const double sy = source.height() / target.height();
    const QRectF from((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy, visible.width() * sx,
                      visible.height() * sy);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawInBands(painter, visible, kImageBandRows, [&] { painter.drawImage(visible, source, from); });
    painter.restore();
}

void drawSilhouette(QPainter& painter, const QRectF& target, QImage& figure, QRgb colour)
{
    recolour(figure, colour);
    if (figure.isNull() || !(target.width() > 0) || !(target.height() > 0) ||
        !std::isfinite(target.x() + target.y() + target.width() + target.height()) || !painter.device())
        return;
    const double dpr = painter.device()->devicePixelRatio();
    if (!target.intersects(QRectF(0, 0, painter.device()->width() / dpr, painter.device()->height() / dpr)))
        return;
    // The halvings stop at the size the figure takes in device pixels.
    const double deviceWidth = target.width() * dpr;
    const double deviceHeight = target.height() * dpr;

    // Reduce by halves down to the smallest picture still at least as large as the target, then
    // interpolate: every reduction averages the pixels it covers, so thin parts of the figure
    // neither vanish nor flicker as the figure shrinks.
    static std::map<std::pair<const QImage*, QRgb>, Reductions> reductions;
    Reductions& r = reductions[{&figure, colour}];
    const quint64 generation = lineages()[&figure].generation;
    if (r.generation != generation) {
        r.generation = generation;
        r.levels.clear();
    }
    const QImage* source = &figure;
    for (std::size_t level = 0;; ++level) {
        if ((source->width() + 1) / 2 < deviceWidth || (source->height() + 1) / 2 < deviceHeight ||
            source->width() < 2 || source->height() < 2)
            break;
        if (r.levels.size() <= level)
            r.levels.push_back(halved(*source));
        source = &r.levels[level];
    }
    drawInterpolated(painter, target, *source);
}

const QImage& scaledCached(ScaledSlot& slot, const QImage& source, QSize size, double dpr)
{
    dpr = validRatio(dpr);
    if (slot.key != source.cacheKey() || slot.size != size || slot.dpr != dpr || slot.scaled.isNull()) {
        slot.key = source.cacheKey();
        slot.size = size;
        slot.dpr = dpr;
        const QSize device = deviceSize(size, dpr);
        slot.scaled =
            device == source.size() ? source : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (source.format() == QImage::Format_Grayscale8 && slot.scaled.format() != source.format())
            slot.scaled.convertTo(QImage::Format_Grayscale8);
        slot.scaled.setDevicePixelRatio(dpr);
    }
    return slot.scaled;
}

} // namespace tavlor::pictures
