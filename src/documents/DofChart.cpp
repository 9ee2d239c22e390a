// SPDX-License-Identifier: GPL-3.0-or-later
#include "DofChart.h"

#include "ConfigurationPage.h"
#include "DistanceUnits.h"
#include "Formatting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace tavlor {
namespace {

// The y axis reaches below the nearest focus (a near limit lies in front of it) and beyond the
// farthest; above it a band holds what is farther still, up to infinity.
constexpr double kYLowest = 0.2;
constexpr double kYHighest = 100;
constexpr double kInfinityBand = 30;

const QColor kCurveColours[] = {QColor(0x1f, 0x5f, 0xb4), QColor(0x2e, 0x9a, 0x4a), QColor(0xb0, 0x5a, 0x1e)};
const QColor kFocusColour(0xe0, 0x70, 0x00);
const QColor kGridColour(0xcc, 0xcc, 0xcc);
const QColor kZoneColour(0xde, 0xe7, 0xf4);

struct Plot {
    QRectF r; // the plotting area; its top kInfinityBand pixels are the band for "beyond"

    double x(double metres) const
    {
        return r.left() + r.width() * std::log(metres / kChartNearest) / std::log(kChartFarthest / kChartNearest);
    }
    double top() const { return r.top() + kInfinityBand; }
    // A distance on the y axis; infinity and everything beyond the axis sit on the band's line.
    double y(double metres) const
    {
        if (metres < 0 || metres > kYHighest)
            return r.top() + kInfinityBand / 2;
        const double v = std::max(metres, kYLowest);
        return r.bottom() - (r.bottom() - top()) * std::log(v / kYLowest) / std::log(kYHighest / kYLowest);
    }
};

Plot plotIn(const QRectF& area) { return {area.adjusted(70, 58, -20, -46)}; }

// Tick values in the unit in force, turned into metres.
std::vector<double> ticks(double lowest, double highest)
{
    static const double metric[] = {0.2, 0.5, 1, 2, 5, 10, 20, 50, 100};
    static const double feet[] = {1, 2, 5, 10, 20, 50, 100, 200, 300};
    std::vector<double> out;
    for (double t : distancesInFeet() ? feet : metric) {
        const double m = fromShownUnit(t);
        if (m >= lowest * 0.999 && m <= highest * 1.001)
            out.push_back(m);
    }
    return out;
}

QString tickLabel(double metres)
{
    const QString unit = distancesInFeet() ? QStringLiteral(" ft") : QStringLiteral(" m");
    return plainText(std::round(toShownUnit(metres) * 10) / 10) + unit;
}

QFont chartFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::Helvetica);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The aperture in force as the box shows it; the ones closed down from it to a tenth.
QString apertureName(double n, bool inForce = true)
{
    return QStringLiteral("f/") + (inForce ? plainText(n) : formatString(n, QStringLiteral("#.#")));
}

// A label on a white ground, so that no line of the chart runs through it.
void drawLabel(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    const QRectF used = painter.boundingRect(box, flags, text).adjusted(-3, 0, 3, 0);
    painter.fillRect(used, Qt::white);
    painter.drawText(box, flags, text);
}

} // namespace

ChartModel chartModel(const LensState& lens, bool oneStopDown, bool twoStopsDown, int samples)
{
    ChartModel m;
    //: The chart's heading: camera, focal length, aperture and circle of confusion.
    m.heading = QCoreApplication::translate("DofChart", "%1, %2 mm, %3, CoC %4mm")
                    .arg(lens.camera)
                    .arg(lens.focal)
                    .arg(apertureName(lens.aperture), plainText(lens.coc));
    m.focus = lens.focus;
    const std::vector<double> focus = chartFocusDistances(samples);
    m.curves.push_back(chartCurve(lens.focal, lens.aperture, lens.coc, focus));
    if (oneStopDown)
        m.curves.push_back(chartCurve(lens.focal, stopsDown(lens.aperture, 1), lens.coc, focus));
    if (twoStopsDown)
        m.curves.push_back(chartCurve(lens.focal, stopsDown(lens.aperture, 2), lens.coc, focus));
    return m;
}

QString hyperfocalLabel(double hyperfocal)
{
    //: The mark of the hyperfocal distance on the chart; %1 is the distance.
    return QCoreApplication::translate("DofChart", "Hyperfocal %1").arg(distanceText(hyperfocal));
}

