// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"
#include "SceneStages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QVarLengthArray>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace tavlor::scene {
namespace {

constexpr QRgb kTickColour = 0xFFFFFFFFu;
constexpr int kShortTick = 10;
constexpr int kLabelPoints = 12;

pictures::ScaledSlot rulerSlot;
pictures::ScaledSlot frameSlot;
pictures::ScaledSlot frameMaskSlot;

// Writes the ruler's labels. Labels made of digits only (every label up to ten million) are
// gathered into glyph runs with the font's own glyphs and advances, which draws the same pixels
// as drawing each text on its own at a fraction of the cost; any other text is drawn as text.
//
// Far away the labels pile up, dozens over each pixel. White drawn over white leaves white, so
// a glyph whose every pixel is already white is left out: the picture is the same. What is
// white is read from the picture as the glyphs drawn so far left it; pixels only get whiter as
// glyphs are added, so a test against an earlier state never leaves out a glyph that shows.
// The labels' face, its raw font and its digits' glyphs, the same for every pass, and the lists
// of glyphs waiting to be drawn with the memory they have grown to: made once, not at every pass.
// A font must not outlive the application, so they live in an object the application owns.
struct LabelFace : QObject {
    QFont font = pictures::helvetica(kLabelPoints);
    QRawFont raw = QRawFont::fromFont(font);
    bool digits = false;
    std::array<quint32, 10> glyph{};
    std::array<double, 10> advance{};
    QList<quint32> pendingGlyphs;
    QList<QPointF> pendingPositions;

    LabelFace()
    {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("0123456789"));
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        digits = raw.isValid() && glyphs.size() == 10 && advances.size() == 10;
        for (int d = 0; digits && d < 10; ++d) {
            digits = glyphs[d] != 0;
            glyph[static_cast<std::size_t>(d)] = glyphs[d];
            advance[static_cast<std::size_t>(d)] = advances[d].x();
        }
    }

    static LabelFace& get()
    {
        static QPointer<LabelFace> face;
        if (!face) {
            face = new LabelFace;
            face->setParent(QCoreApplication::instance());
        }
        return *face;
    }
};

class LabelWriter {
public:
    LabelWriter(QPainter& painter, const QImage& picture, int baseline)
        : m_painter(painter), m_picture(picture), m_face(LabelFace::get()), m_metrics(m_face.font)
    {
        if (m_face.digits)
            m_kern = &kerning();
        if (m_face.digits)
            m_extent = &inkExtents(baseline);
        m_painter.setFont(m_face.font);
        m_painter.setPen(QColor::fromRgba(kTickColour));
    }

    ~LabelWriter() { flush(); }
    LabelWriter(const LabelWriter&) = delete;
    LabelWriter& operator=(const LabelWriter&) = delete;

    // A label of digits only: the whole number `value` (below ten million) centred on x, its
    // baseline at `baseline`; nothing when it lies wholly outside a picture `width` pixels wide.
    void writeNumber(std::int64_t value, double x, int baseline, int width)
    {
        if (!m_face.digits || value < 0 || value >= 10000000) {
            write(plainText(static_cast<double>(value)), x, baseline, width);
            return;
        }
        const Digits digits = digitsOf(value);
        place(digits, x, baseline, width);
        if (m_face.pendingGlyphs.size() >= kBatch)
            flush();
    }

    // The width of the label writeNumber writes for `value`.
    double numberWidth(std::int64_t value) const
    {
        if (!m_face.digits || value < 0 || value >= 10000000)
            return m_metrics.horizontalAdvance(plainText(static_cast<double>(value)));
        const Digits digits = digitsOf(value);
        return runWidth(digits);
    }

    // Any label, centred on x (as writeNumber).
    void write(const QString& text, double x, int baseline, int width)
    {
        if (m_face.digits && isDigits(text)) {
            Digits digits;
            for (QChar ch : text)
                digits.append(static_cast<std::size_t>(ch.unicode() - u'0'));
            place(digits, x, baseline, width);
            return;
        }
        const double w = m_metrics.horizontalAdvance(text);
        const int left = wholePart(x - w / 2);
        if (left >= width || left + w <= 0)
            return;
        flush(); // keep the order in which the labels were written
        m_painter.drawText(QPointF(left, baseline), text);
    }

private:
    // A label's digits in reading order.
    using Digits = QVarLengthArray<std::size_t, 16>;

    static Digits digitsOf(std::int64_t value)
    {
        Digits digits;
        do {
            digits.append(static_cast<std::size_t>(value % 10));
            value /= 10;
        } while (value > 0);
        std::reverse(digits.begin(), digits.end());
        return digits;
    }

    using Kerning = std::array<std::array<double, 10>, 10>;

