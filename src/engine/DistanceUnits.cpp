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

    const double inches = feet * 12;
    if (std::round(inches * 10) < 120)
        return formatString(inches, QStringLiteral("#.#")) + QLatin1Char('"');

    const double wholeInches = std::round(inches);
    if (wholeInches < 120) {
        const auto n = static_cast<int>(wholeInches);
        return QString::number(n / 12) + QStringLiteral("' ") + QString::number(n % 12) + QLatin1Char('"');
    }
    if (std::round(feet * 10) < 1000)
        return formatString(feet, QStringLiteral("#.0")) + QLatin1Char('\'');
    if (std::round(feet) <= kFeetPerMile)
        return formatString(feet, QStringLiteral("#")) + QLatin1Char('\'');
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
