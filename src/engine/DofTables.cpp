// SPDX-License-Identifier: GPL-3.0-or-later
#include "DofTables.h"

#include "DistanceUnits.h"
#include "Formulas.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavlor {
namespace {

constexpr std::array<double, 11> kFullStops{1, 1.4, 2, 2.8, 4, 5.6, 8, 11, 16, 22, 32};
constexpr std::array<int, 21> kUsualFocals{10, 12,  14,  16,  18,  20,  24,  28,  35,  50,  70,
                                           85, 105, 135, 200, 300, 400, 500, 600, 800, 1000};

// The marked stops are rounded: 5.6 stands for 4·√2 = 5.66, so a widest aperture within a
// hair of a mark counts as that mark.
constexpr double kSameStop = 0.02;

QString csvNumber(double metres) { return QString::number(toShownUnit(metres), 'f', 2); }

} // namespace

double nearLimit(double H, double D) { return H * D / (H + D); }

double farLimit(double H, double D) { return D < H ? H * D / (H - D) : -1; }

std::vector<double> chartFocusDistances(int count)
{
    std::vector<double> d;
    if (count < 2)
        return d;
    const double span = std::log(kChartFarthest / kChartNearest);
    for (int i = 0; i < count; ++i)
        d.push_back(kChartNearest * std::exp(span * i / (count - 1)));
    d.back() = kChartFarthest;
    return d;
}

ChartCurve chartCurve(int focal, double aperture, double coc, const std::vector<double>& focusDistances)
{
    ChartCurve c;
    c.aperture = aperture;
    c.hyperfocal = hyperfocale(focal, aperture, coc);
    for (double D : focusDistances)
        c.samples.push_back({D, nearLimit(c.hyperfocal, D), farLimit(c.hyperfocal, D)});
    return c;
}

double stopsDown(double aperture, int stops) { return aperture * std::pow(std::sqrt(2.0), stops); }

std::vector<double> tableFNumbers(double widest, bool reaches32)
{
    std::vector<double> rows;
    if (!(widest > 0) || !std::isfinite(widest))
        return rows;
    const double last = reaches32 ? 32 : 22;
    if (widest > last + kSameStop)
        return {widest};
    const bool marked =
        std::any_of(kFullStops.begin(), kFullStops.end(), [&](double s) { return std::fabs(s - widest) <= kSameStop; });
    if (!marked)
        rows.push_back(widest);
    for (double s : kFullStops)
        if (s >= widest - kSameStop && s <= last)
            rows.push_back(s);
    return rows;
}

std::vector<int> tableFocalLengths(int focal, std::optional<std::pair<int, int>> zoom)
{
    if (!zoom || zoom->first >= zoom->second)
        return {focal};
    std::vector<int> columns{zoom->first};
    for (int f : kUsualFocals)
        if (f > zoom->first && f < zoom->second)
            columns.push_back(f);
    columns.push_back(zoom->second);
    return columns;
}

PocketTable pocketTable(const std::vector<double>& fNumbers, const std::vector<int>& focalLengths, double coc)
{
    PocketTable t{fNumbers, focalLengths, {}};
    for (double n : fNumbers) {
        std::vector<TableCell> row;
        for (int f : focalLengths) {
            const double H = hyperfocale(f, n, coc);
            row.push_back({H, nearLimit(H, H)});
        }
        t.cells.push_back(row);
    }
    return t;
}

QString pocketTableCsv(const PocketTable& table)
{
    const QString unit = distancesInFeet() ? QStringLiteral("ft") : QStringLiteral("m");
    QStringList header{QCoreApplication::translate("DofTables", "f-number")};
    for (int f : table.focalLengths) {
        //: a column of a CSV file (no comma): %1 is a focal length, %2 the unit of distances ("m", "ft")
        header << QCoreApplication::translate("DofTables", "hyperfocal %1mm (%2)").arg(f).arg(unit);
        //: a column of the table: %1 is a focal length, %2 the unit of distances ("m", "ft")
        header << QCoreApplication::translate("DofTables", "near limit %1mm (%2)").arg(f).arg(unit);
    }
    QString csv = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        QStringList line{QString::number(table.fNumbers[r], 'g', 4)};
        for (const TableCell& cell : table.cells[r])
            line << csvNumber(cell.hyperfocal) << csvNumber(cell.near);
        csv += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv;
}

} // namespace tavlor
