// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentHost.h"
#include "DofTables.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace tavlor {

// The depth-of-field chart of one lens: the near and far limits against the focus distance
// for the aperture in force and, on request, one and two full stops closed down from it.
struct ChartModel {
    QString heading;
    std::vector<ChartCurve> curves; // the aperture in force first
    double focus = 0;               // the main window's focus distance, m
};

inline constexpr int kChartSamples = 200;

ChartModel chartModel(const LensState& lens, bool oneStopDown, bool twoStopsDown, int samples = kChartSamples);

// The label of the hyperfocal mark: "Hyperfocal 20.83m", in the unit in force.
QString hyperfocalLabel(double hyperfocal);

// The values at focus distance `focus` (m) for the aperture in force, as read at a cursor:
// "Focus 3m: near 2.41m, far 3.95m".
QString chartReadout(const ChartModel& model, double focus);

// Paints the chart into `area` (logical pixels), with a cursor line at `cursor` (m) if given.
void paintDofChart(QPainter& painter, const QRectF& area, const ChartModel& model, std::optional<double> cursor = {});

// The focus distance (m) under the point `x` of a chart painted into `area`; clamped to the
// chart's range.
double chartFocusAt(const QRectF& area, double x);

// The chart as files: PNG of `size` logical pixels at `devicePixelRatio`, SVG of `size`, and a
// one-page PDF of the locale's paper size, landscape.
QByteArray chartPng(const ChartModel& model, QSize size, double devicePixelRatio);
QByteArray chartSvg(const ChartModel& model, QSize size);
QByteArray chartPdf(const ChartModel& model);

} // namespace tavlor
