// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistanceUnits.h"

#include "Formatting.h"

#include <cmath>

namespace tavlor {
namespace {

DistanceUnit g_unit = DistanceUnit::Metres;

} // namespace

DistanceUnit distanceUnit() { return g_unit; }

void setDistanceUnit(DistanceUnit unit) { g_unit = unit; }

QString feetText(double metres)
{
    const double feet = metres / kMetresPerFoot;
    if (!std::isfinite(feet))
        return formatString(feet, QStringLiteral("#.0"));

    // Every form writes the value it was chosen by, rounded once, so that the text and the
    // choice never disagree at a border (11.95 inches must not print as 12").
    const double inchTenths = std::round(feet * 120);
    if (inchTenths < 120)
        return formatString(inchTenths / 10, QStringLiteral("#.#")) + QLatin1Char('"');
    const double inches = std::round(feet * 12);
    if (inches < 120) {
        const auto n = static_cast<int>(inches);
        return QString::number(n / 12) + QStringLiteral("' ") + QString::number(n % 12) + QLatin1Char('"');
    }
    const double feetTenths = std::round(feet * 10);
    if (feetTenths < 1000)
        return formatString(feetTenths / 10, QStringLiteral("#.0")) + QLatin1Char('\'');
    const double wholeFeet = std::round(feet);
    if (wholeFeet <= kFeetPerMile)
        return formatString(wholeFeet, QStringLiteral("#")) + QLatin1Char('\'');
    return formatString(feet / kFeetPerMile, QStringLiteral("#.0#")) + QStringLiteral(" mi");
}

QString distanceText(double metres)
{
    return distancesInFeet() ? feetText(metres) : ConvertUnits(metres, QStringLiteral("m"), 2);
}

QString distanceHelpTag(double metres)
{
    return distancesInFeet() ? plainText(metres / kMetresPerFoot) + QStringLiteral(" ft") : plainText(metres);
}

double toShownUnit(double metres) { return distancesInFeet() ? metres / kMetresPerFoot : metres; }

double fromShownUnit(double shown) { return distancesInFeet() ? shown * kMetresPerFoot : shown; }

} // namespace tavlor
