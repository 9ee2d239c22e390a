// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

} // namespace tavlor