    // The face kerns some pairs of digits ("11" is drawn tighter): the pair's advance as the
    // text layout gives it, less the two glyphs' own. Measured once per face: a hundred
    // layouts would cost a pass more than its labels.
    const Kerning& kerning() const
    {
        static std::map<QString, Kerning> known;
        const QString key = m_face.font.key();
        if (auto it = known.find(key); it != known.end())
            return it->second;
        Kerning kern{};
        for (std::size_t a = 0; a < 10; ++a)
            for (std::size_t b = 0; b < 10; ++b) {
                const QString pair =
                    QString(QChar(u'0' + static_cast<char16_t>(a))) + QChar(u'0' + static_cast<char16_t>(b));
                kern[a][b] = m_metrics.horizontalAdvance(pair) - m_face.advance[a] - m_face.advance[b];
            }
        return known.emplace(key, kern).first->second;
    }

    // How far the pen moves after digit a when digit b follows.
    double step(std::size_t a, std::size_t b) const { return m_face.advance[a] + (*m_kern)[a][b]; }

    double runWidth(const Digits& digits) const
    {
        double w = 0;
        for (qsizetype i = 0; i < digits.size(); ++i)
            w += i + 1 < digits.size() ? step(digits[i], digits[i + 1]) : m_face.advance[digits[i]];
        return w;
    }

    // The digits centred on x, as drawing them as text would place them; nothing when they lie
    // wholly outside a picture `width` pixels wide.
    void place(const Digits& digits, double x, int baseline, int width)
    {
        const double w = runWidth(digits);
        const int left = wholePart(x - w / 2);
        if (left >= width || left + w <= 0)
            return;
        double pen = left;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            addGlyph(digits[i], pen, baseline);
            if (i + 1 < digits.size())
                pen += step(digits[i], digits[i + 1]);
        }
    }

    // Glyphs gathered before the picture is looked at again.
    static constexpr qsizetype kBatch = 8;

    static bool isDigits(const QString& text)
    {
        for (QChar ch : text)
            if (ch < u'0' || ch > u'9')
                return false;
        return !text.isEmpty();
    }

    // Where a digit's glyph leaves any ink, in device pixels: columns from the pen's position,
    // rows of the picture. Found by drawing each digit at a range of positions within a pixel on
    // a picture like the ruler, kept for the baseline and the density.
    struct InkExtent {
        int left = 0; // columns from floor(pen x dpr)
        int right = -1;
        int top = 0; // rows
        int bottom = -1;
    };
    using InkExtents = std::array<InkExtent, 10>;

    const InkExtents& inkExtents(int baseline)
    {
        static std::map<std::pair<double, int>, InkExtents> known;
        const double dpr = m_picture.devicePixelRatio();
        const auto key = std::make_pair(dpr, baseline);
        if (auto it = known.find(key); it != known.end())
            return it->second;
        InkExtents extents;
        constexpr int kSteps = 16; // positions within a window pixel
        constexpr int kOrigin = 8; // the pen's column on the probe, window pixels
        const int probeHeight = static_cast<int>(std::ceil(m_picture.height() / dpr)) + 1; // window pixels
        QImage probe(pictures::deviceSize(QSize(40, probeHeight), dpr), QImage::Format_ARGB32_Premultiplied);
        probe.setDevicePixelRatio(dpr);
        for (std::size_t d = 0; d < 10; ++d) {
            InkExtent e{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
            for (int k = 0; k < kSteps; ++k) {
                probe.fill(0u);
                const double pen = kOrigin + static_cast<double>(k) / kSteps;
                {
                    QPainter p(&probe);
                    p.setRenderHint(QPainter::TextAntialiasing, true);
                    p.setPen(QColor::fromRgba(kTickColour));
                    QGlyphRun run;
                    run.setRawFont(m_face.raw);
                    run.setGlyphIndexes({m_face.glyph[d]});
                    run.setPositions({QPointF(pen, baseline)});
                    p.drawGlyphRun(QPointF(0, 0), run);
                }
                const int origin = static_cast<int>(std::floor(pen * dpr));
                for (int y = 0; y < probe.height(); ++y) {
                    const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
                    for (int x = 0; x < probe.width(); ++x) {
                        if (row[x] == 0)
                            continue;
                        e.left = std::min(e.left, x - origin);
                        e.right = std::max(e.right, x - origin);
                        e.top = std::min(e.top, y);
                        e.bottom = std::max(e.bottom, y);
                    }
                }
            }
            if (e.right >= e.left) {
                // One column more each side for positions between the probed ones.
                e.left -= 1;
                e.right += 1;
            } else {
                e = InkExtent{}; // no ink
            }
            extents[d] = e;
        }
        return known.emplace(key, extents).first->second;
    }

    void addGlyph(std::size_t digit, double pen, int baseline)
    {
        if (m_extent) {
            const InkExtent& e = (*m_extent)[digit];
            const int origin = static_cast<int>(std::floor(pen * m_picture.devicePixelRatio()));
            if (e.right < e.left || allWhite(origin + e.left, e.top, origin + e.right, e.bottom))
                return;
        }
        m_face.pendingGlyphs.push_back(m_face.glyph[digit]);
        m_face.pendingPositions.push_back(QPointF(pen, baseline));
    }

    // Every pixel from (x0, y0) to (x1, y1) in the picture white; false for any part outside it.
    bool allWhite(int x0, int y0, int x1, int y1) const
    {
        if (x0 < 0 || y0 < 0 || x1 >= m_picture.width() || y1 >= m_picture.height())
            return false;
        for (int y = y0; y <= y1; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y));
            for (int x = x0; x <= x1; ++x)
                if (row[x] != kTickColour)
                    return false;
        }
        return true;
    }

    void flush()
    {
        if (m_face.pendingGlyphs.isEmpty())
            return;
        {
            QGlyphRun run;
            run.setRawFont(m_face.raw);
            run.setGlyphIndexes(m_face.pendingGlyphs);
            run.setPositions(m_face.pendingPositions);
            m_painter.drawGlyphRun(QPointF(0, 0), run);
        }
        // No longer shared with the run, the lists keep their memory for the next labels.
        m_face.pendingGlyphs.clear();
        m_face.pendingPositions.clear();
    }

    QPainter& m_painter;
    const QImage& m_picture;
    LabelFace& m_face;
    QFontMetricsF m_metrics;
    const Kerning* m_kern = nullptr;
    const std::array<InkExtent, 10>* m_extent = nullptr;
};

