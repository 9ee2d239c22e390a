// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formulas.h"

#include "EngineState.h"
#include "Formatting.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavlor {

// Computes thin-lens depth of field in metres from focal length, f-number and CoC, along with
// angle, diagonal, crop-factor and rounding helpers. The DOF_ functions store their limits in
// Module_engines.gDppn and gDdpn, so DOF_total is only right after DOF_firstPlan and DOF_lastPlan
// have run with the same H and D; dofLimits gives the same figures and touches no engine state.
double hyperfocale(int focal, double aperture, double coc)
{
    const double f = focal;
    // With f and c in millimetres the quotient is in millimetres, and dividing by 1000 gives
    // metres: 50 mm at f/8 with c 0.03 gives 2500 / 0.24 = 10416.7 mm, so 10.42 m.
    return f * f / (aperture * coc) / 1000;
}

double DOF_firstPlan(double H, double D)
{
    Module_engines.gDppn = H * D / (H + D);
    return Module_engines.gDppn;
}

double DOF_lastPlan(double H, double D)
{
    Module_engines.gDdpn = D < H ? H * D / (H - D) : -1;
    return Module_engines.gDdpn;
}

double DOF_total(double H, double D) { return D < H ? Module_engines.gDdpn - Module_engines.gDppn : -1; }

DofLimits dofLimits(double H, double D)
{
    DofLimits l;
    l.near = H * D / (H + D);
    const double far = D < H ? H * D / (H - D) : -1;
    if (plainText(H) == plainText(D) || !(far > -1))
        return l;
    l.far = far;
    l.total = far - l.near;
    return l;
}

double AngleDeChamp(int focal, double d)
{
    // The 64-bit product keeps 2·focal from overflowing int, even for the largest focal value.
    const std::int64_t twiceFocal = 2 * static_cast<std::int64_t>(focal);
    return 2 * std::atan(d / static_cast<double>(twiceFocal)) * 57.29577951308232;
}

double hypothenuse(int a, int b)
{
    const double x = a;
    const double y = b;
    return std::sqrt(x * x + y * y);
}

double profileMillimetres(const QString& text) { return localeValue(text); }

double Equivalent2436(const CameraProfile& profile)
{
    const double h = profileMillimetres(profile.sensorHeightMm);
    const double w = profileMillimetres(profile.sensorWidthMm);
    // 1872 is 24² + 36², the squared diagonal of 24x36. A 15.6 x 23.5 mm sensor has a diagonal of
    // 28.2 mm, so the result is 43.27 / 28.2 = 1.53.
    const double crop = std::sqrt(1872.0) / std::sqrt(h * h + w * w);
    return localeValue(formatByMask(crop, QStringLiteral("###.##")));
}

double aRound(double x, int n)
{
    const double scale = std::pow(10.0, n);
    return std::round(x * scale) / scale;
}

double roundNumber(double x, int n)
{
    const double scale = std::pow(10.0, n);
    return std::floor(x * scale) / scale;
}

int wholePart(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (x <= lo)
        return std::numeric_limits<int>::min();
    if (x >= hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

} // namespace tavlor
