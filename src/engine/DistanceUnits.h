// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tavlor {

// The unit in which distances are shown and typed. The engine always works in metres; this
// layer only turns metres into the texts and scales a person reads, and typed feet back into
// metres. The choice lasts until the program quits: nothing is stored.
enum class DistanceUnit { Metres, Feet };

DistanceUnit distanceUnit();
void setDistanceUnit(DistanceUnit unit);
inline bool distancesInFeet() { return distanceUnit() == DistanceUnit::Feet; }

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kFeetPerMile = 5280;

// A distance in metres written the way a focusing scale in feet reads:
//  - below one foot, inches to a tenth: 7.5"
//  - below ten feet, feet and whole inches: 5' 7" (11.96" is 1' 0", 5' 11.6" is 6' 0")
//  - below 100 feet, feet to a tenth: 26.2'
//  - up to a mile, whole feet: 342'
//  - beyond a mile, miles: 1.25 mi
// Each form is picked after rounding, so a value never shows as 12" or 0' 12". The decimal
// separator is the locale's, as for the metric texts.
QString feetText(double metres);

// A distance as the results, labels and frame text show it: ConvertUnits in metres, feetText
// in feet.
QString distanceText(double metres);

// The exact value a result's help tag holds: plain metres ("20.83333"), or plain decimal feet
// with their unit ("68.35083 ft").
QString distanceHelpTag(double metres);

// Metres to the unit shown, and a number typed in the unit shown back to metres.
double toShownUnit(double metres);
double fromShownUnit(double shown);

} // namespace tavlor