QString chartReadout(const ChartModel& model, double focus)
{
    if (model.curves.empty())
        return QString();
    const double H = model.curves.front().hyperfocal;
    const double far = farLimit(H, focus);
    //: The chart's readout at its cursor, shown and spoken: the focus distance, then the near and
    //: far limits of sharpness.
    return QCoreApplication::translate("DofChart", "Focus %1: near %2, far %3")
        .arg(distanceText(focus), distanceText(nearLimit(H, focus)), far < 0 ? kInfinitySign : distanceText(far));
}

double chartFocusAt(const QRectF& area, double x)
{
    const Plot p = plotIn(area);
    const double t = std::clamp((x - p.r.left()) / p.r.width(), 0.0, 1.0);
    return kChartNearest * std::exp(t * std::log(kChartFarthest / kChartNearest));
}

void paintDofChart(QPainter& painter, const QRectF& area, const ChartModel& model, std::optional<double> cursor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const Plot p = plotIn(area);

    // Heading and legend.
    painter.setPen(Qt::black);
    painter.setFont(chartFont(15, true));
    painter.drawText(QRectF(area.left() + 10, area.top() + 6, area.width() - 20, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     model.heading);
    painter.setFont(chartFont(12));
    double legendX = area.left() + 10;
    const char* const stopNames[] = {"", QT_TRANSLATE_NOOP("DofChart", " (1 stop down)"),
                                     QT_TRANSLATE_NOOP("DofChart", " (2 stops down)")};
    for (std::size_t i = 0; i < model.curves.size() && i < 3; ++i) {
        painter.setPen(QPen(kCurveColours[i], 2.5));
        painter.drawLine(QPointF(legendX, area.top() + 37), QPointF(legendX + 22, area.top() + 37));
        painter.setPen(Qt::black);
        const QString text = apertureName(model.curves[i].aperture, i == 0) +
                             (i == 0 ? QString() : QCoreApplication::translate("DofChart", stopNames[i]));
        const QRectF where(legendX + 28, area.top() + 29, 200, 16);
        QRectF used;
        painter.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, text, &used);
        legendX = used.right() + 24;
    }

    // The band of distances beyond the axis, up to infinity.
    painter.fillRect(QRectF(p.r.left(), p.r.top(), p.r.width(), kInfinityBand), QColor(0xf3, 0xf3, 0xf3));
    painter.save();
    painter.setClipRect(
        QRectF(p.r.left(), p.top() - kInfinityBand / 2, p.r.width(), p.r.bottom() - p.top() + kInfinityBand / 2));
    // The zone in focus for the aperture in force, under the grid. Its colour is the curve's
    // blended with white beforehand: some SVG viewers ignore a fill's opacity.
    if (!model.curves.empty()) {
        const auto& s = model.curves.front().samples;
        QPolygonF zone;
        for (const ChartSample& c : s)
            zone << QPointF(p.x(c.focus), p.y(c.near));
        for (auto it = s.rbegin(); it != s.rend(); ++it)
            zone << QPointF(p.x(it->focus), p.y(it->far));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kZoneColour);
        painter.drawPolygon(zone);
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();

    // Grid, axes and their figures.
    painter.setFont(chartFont(11));
    for (double t : ticks(kChartNearest, kChartFarthest)) {
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(p.x(t), p.top()), QPointF(p.x(t), p.r.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(p.x(t) - 40, p.r.bottom() + 4, 80, 16), Qt::AlignHCenter | Qt::AlignTop, tickLabel(t));
    }
    for (double t : ticks(kYLowest, kYHighest)) {
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(p.r.left(), p.y(t)), QPointF(p.r.right(), p.y(t)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), p.y(t) - 8, p.r.left() - area.left() - 6, 16),
                         Qt::AlignRight | Qt::AlignVCenter, tickLabel(t));
    }
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawLine(QPointF(p.r.left(), p.top()), QPointF(p.r.right(), p.top()));
    painter.setPen(Qt::black);
    painter.setFont(chartFont(15));
    painter.drawText(QRectF(area.left(), p.y(-1) - 9, p.r.left() - area.left() - 6, 18),
                     Qt::AlignRight | Qt::AlignVCenter, kInfinitySign);
    painter.setFont(chartFont(12));
    painter.drawText(QRectF(p.r.left(), p.r.bottom() + 22, p.r.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("DofChart", "Focus distance"));
    painter.save();
    painter.translate(area.left() + 12, p.r.center().y());
    painter.rotate(-90);
    //: The chart's vertical axis: the near and far limits of sharpness.
    painter.drawText(QRectF(-120, -8, 240, 16), Qt::AlignCenter,
                     QCoreApplication::translate("DofChart", "Near and far limits"));
    painter.restore();
    painter.drawRect(p.r);

    painter.setClipRect(p.r.adjusted(-3, -3, 3, 3));
    // The focus line: where near and far meet the subject.
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawLine(QPointF(p.x(kChartNearest), p.y(kChartNearest)),
                     QPointF(p.x(kChartFarthest), p.y(kChartFarthest)));

    // Every aperture's two curves.
    for (std::size_t i = model.curves.size(); i-- > 0;) {
        QPainterPath near, far;
        const auto& s = model.curves[i].samples;
        for (std::size_t k = 0; k < s.size(); ++k) {
            const QPointF n(p.x(s[k].focus), p.y(s[k].near));
            const QPointF f(p.x(s[k].focus), p.y(s[k].far));
            if (k == 0) {
                near.moveTo(n);
                far.moveTo(f);
            } else {
                near.lineTo(n);
                far.lineTo(f);
            }
        }
        painter.setPen(QPen(kCurveColours[std::min<std::size_t>(i, 2)], i == 0 ? 2.5 : 1.8,
                            i == 0 ? Qt::SolidLine : Qt::DashLine));
        painter.drawPath(near);
        painter.drawPath(far);
    }
    painter.setClipping(false);

    // The main window's focus distance and its limits.
    if (!model.curves.empty() && model.focus >= kChartNearest && model.focus <= kChartFarthest) {
        const double H = model.curves.front().hyperfocal;
        const double x = p.x(model.focus);
        painter.setPen(QPen(kFocusColour, 2));
        painter.drawLine(QPointF(x, p.r.top()), QPointF(x, p.r.bottom()));
        painter.setBrush(kFocusColour);
        painter.drawEllipse(QPointF(x, p.y(nearLimit(H, model.focus))), 4, 4);
        painter.drawEllipse(QPointF(x, p.y(farLimit(H, model.focus))), 4, 4);
        painter.setBrush(Qt::NoBrush);
    }

    // The hyperfocal distance of the aperture in force, marked and named.
    if (!model.curves.empty()) {
        const double H = model.curves.front().hyperfocal;
        painter.setFont(chartFont(12, true));
        painter.setPen(kCurveColours[0]);
        const QString label = hyperfocalLabel(H);
        if (H >= kChartNearest && H <= kChartFarthest) {
            const double x = p.x(H);
            painter.setPen(QPen(kCurveColours[0], 1.2, Qt::DotLine));
            painter.drawLine(QPointF(x, p.r.top()), QPointF(x, p.r.bottom()));
            painter.setPen(kCurveColours[0]);
            const bool right = x < p.r.center().x();
            drawLabel(painter, QRectF(right ? x + 6 : x - 206, p.r.top() + kInfinityBand + 3, 200, 16),
                      (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, label);
        } else {
            const QString arrow =
                H > kChartFarthest ? label + QStringLiteral(" \u2192") : QStringLiteral("\u2190 ") + label;
            drawLabel(painter, QRectF(p.r.left() + 6, p.r.top() + kInfinityBand + 3, p.r.width() - 12, 16),
                      (H > kChartFarthest ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, arrow);
        }
    }

    // A cursor and its values.
    if (cursor && !model.curves.empty()) {
        const double x = p.x(*cursor);
        painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
        painter.drawLine(QPointF(x, p.r.top()), QPointF(x, p.r.bottom()));
        painter.setFont(chartFont(12));
        const QString text = chartReadout(model, *cursor);
        const QRectF box(p.r.left() + 8, p.r.bottom() - 26, QFontMetricsF(painter.font()).horizontalAdvance(text) + 12,
                         20);
        painter.fillRect(box, QColor(255, 255, 255, 230));
        painter.setPen(Qt::black);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}

QByteArray chartPng(const ChartModel& model, QSize size, double devicePixelRatio)
{
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    {
        QPainter painter(&image);
        paintDofChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), model);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray chartSvg(const ChartModel& model, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(model.heading);
    svg.setDescription(QCoreApplication::translate("DofChart", "Depth-of-field chart"));
    {
        QPainter painter(&svg);
        paintDofChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), model);
    }
    return bytes;
}

QByteArray chartPdf(const ChartModel& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(localePageLayout(true));
    pdf.setTitle(model.heading);
    pdf.setCreator(QStringLiteral("Tavlor"));
    {
        QPainter painter(&pdf);
        // Drawn in the same logical pixels as on screen, scaled to the page's width.
        const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        const QSizeF logical(1000, 1000.0 * page.height() / page.width());
        painter.scale(page.width() / logical.width(), page.width() / logical.width());
        paintDofChart(painter, QRectF(QPointF(0, 0), logical), model);
    }
    return bytes;
}

} // namespace tavlor
