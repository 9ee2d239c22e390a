// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comparison.h"

#include "Calculation.h"
#include "Configuration.h"
#include "DistanceUnits.h"
#include "Formatting.h"
#include "Formulas.h"
#include "Planning.h"
#include "SpokenText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tavlor {

// Sides come from cocFormat in whole millimetres, as the CoC modes read them; exactLong takes the
// larger stored side, so the angle uses the exact long side in either order.
CompareSetup compareSetup(const CameraProfile& profile, int focal, double aperture, double distance, double coc)
{
    const CocFormat format = cocFormat(profile);
    CompareSetup s;
    s.focal = focal;
    s.aperture = aperture;
    s.distance = distance;
    s.coc = coc;
    s.longSide = format.sensorWidth;
    s.shortSide = format.sensorHeight;
    s.exactLong = std::max(profileMillimetres(profile.sensorHeightMm), profileMillimetres(profile.sensorWidthMm));
    s.crop = Equivalent2436(profile);
    return s;
}

std::optional<double> backgroundBlur(int focal, double aperture, double focus, double distance)
{
    const double f = focal;
    // Focus goes to millimetres to compare with the focal length. At 50 mm, a focus of 0.04 m
    // gives s = 40, which is not beyond f, so there is no blur; the negated tests also turn away
    // NaN.
    const double s = focus * 1000;
    if (!(s > f) || !(aperture > 0))
        return std::nullopt;
    // The share |d − s|/d tends to 1 as the background recedes, so infinity takes 1. For example,
    // 50 mm, f/4, focus 8 m and background 16 m give 2500/(4·7950) ≈ 0.0786 mm, halved to about
    // 0.039 mm.
    const double share = std::isinf(distance) ? 1 : std::abs(distance - focus) / distance;
    return f * f / (aperture * (s - f)) * share;
}

CompareFigures compareFigures(const CompareSetup& c, double background)
{
    CompareFigures r;
    const double H = hyperfocale(c.focal, c.aperture, c.coc);
    const double D = c.distance;
    const DofLimits l = dofLimits(H, D);
    r.hyperfocal = distanceText(H);
    r.near = distanceText(l.near);
    const double before = D - l.near;
    // A far limit of -1 stands for infinity, so before has no share to give.
    if (l.far == -1) {
        r.far = r.total = r.after = kInfinitySign;
        r.before = distanceText(before);
    } else {
        r.far = distanceText(l.far);
        r.total = distanceText(l.total);
        const double after = l.far - D;
        // Each side's share of the total depth is rounded on its own: before 2.41 m and after 6.08
        // m give 28 % and 72 %.
        r.before = depthShareText(before, aRound(before * 100 / (before + after), 0));
        r.after = depthShareText(after, aRound(after * 100 / (before + after), 0));
    }
    if (const std::optional<double> b = backgroundBlur(c.focal, c.aperture, D, background))
        r.blur = blurFiguresText(*b, c.longSide, c.coc);
    else
        r.blur = //: the background blur of a setup that has none
            QCoreApplication::translate("Comparison", "none: the focus lies within the focal length");
    // Field and angle need a positive focal length and stay empty otherwise. For example, 8 m at
    // 50 mm on 36 x 24 gives 5.76 m x 3.84 m.
    if (c.focal > 0) {
        r.field =
            distanceText(D * c.longSide / c.focal) + QStringLiteral(" x ") + distanceText(D * c.shortSide / c.focal);
        r.angle = angleOfViewText(AngleDeChamp(c.focal, c.exactLong));
    }
    r.equivalentFocal = equivalentFocalText(c.crop, c.focal);
    r.equivalentAperture = fNumberText(c.aperture * c.crop);
    return r;
}

QString spokenComparison(const QString& lead, const CompareFigures& f)
{
    //: spoken: %1 names the setup ("B"), then its near and far limits, its background blur and its field, in words
    return QCoreApplication::translate("Comparison", "%1, near %2, far %3, background blur %4, field %5")
        .arg(lead, spokenDistances(f.near), spokenDistances(f.far), spokenFigures(f.blur), spokenDistances(f.field));
}

double apertureForSameDepth(const CompareSetup& a, int focalB, double cocB)
{
    const double H = hyperfocale(a.focal, a.aperture, a.coc);
    const double f = focalB;
    // Solves H = f²/(N·c) for N; H is in metres like the focus, so times 1000 it joins the
    // millimetres of f and c.
    return f * f / (cocB * H * 1000);
}

double apertureForSameBlur(const CompareSetup& a, int focalB, int longSideB)
{
    // A at 50 mm f/4 on a 36 mm side, B at 25 mm on an 18 mm side: the ratio is 0.5, so 4 · 0.25 ·
    // 36/18 gives f/2.
    const double ratio = double(focalB) / a.focal;
    return a.aperture * ratio * ratio * a.longSide / longSideB;
}

double distanceForSameFraming(const CompareSetup& a, int focalB, int longSideB)
{
    // Keeps W/f: A at 8 m with 36/50 = 0.72 and B with 18/25 = 0.72 give 8 m again.
    return a.distance * (double(a.longSide) / a.focal) / (double(longSideB) / focalB);
}

QString matchedFNumberText(double aperture)
{
    return QStringLiteral("f/") + formatByMask(aperture, QStringLiteral("#.0#"));
}

QString apertureProblem(double aperture, const QString& lensAperture)
{
    if (aperture < kMinAperture || aperture > kLargestMatchAperture)
        return QCoreApplication::translate("Comparison", "%1 is outside the f-numbers lenses have, f/0.6 to f/64.")
            .arg(matchedFNumberText(aperture));
    // leadingValue reads the widest f-number, 2.8 of "2.8-5.6"; the message shows the text before
    // the dash.
    const double widest = leadingValue(lensAperture);
    if (!lensAperture.isEmpty() && aperture < widest)
        return QCoreApplication::translate("Comparison", "%1 is wider than the built-in lens opens, f/%2.")
            .arg(matchedFNumberText(aperture), withLocaleSeparator(lensAperture.section(QLatin1Char('-'), 0, 0)));
    return {};
}

QString distanceProblem(double metres)
{
    if (metres < kMinDistance || metres > kMaxDistance)
        return QCoreApplication::translate("Comparison",
                                           "%1 is outside the focus distances the main window takes, %2 to %3.")
            .arg(distanceText(metres), distanceText(kMinDistance), distanceText(kMaxDistance));
    return {};
}

} // namespace tavlor