// A tick one window pixel wide at window column x, from the top down to row `length`.
void drawTick(QImage& ruler, int x, int length, double dpr)
{
    const int first = static_cast<int>(std::floor(x * dpr));
    const int end = std::min(static_cast<int>(std::floor((x + 1) * dpr)), ruler.width());
    if (x < 0 || first >= ruler.width())
        return;
    const int rows = std::min(static_cast<int>(std::floor((length + 1) * dpr)), ruler.height());
    for (int y = 0; y < rows; ++y) {
        auto* row = reinterpret_cast<QRgb*>(ruler.scanLine(y));
        for (int c = first; c < end; ++c)
            row[c] = kTickColour;
    }
}

// Everything a ruler is drawn from, so that one drawn before can be handed out again.
struct RulerKey {
    QSize size;
    int sceneHeight = 0;
    double dpr = 0;
    double distance = 0;
    double scale = 0;
    int marge = 0;
    qint64 background = 0;
    qint64 frame = 0;
    qint64 frameMask = 0;
    DistanceUnit unit = DistanceUnit::Metres;
    bool operator==(const RulerKey&) const = default;
};

using pictures::keyOf;

// How the ruler is divided: a tick every `perTick` pixels, a labelled long tick at the first of
// each group of `group` ticks reading the group's number times `labelStep`, and, with
// `longMiddle`, an unlabelled long tick halfway through each group.
struct Graduation {
    double perTick;
    int group;
    int labelStep;
    bool longMiddle;
};

// In metres: ten ticks per metre, a labelled long one at each metre; beyond 20 m one tick per
// metre, a labelled long one every 10 m and a long one at each 5 m between. In feet: up to
// 20 ft a tick per inch and a labelled long one at each foot; beyond 20 ft one tick per foot,
// a labelled long one every 10 ft and a long one at each 5 ft between.
Graduation graduationFor(double distance, double scale)
{
    if (distancesInFeet()) {
        if (distance / kMetresPerFoot > 20)
            return {scale * kMetresPerFoot, 10, 10, true};
        return {scale * kMetresPerInch, 12, 1, false};
    }
    const int step = distance > 20 ? 10 : 1;
    return {scale / (10.0 / step), 10, step, step == 10};
}

// Ticks closer than this are thinned: just under the 3.975 pixels between tenths of a metre at
// 8 m with the layout's sizes, so that a metric ruler at 8 m or nearer keeps every tick.
constexpr double kThinnedBelow = 3.9;
// Pixels of air between two labels.
constexpr int kLabelAir = 4;

