// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Planning.h"

#include <QString>

namespace tavlor {

// What a screen reader should say for a text the window shows. Speech engines drop or spell
// the marks a scale is written with (', ", °, ∞, ±) and read "m" as a letter, so the spoken
// form writes units and signs as words. The shown texts themselves never change.

// A text holding distances: "5.59m" -> "5.59 metres", "8' 7\"" -> "8 feet 7 inches",
// "60.8'" -> "60.8 feet", "1.25 mi" -> "1.25 miles", "∞" -> "infinity", a frame's
// "3.84m x 5.76m" -> "3.84 metres by 5.76 metres", and lengths in mm, cm and km. Other words
// and figures are kept, so "2.41m (28%)" reads "2.41 metres (28%)".
QString spokenDistances(const QString& shown);

// The angles of view as the window writes them, "46.8° (27° - 39.6° )" or in degrees, minutes
// and seconds: the diagonal first, then the vertical and the horizontal angle, each named.
QString spokenAngles(const QString& shown);

// The figures of a tool window: distances as spokenDistances says them, and "µm" in words,
// "%" as percent and "×" as times: "34.7 µm, 0.10 % of the frame, 1.2 × CoC" -> "34.7
// micrometres, 0.10 percent of the frame, 1.2 times the CoC".
QString spokenFigures(const QString& shown);

// A line of figures after its caption, "Background blur: 34.7 µm, ...", said as one phrase:
// "Background blur 34.7 micrometres, ...".
QString spokenLine(const QString& shown);

// The planner's answers as a screen reader says them once they change: the Airy disc at the
// aperture in use ("at f/8.0, Airy disc 10.7 micrometres (0.36 times the CoC)"); the settings for two limits ("focus
// at 3.0 metres, aperture f/27.8, near 1.5 metres, far infinity", then its notes); the number of shots of a stack ("10
// shots"). Where a box holds no usable distance, the reason instead.
QString spokenDiffraction(const DiffractionReport& report, double aperture);
QString spokenSolver(const SolverReport& report);
QString spokenShots(const StackReport& report);

} // namespace tavlor
