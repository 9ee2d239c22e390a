#include "Assets.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "PictureMask.h"
#include "PictureOps.h"
#include "SceneStages.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <cmath>
#include <cstdint>

namespace tavlor::scene {
namespace {

constexpr QRgb kTickColour = 0xFFFFFFFFu;
constexpr int kShortTick = 10;
constexpr int kLabelPoints = 12;

pictures::ScaledSlot rulerSlot;

// Writes the ruler's labels. Labels made of digits only (every label up to ten million) are
// gathered into one glyph run with the font's own glyphs and advances, which draws the same
// pixels as drawing each text on its own at a fraction of the cost; any other text is drawn as
// text.
class LabelWriter {
public:
    explicit LabelWriter(QPainter& painter) : m_painter(painter), m_font(pictures::helvetica(kLabelPoints)),
        m_metrics(m_font), m_raw(QRawFont::fromFont(m_font))
    {
        const QList<quint32> glyphs = m_raw.glyphIndexesForString(QStringLiteral("0123456789"));
        const QList<QPointF> advances = m_raw.advancesForGlyphIndexes(glyphs);
        m_digits = m_raw.isValid() && glyphs.size() == 10 && advances.size() == 10;
        for (int d = 0; m_digits && d < 10; ++d) {
            m_digits = glyphs[d] != 0;
            m_glyph[static_cast<std::size_t>(d)] = glyphs[d];
            m_advance[static_cast<std::size_t>(d)] = advances[d].x();
        }
        m_painter.setFont(m_font);
        m_painter.setPen(QColor::fromRgba(kTickColour));
    }

    ~LabelWriter() { flush(); }
    LabelWriter(const LabelWriter&) = delete;
    LabelWriter& operator=(const LabelWriter&) = delete;

    // The label centred on x, its baseline at `baseline`; nothing when it lies wholly outside a
    // picture `width` pixels wide.
    void write(const QString& text, double x, int baseline, int width)
    {
        const bool digitsOnly = m_digits && isDigits(text);
        double w = 0;
        if (digitsOnly) {
            for (QChar ch : text)
                w += m_advance[ch.unicode() - u'0'];
        } else {
            w = m_metrics.horizontalAdvance(text);
        }
        const int left = wholePart(x - w / 2);
        if (left >= width || left + w <= 0)
            return;
        if (!digitsOnly) {
            flush(); // keep the order in which the labels were written
            m_painter.drawText(QPointF(left, baseline), text);
            return;
        }
        double pen = left;
        for (QChar ch : text) {
            const auto d = static_cast<std::size_t>(ch.unicode() - u'0');
            m_glyphs.push_back(m_glyph[d]);
            m_positions.push_back(QPointF(pen, baseline));
            pen += m_advance[d];
        }
    }

private:
    static bool isDigits(const QString& text)
    {
        for (QChar ch : text)
            if (ch < u'0' || ch > u'9')
                return false;
        return !text.isEmpty();
    }

    void flush()
    {
        if (m_glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_raw);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
        m_glyphs.clear();
        m_positions.clear();
    }

    QPainter& m_painter;
    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    bool m_digits = false;
    std::array<quint32, 10> m_glyph{};
    std::array<double, 10> m_advance{};
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};

void drawTick(QImage& ruler, int x, int length)
{
    if (x < 0 || x >= ruler.width())
        return;
    const int last = std::min(length, ruler.height() - 1);
    for (int y = 0; y <= last; ++y)
        reinterpret_cast<QRgb*>(ruler.scanLine(y))[x] = kTickColour;
}

} // namespace

std::optional<QImage> buildRuler(QSize size, int sceneHeight, const PassContext& c)
{
    const EngineModule& e = Module_engines;
    QImage& ruler = pictures::scratchPicture(pictures::RulerWork, size, QImage::Format_ARGB32_Premultiplied);
    if (ruler.isNull())
        return std::nullopt;
    ruler.fill(0xFFFFFFFFu);
    const int width = size.width();

    if (const QImage* background = regle())
        QPainter(&ruler).drawImage(0, 0, pictures::scaledCached(rulerSlot, *background, size));

    // Ten ticks per metre, a labelled long one at each metre; beyond 20 m one tick per metre, a
    // labelled long one every 10 m and a long one at each 5 m between.
    const int step = e.gDistance > 20 ? 10 : 1;
    const double perTick = c.g.s / (10.0 / step);
    const int longTick = wholePart(size.height() * 0.3);
    const int baseline = wholePart(size.height() * 0.8 - 10);
    auto column = [&](std::int64_t n) { return wholePart(static_cast<double>(n) * perTick); };

    {
        QPainter painter(&ruler);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        LabelWriter labels(painter);

        // Tick n lies at column int(n * perTick) from the camera; the ticks run until the first
        // one at or beyond the picture's width. Far away many ticks share a pixel column: each
        // column is drawn once, with its longest tick and its first label, which gives the same
        // pixels as drawing every tick (white over white). Only where several labels share one
        // column, a pile the eye cannot read, is the first of them the only one drawn.
        std::int64_t n = 0;
        int x = 0;
        while (x < width && perTick > 0) {
            x = column(n);
            std::int64_t last = n; // the last tick in column x
            if (x < width) {
                last = std::max<std::int64_t>(n, static_cast<std::int64_t>(std::floor((x + 1) / perTick)));
                while (last > n && column(last) > x)
                    --last;
                while (column(last + 1) <= x)
                    ++last;
            }
            const std::int64_t labelled = (n + 9) / 10 * 10;  // first tick of a group of ten
            const std::int64_t middle = (n + 4) / 10 * 10 + 5; // first tick at a 5 m mark
            const bool isLong = labelled <= last || (step == 10 && middle <= last);
            drawTick(ruler, e.gMarge + x, isLong ? longTick : kShortTick);
            if (labelled <= last)
                labels.write(plainText(static_cast<double>(labelled) / 10 * step), e.gMarge + x, baseline, width);
            n = last + 1;
        }
    }

    // The lower part of the frame pictures, under the scene's.
    QImage& mask = pictures::scratchPicture(pictures::RulerMask, size, QImage::Format_Grayscale8);
    mask.fill(0u);
    if (const QImage* frameMask = background_grey_screen_mask())
        pictures::copyIntoMask(mask, *frameMask, QPoint(0, -sceneHeight));
    if (const QImage* frame = background_grey_screen())
        QPainter(&ruler).drawImage(0, -sceneHeight, *frame);
    static pictures::OutputPool rulers;
    return pictures::applyMask(ruler, mask, &rulers);
}

} // namespace tavlor::scene
