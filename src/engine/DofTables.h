// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tavlor {

// The depth-of-field chart and the pocket hyperfocal table, computed with the engine's own
// formulas for any focal length, aperture and circle of confusion, without touching the
// engine's state. Distances in metres; a far limit of -1 is infinity.

// The near and far limits for hyperfocal distance H and focus distance D, as the calculation
// pass computes them.
double nearLimit(double H, double D);
double farLimit(double H, double D);

// The chart's focus distances: `count` points spread evenly on a logarithmic scale over the
// distance slider's range, 0.4 m to 50 m, both ends included.
inline constexpr double kChartNearest = 0.4;
inline constexpr double kChartFarthest = 50;
std::vector<double> chartFocusDistances(int count);

struct ChartSample {
    double focus = 0;
    double near = 0;
    double far = 0; // -1: infinity
};

// One aperture's curves: the limits at each focus distance and the hyperfocal distance.
struct ChartCurve {
    double aperture = 0;
    double hyperfocal = 0;
    std::vector<ChartSample> samples;
};
ChartCurve chartCurve(int focal, double aperture, double coc, const std::vector<double>& focusDistances);

// The f-number `stops` full stops smaller (closed down) than `aperture`.
double stopsDown(double aperture, int stops);

// The table's rows: the widest aperture the lens opens to, then every marked full stop
// (1.4, 2, 2.8 ... 22) closed down from it, and 32 where the lens reaches it.
std::vector<double> tableFNumbers(double widest, bool reaches32);

// The table's columns: the one focal length of a prime; for a zoom, both ends of its range and
// the usual focal lengths between them (24, 28, 35, 50, 70, 85 ...).
std::vector<int> tableFocalLengths(int focal, std::optional<std::pair<int, int>> zoom);

struct TableCell {
    double hyperfocal = 0;
    double near = 0; // the near limit when focused at the hyperfocal distance: half of it
};

struct PocketTable {
    std::vector<double> fNumbers;
    std::vector<int> focalLengths;
    std::vector<std::vector<TableCell>> cells; // [row of fNumbers][column of focalLengths]
};
PocketTable pocketTable(const std::vector<double>& fNumbers, const std::vector<int>& focalLengths, double coc);

// The table as CSV: a header row, then one row per f-number, the distances as plain numbers in
// the unit in force with "." decimals whatever the locale.
QString pocketTableCsv(const PocketTable& table);

} // namespace tavlor