// Which ticks are drawn: every stride-th, the smallest stride that puts drawn ticks at least
// kThinnedBelow pixels apart (1 where they have room). The strides within a group divide it,
// and keep the halfway mark where that one is long (1, 2, 5 tenths of a metre; 1, 5 metres past
// 20 m; 1, 2, 3, 4, 6 inches); past a group they are 1, 2, 5, 10, 20, 50 ... groups. So the
// long ticks are the last to go.
std::int64_t tickStride(const Graduation& grad)
{
    const double perTick = grad.perTick;
    if (!(perTick > 0) || perTick >= kThinnedBelow)
        return 1;
    for (int k = 2; k < grad.group; ++k) {
        if (grad.group % k != 0 || (grad.longMiddle && (grad.group / 2) % k != 0))
            continue;
        if (k * perTick >= kThinnedBelow)
            return k;
    }
    constexpr std::int64_t kLargest = 10'000'000'000'000'000;
    const double perGroup = perTick * grad.group;
    std::int64_t groups = 1;
    while (static_cast<double>(groups) * perGroup < kThinnedBelow && groups < kLargest) {
        std::int64_t decade = 1;
        while (groups / decade >= 10)
            decade *= 10;
        const std::int64_t leading = groups / decade; // 1, 2 or 5
        groups = (leading == 1 ? 2 : leading == 2 ? 5 : 10) * decade;
    }
    return groups * grad.group;
}

} // namespace

std::optional<QImage> buildRuler(QSize size, int sceneHeight, const PassContext& c)
{
    const EngineModule& e = Module_engines;
    const double dpr = c.dpr;
    const QImage* background = regle();
    const QImage* frame = forScreen(background_grey_screen(), c.dpr);
    const QImage* frameMask = forScreen(background_grey_screen_mask(), c.dpr);

    // The ruler reads the focus distance, the scale and the margin: an aperture or focal change
    // gives the same picture again.
    static std::optional<RulerKey> lastKey;
    static QImage last;
    const RulerKey key{size,     sceneHeight,       dpr,          e.gDistance,      c.g.s,
                       e.gMarge, keyOf(background), keyOf(frame), keyOf(frameMask), distanceUnit()};
    if (lastKey == key && !last.isNull())
        return last;

    // Drawn straight into the picture handed out: one nobody holds any more.
    static pictures::OutputPool rulers;
    QImage& ruler = pictures::pooledPicture(rulers, size, dpr);
    if (ruler.isNull())
        return std::nullopt;
    // White under the ruler's picture, unless that opaque picture covers all of it anyway.
    if (!background || background->isNull() || background->hasAlphaChannel())
        ruler.fill(0xFFFFFFFFu);
    const int width = size.width();

    if (background)
        QPainter(&ruler).drawImage(0, 0, pictures::scaledCached(rulerSlot, *background, size, dpr));

    const Graduation grad = graduationFor(e.gDistance, c.g.s);
    const double perTick = grad.perTick;
    const std::int64_t group = grad.group;
    const int longTick = wholePart(size.height() * 0.3);
    const int baseline = wholePart(size.height() * 0.8 - 10);
    // Columns at or past the width only end the loop (a tick there is off the picture); capped
    // there, the column plus the margin stays in range for any scale.
    auto column = [&](std::int64_t n) { return wholePart(std::min(static_cast<double>(n) * perTick, double(width))); };

    {
        QPainter painter(&ruler);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        LabelWriter labels(painter, ruler, baseline);

        // Tick n lies at column int(n * perTick) from the camera; the ticks run until the first
        // one at or beyond the picture's width. Far away the ticks crowd together and the labels
        // pile up into a white band that tells nothing: ticks closer than the spacing at 8 m are
        // thinned to every stride-th one, and a label is drawn only where it clears the last
        // label drawn. Where they have room, every tick and every label is drawn.
        const std::int64_t stride = tickStride(grad);
        double lastLabelRight = -std::numeric_limits<double>::infinity();
        std::int64_t n = 0;
        int x = 0;
        while (x < width && perTick > 0) {
            x = column(n);
            const bool labelled = n % group == 0;
            const bool isLong = labelled || (grad.longMiddle && n % group == group / 2);
            drawTick(ruler, e.gMarge + x, isLong ? longTick : kShortTick, dpr);
            if (labelled) {
                // Every label is a whole number of the unit shown.
                const std::int64_t value = n / group * grad.labelStep;
                const double labelWidth = labels.numberWidth(value);
                const int left = wholePart(e.gMarge + x - labelWidth / 2);
                if (left >= lastLabelRight + kLabelAir) {
                    labels.writeNumber(value, e.gMarge + x, baseline, width);
                    lastLabelRight = left + labelWidth;
                }
            }
            n += stride;
        }
    }

    // The lower part of the frame pictures, under the scene's.
    const int sceneRows = pictures::deviceSize(QSize(0, sceneHeight), dpr).height();
    if (frame)
        QPainter(&ruler).drawImage(
            0, -sceneHeight, pictures::scaledCached(frameSlot, *frame, frame->deviceIndependentSize().toSize(), dpr));
    if (frameMask)
        pictures::maskInPlace(
            ruler, pictures::scaledCached(frameMaskSlot, *frameMask, frameMask->deviceIndependentSize().toSize(), dpr),
            QPoint(0, -sceneRows));
    last = ruler;
    lastKey = key;
    return last;
}

} // namespace tavlor::scene
