// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseUp.h"

#include "CameraProfile.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

const QString kTimesCoc = QStringLiteral(" \u00D7 CoC");

QString line(const QString& caption, const QString& text) { return caption + QStringLiteral(": ") + text; }

} // namespace

QString significant(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return plainText(x);
    const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(x))));
    return plainText(aRound(x, decimals));
}

namespace {

struct BoxTraits {
    const char* caption;
    const char* what; // in a reason: "The pupil magnification must be ..."
    const char* unit; // in words, for assistive technology
    double least;
    double most;
    bool leastIncluded;
    bool optional;
};

const BoxTraits& traits(CloseUpBox box)
{
    static const BoxTraits boxes[kCloseUpBoxCount] = {
        {"Magnification", "the magnification", "a ratio: 1:2, 1/2, 0.5 or 0.5x", 0, kMostMagnification, false, false},
        {"Field width", "the field width", "millimetres", 0, 1e6, false, false},
        {"Pupil magnification", "the pupil magnification", "exit pupil over entrance pupil", 0.1, 10, true, false},
        {"Teleconverter", "the teleconverter", "a factor: none, 1.4 or 2", 1, 4, true, false},
        {"Extension tube", "the extension tube", "millimetres", 0, 500, true, false},
        {"Close-up lens", "the close-up lens", "dioptres", 0, 20, true, false},
        {"Subject depth", "the subject depth", "millimetres", 0, 10000, false, false},
        {"Overlap", "the overlap", "percent", 0, 95, true, false},
        {"Depth wanted", "the depth wanted", "millimetres; empty for none", 0, 10000, false, true},
    };
    return boxes[static_cast<int>(box)];
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString rangeText(CloseUpBox box)
{
    const BoxTraits& t = traits(box);
    if (box == CloseUpBox::Magnification)
        return QStringLiteral("above 0 and at most 20:1");
    if (!t.leastIncluded)
        return QStringLiteral("above %1 and at most %2").arg(plainText(t.least), plainText(t.most));
    return QStringLiteral("between %1 and %2").arg(plainText(t.least), plainText(t.most));
}

// "1:2", "1/2", "2:1": two numbers and their ratio; nothing where the text is no such pair.
std::optional<std::optional<double>> ratio(const QString& text)
{
    const qsizetype at = std::max(text.indexOf(QLatin1Char(':')), text.indexOf(QLatin1Char('/')));
    if (at < 0)
        return std::nullopt;
    const std::optional<double> a = typedNumber(text.left(at));
    const std::optional<double> b = typedNumber(text.mid(at + 1));
    if (!a || !b)
        return std::optional<double>();
    if (*b == 0)
        return std::optional<double>(HUGE_VAL);
    return std::optional<double>(*a / *b);
}

} // namespace

double workingFNumber(double aperture, double m, double pupil, double converter)
{
    return aperture * (converter + m / pupil);
}

double closeUpDepth(double workingAperture, double coc, double m) { return 2 * workingAperture * coc / (m * m); }

double waveOpticsDepth(double workingAperture, double m, double wavelength)
{
    return 4 * wavelength * workingAperture * workingAperture / (m * m);
}

double accessoryMagnification(int focal, double tube, double dioptres, double converter)
{
    const double f = focal;
    return converter * ((f + tube) * (1 / f + dioptres / 1000) - 1);
}

double closeUpLensWorkingDistance(double dioptres) { return 1000 / dioptres; }

double sharpestMarkedAperture(double coc, double m, double pupil, double converter, double wavelength)
{
    return sharpestZoneAperture(coc, wavelength) / (converter + m / pupil);
}

double apertureForDepth(double depth, double m, double coc, double pupil, double converter)
{
    return apertureRoundedUp(depth * m * m / (2 * coc * (converter + m / pupil)));
}

RailPlan railPlan(double zoneDepth, double subjectDepth, double overlapPercent)
{
    RailPlan plan;
    plan.step = zoneDepth * (1 - overlapPercent / 100);
    const double frames = std::ceil(subjectDepth / plan.step) + 1;
    plan.tooMany = !(frames <= kMostRailFrames);
    plan.frames = plan.tooMany ? kMostRailFrames + 1 : static_cast<int>(frames);
    return plan;
}

CloseUpSettings currentCloseUpSettings(const CameraProfile* profile)
{
    const EngineModule& e = Module_engines;
    CloseUpSettings s;
    s.focal = e.gFocale;
    s.aperture = e.gOuverture;
    s.coc = e.gCoC;
    if (profile) {
        const double a = profileMillimetres(profile->sensorWidthMm);
        const double b = profileMillimetres(profile->sensorHeightMm);
        s.frameLongSide = std::max(a, b);
        s.frameShortSide = std::min(a, b);
    }
    return s;
}

QString closeUpBoxCaption(CloseUpBox box) { return QLatin1String(traits(box).caption); }

QString closeUpBoxUnit(CloseUpBox box) { return QLatin1String(traits(box).unit); }

CloseUpEntry readCloseUpBox(CloseUpBox box, const QString& text)
{
    const BoxTraits& t = traits(box);
    const QString what = QLatin1String(t.what);
    QString typed = text.trimmed();
    if (typed.isEmpty()) {
        if (t.optional)
            return {std::nullopt, {}};
        return {std::nullopt, QStringLiteral("Enter %1.").arg(what)};
    }
    std::optional<double> value;
    if (box == CloseUpBox::Magnification || box == CloseUpBox::Teleconverter) {
        if (typed.endsWith(QLatin1Char('x'), Qt::CaseInsensitive) || typed.endsWith(QChar(0x00D7)))
            typed.chop(1);
        if (box == CloseUpBox::Teleconverter && typed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            value = 1;
    }
    if (box == CloseUpBox::Magnification) {
        if (const auto r = ratio(typed))
            value = *r;
        else
            value = typedNumber(typed);
        if (!value)
            return {std::nullopt, QStringLiteral("The magnification is not a number: write it as 1:2, 1/2, 0.5 or "
                                                 "0.5x.")};
    } else if (!value) {
        value = typedNumber(typed);
        if (!value)
            return {std::nullopt, QStringLiteral("%1 is not a number.").arg(capitalised(what))};
    }
    const double v = *value;
    const bool aboveLeast = t.leastIncluded ? v >= t.least : v > t.least;
    if (!aboveLeast || !(v <= t.most))
        return {std::nullopt, QStringLiteral("%1 must be %2.").arg(capitalised(what), rangeText(box))};
    return {v, {}};
}

QString magnificationText(double m)
{
    if (!(m > 0) || !std::isfinite(m))
        return plainText(m);
    if (m >= 1)
        return significant(m) + QStringLiteral(":1");
    return QStringLiteral("1:") + significant(1 / m);
}

QString subjectSizeText(double mm)
{
    QString text = significant(mm) + QStringLiteral(" mm");
    if (distancesInFeet())
        text += QStringLiteral(" (") + significant(mm / 25.4) + QStringLiteral(" in)");
    return text;
}

double fieldWidthFor(const CloseUpSettings& s, double m) { return s.frameLongSide / m; }

double magnificationForFieldWidth(const CloseUpSettings& s, double width) { return s.frameLongSide / width; }

CloseUpReport closeUpReport(const CloseUpSettings& s, const CloseUpInputs& in)
{
    CloseUpReport r;
    if (!workableSettings(s.focal, s.aperture, s.coc)) {
        r.problem = unworkableSettingsText();
        return r;
    }
    const double k = in.converter;
    r.converter << line(QStringLiteral("Focal length with the teleconverter"),
                        QString::number(std::lround(k * s.focal)) + QStringLiteral(" mm"))
                << line(QStringLiteral("Marked f-number with the teleconverter"), fNumberText(k * s.aperture));

    const double nw = workingFNumber(s.aperture, in.m, in.pupil, k);
    const double depth = closeUpDepth(nw, s.coc, in.m);
    const double airy = airyDisc(nw);
    r.lens << line(QStringLiteral("Working f-number"), fNumberText(nw))
           << line(QStringLiteral("Depth of field"), subjectSizeText(depth))
           << line(QStringLiteral("Wave-optics depth"), subjectSizeText(waveOpticsDepth(nw, in.m)))
           << line(QStringLiteral("Airy disc at the working f-number"),
                   formatByMask(airy * 1000, QStringLiteral("#.0")) + QStringLiteral(" \u00B5m (") +
                       formatByMask(airy / s.coc, QStringLiteral("#.00")) + kTimesCoc + QLatin1Char(')'))
           << line(QStringLiteral("Sharpest marked aperture"),
                   fNumberText(sharpestMarkedAperture(s.coc, in.m, in.pupil, k)));
    if (airy >= s.coc)
        r.diffraction = QStringLiteral("At this working f-number diffraction alone blurs more than the CoC.");

    if (s.frameLongSide > 0)
        r.field = line(QStringLiteral("Field"), significant(s.frameLongSide / in.m) + QStringLiteral(" x ") +
                                                    significant(s.frameShortSide / in.m) + QStringLiteral(" mm"));

    r.accessoryM = accessoryMagnification(s.focal, in.tube, in.dioptres, k);
    r.accessories << line(QStringLiteral("Magnification from the accessories"),
                          r.accessoryM > 0 ? significant(r.accessoryM) + QStringLiteral("x (") +
                                                 magnificationText(r.accessoryM) + QLatin1Char(')')
                                           : QStringLiteral("0 (the lens at infinity)"));
    if (in.dioptres > 0)
        r.accessories << line(QStringLiteral("Working distance"),
                              distanceText(closeUpLensWorkingDistance(in.dioptres) / 1000));

    const RailPlan rail = railPlan(depth, in.subjectDepth, in.overlap);
    r.rail << line(QStringLiteral("Step"), subjectSizeText(rail.step))
           << line(QStringLiteral("Frames"),
                   rail.tooMany ? QStringLiteral("more than %1").arg(kMostRailFrames) : QString::number(rail.frames));
    if (rail.tooMany)
        r.railProblem = QStringLiteral("More than %1 frames: stop down, lower the magnification or the overlap, or "
                                       "shoot a shallower part of the subject.")
                            .arg(kMostRailFrames);

    if (in.depthWanted)
        r.apertureForDepth = line(QStringLiteral("Aperture for that depth"),
                                  fNumberText(apertureForDepth(*in.depthWanted, in.m, s.coc, in.pupil, k)));
    return r;
}

} // namespace tavlor
