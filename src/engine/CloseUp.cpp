// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseUp.h"

#include "CameraProfile.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

// Suffix for the Airy disc given as a multiple of the circle of confusion, as in "(1.25 × CoC)";
// it is not passed through translation.
const QString kTimesCoc = QStringLiteral(" \u00D7 CoC");

// A caption and its figures. The screen reader's text splits the line at its ": ".
QString line(const QString& caption, const QString& text)
{
    //: a caption and its value, "Step: 0.12 mm"; keep ": " (a space may come before the colon)
    return QCoreApplication::translate("CloseUp", "%1: %2").arg(caption, text);
}

} // namespace

// Rounds to 2 − ⌊log₁₀ x⌋ decimals, never fewer than 0: 0.768 gives 3 decimals and stays 0.768,
// 2.876 gives 2 and becomes 2.88, and 1250 gives 0, so values of 1000 and above keep more than
// three digits.
QString significant(double x)
{
    // Zero, negatives, NaN and infinity have no usable logarithm, so they are shown unrounded.
    if (!(x > 0) || !std::isfinite(x))
        return plainText(x);
    const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(x))));
    return plainText(aRound(x, decimals));
}

namespace {

// One row of rules per CloseUpBox. The three texts are untranslated sources marked for the
// "CloseUp" context and translated only where they are used. Values must lie between least and
// most. least counts only when leastIncluded is set, while most always counts. An optional box
// accepts being left empty.
struct BoxTraits {
    const char* caption;
    const char* what; // in a reason: "Enter %1.", "%1 must be ..." (capitalised)
    const char* unit; // in words, for assistive technology
    double least;
    double most;
    bool leastIncluded;
    bool optional;
};

const BoxTraits& traits(CloseUpBox box)
{
    // Indexed by the enumerator's value, so the rows must keep the order of CloseUpBox. Only
    // DepthWanted is optional.
    static const BoxTraits boxes[kCloseUpBoxCount] = {
        {QT_TRANSLATE_NOOP("CloseUp", "Magnification"), QT_TRANSLATE_NOOP("CloseUp", "the magnification"),
         QT_TRANSLATE_NOOP("CloseUp", "a ratio: 1:2, 1/2, 0.5 or 0.5x"), 0, kMostMagnification, false, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Field width"), QT_TRANSLATE_NOOP("CloseUp", "the field width"),
         QT_TRANSLATE_NOOP("CloseUp", "millimetres"), 0, 1e6, false, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Pupil magnification"), QT_TRANSLATE_NOOP("CloseUp", "the pupil magnification"),
         QT_TRANSLATE_NOOP("CloseUp", "exit pupil over entrance pupil"), 0.1, 10, true, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Teleconverter"), QT_TRANSLATE_NOOP("CloseUp", "the teleconverter"),
         QT_TRANSLATE_NOOP("CloseUp", "a factor: none, 1.4 or 2"), 1, 4, true, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Extension tube"), QT_TRANSLATE_NOOP("CloseUp", "the extension tube"),
         QT_TRANSLATE_NOOP("CloseUp", "millimetres"), 0, 500, true, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Close-up lens"), QT_TRANSLATE_NOOP("CloseUp", "the close-up lens"),
         QT_TRANSLATE_NOOP("CloseUp", "dioptres"), 0, 20, true, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Subject depth"), QT_TRANSLATE_NOOP("CloseUp", "the subject depth"),
         QT_TRANSLATE_NOOP("CloseUp", "millimetres"), 0, 10000, false, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Overlap"), QT_TRANSLATE_NOOP("CloseUp", "the overlap"),
         QT_TRANSLATE_NOOP("CloseUp", "percent"), 0, 95, true, false},
        {QT_TRANSLATE_NOOP("CloseUp", "Depth wanted"), QT_TRANSLATE_NOOP("CloseUp", "the depth wanted"),
         QT_TRANSLATE_NOOP("CloseUp", "millimetres; empty for none"), 0, 10000, false, true},
    };
    return boxes[static_cast<int>(box)];
}

// Uppercases only the first character, turning "the overlap" into "The overlap" for the start of a
// reason; empty text comes back unchanged.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The magnification gets its own wording so that its upper bound reads as a ratio, 20:1, rather
// than as the plain number. Otherwise a box with leastIncluded reads "between 0 and 95" (the
// overlap), and one without it reads "above 0 and at most 10000" (the subject depth).
QString rangeText(CloseUpBox box)
{
    const BoxTraits& t = traits(box);
    if (box == CloseUpBox::Magnification)
        return QCoreApplication::translate("CloseUp", "above 0 and at most 20:1");
    if (!t.leastIncluded)
        return QCoreApplication::translate("CloseUp", "above %1 and at most %2")
            .arg(plainText(t.least), plainText(t.most));
    return QCoreApplication::translate("CloseUp", "between %1 and %2").arg(plainText(t.least), plainText(t.most));
}

// "1:2", "1/2", "2:1": two numbers and their ratio; nothing where the text is no such pair.
std::optional<std::optional<double>> ratio(const QString& text)
{
    // The absent separator's index is −1, so the maximum picks whichever of ':' and '/' is
    // present, or the later one when both are. The three outcomes are: nothing when there is no
    // separator, so the caller tries a plain number; an empty inner value when either side is no
    // number, which the caller reports; or the ratio itself.
    const qsizetype at = std::max(text.indexOf(QLatin1Char(':')), text.indexOf(QLatin1Char('/')));
    if (at < 0)
        return std::nullopt;
    const std::optional<double> a = typedNumber(text.left(at));
    const std::optional<double> b = typedNumber(text.mid(at + 1));
    if (!a || !b)
        return std::optional<double>();
    // "1:0" gives infinity, which the range check in readCloseUpBox then refuses because it
    // exceeds kMostMagnification.
    if (*b == 0)
        return std::optional<double>(HUGE_VAL);
    return std::optional<double>(*a / *b);
}

} // namespace

// N = 8, m = 1, P = 1 and no converter (k = 1) give 8·(1 + 1) = 16; a 2× converter gives 8·(2 + 1)
// = 24.
double workingFNumber(double aperture, double m, double pupil, double converter)
{
    return aperture * (converter + m / pupil);
}

// N_w = 16, c = 0.03 and m = 1 give 2·16·0.03 / 1 = 0.96 mm of total depth.
double closeUpDepth(double workingAperture, double coc, double m) { return 2 * workingAperture * coc / (m * m); }

double waveOpticsDepth(double workingAperture, double m, double wavelength)
{
    return 4 * wavelength * workingAperture * workingAperture / (m * m);
}

// f = 50 with a 25 mm tube gives 75·(1/50) − 1 = 0.5. A +2 dioptre lens alone gives 50·(0.02 +
// 0.002) − 1 = 0.1. With neither accessory, f·(1/f) − 1 is 0, whatever k is.
double accessoryMagnification(int focal, double tube, double dioptres, double converter)
{
    const double f = focal;
    return converter * ((f + tube) * (1 / f + dioptres / 1000) - 1);
}

// A +2 dioptre lens focuses at 500 mm.
double closeUpLensWorkingDistance(double dioptres) { return 1000 / dioptres; }

// sharpestZoneAperture yields a working f-number; dividing by k + m/P undoes workingFNumber,
// giving the marked f-number that produces it.
double sharpestMarkedAperture(double coc, double m, double pupil, double converter, double wavelength)
{
    return sharpestZoneAperture(coc, wavelength) / (converter + m / pupil);
}

// closeUpDepth solved for the marked N: depth = 2·N·(k + m/P)·c/m². Taking 1 mm at m = 1, c =
// 0.03, P = 1 and k = 1 gives 1 / 0.12 ≈ 8.33, which rounds up to f/8.4.
double apertureForDepth(double depth, double m, double coc, double pupil, double converter)
{
    return apertureRoundedUp(depth * m * m / (2 * coc * (converter + m / pupil)));
}

// A 0.96 mm zone with 20 % overlap steps 0.768 mm. Through 10 mm of subject that is ⌈13.02⌉ + 1 =
// 15 frames.
RailPlan railPlan(double zoneDepth, double subjectDepth, double overlapPercent)
{
    RailPlan plan;
    plan.step = zoneDepth * (1 - overlapPercent / 100);
    const double frames = std::ceil(subjectDepth / plan.step) + 1;
    // Written as a negation so that a NaN or infinite count also counts as too many. The count is
    // then pinned at kMostRailFrames + 1, so only finite counts within the limit are cast to int.
    plan.tooMany = !(frames <= kMostRailFrames);
    plan.frames = plan.tooMany ? kMostRailFrames + 1 : static_cast<int>(frames);
    return plan;
}

// The profile's two sides are sorted, so the long side is the larger whichever column holds it.
// Without a profile both stay 0, and closeUpReport then leaves out the field line.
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

// Translates the stored source text at each call, so the caption follows the current language.
QString closeUpBoxCaption(CloseUpBox box) { return QCoreApplication::translate("CloseUp", traits(box).caption); }

QString closeUpBoxUnit(CloseUpBox box) { return QCoreApplication::translate("CloseUp", traits(box).unit); }

// readCloseUpBox accepts this word as well as the literal "none" in the teleconverter box.
QString noTeleconverterText()
{
    //: shown and typed in the teleconverter box for no teleconverter
    return QCoreApplication::translate("CloseUp", "none");
}

// The text is trimmed first. An empty box yields no value: silently for the optional box, and with
// an "Enter …" reason for the others. Anything else is parsed according to its box and then
// checked against that box's range.
CloseUpEntry readCloseUpBox(CloseUpBox box, const QString& text)
{
    const BoxTraits& t = traits(box);
    const QString what = QCoreApplication::translate("CloseUp", t.what);
    QString typed = text.trimmed();
    if (typed.isEmpty()) {
        if (t.optional)
            return {std::nullopt, {}};
        return {std::nullopt, QCoreApplication::translate("CloseUp", "Enter %1.").arg(what)};
    }
    std::optional<double> value;
    if (box == CloseUpBox::Magnification || box == CloseUpBox::Teleconverter) {
        // Only one trailing "x" or "×" is dropped, so "0.5x" and "1.4×" read as 0.5 and 1.4.
        if (typed.endsWith(QLatin1Char('x'), Qt::CaseInsensitive) || typed.endsWith(QChar(0x00D7)))
            typed.chop(1);
        // The word for no teleconverter means a factor of 1. Because value is then already set,
        // the plain-number parse below is skipped.
        if (box == CloseUpBox::Teleconverter && (typed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ||
                                                 typed.compare(noTeleconverterText(), Qt::CaseInsensitive) == 0))
            value = 1;
    }
    if (box == CloseUpBox::Magnification) {
        // ratio() declines text without ':' or '/', and only then is a plain number tried. A ratio
        // with a non-number side arrives here empty and gets the magnification's own reason.
        if (const auto r = ratio(typed))
            value = *r;
        else
            value = typedNumber(typed);
        if (!value)
            return {std::nullopt, QCoreApplication::translate(
                                      "CloseUp", "The magnification is not a number: write it as 1:2, 1/2, 0.5 or "
                                                 "0.5x.")};
    } else if (!value) {
        value = typedNumber(typed);
        if (!value)
            return {std::nullopt, QCoreApplication::translate("CloseUp", "%1 is not a number.").arg(capitalised(what))};
    }
    const double v = *value;
    // The comparisons are false for NaN, so NaN is refused. An overlap of 95 passes, while 96
    // gives "The overlap must be between 0 and 95." A magnification of 0 fails because its least
    // is excluded.
    const bool aboveLeast = t.leastIncluded ? v >= t.least : v > t.least;
    if (!aboveLeast || !(v <= t.most))
        return {std::nullopt, //: %1 names a box, capitalised ("The overlap"), %2 its range ("between 0 and 95")
                QCoreApplication::translate("CloseUp", "%1 must be %2.").arg(capitalised(what), rangeText(box))};
    return {v, {}};
}

// At 1 and above this shows m:1. Below 1 it shows 1:(1/m): 0.37 becomes 1:2.70 to three digits,
// which appears as "1:2.7" in the header's example.
QString magnificationText(double m)
{
    if (!(m > 0) || !std::isfinite(m))
        return plainText(m);
    if (m >= 1)
        return significant(m) + QStringLiteral(":1");
    return QStringLiteral("1:") + significant(1 / m);
}

// The inches are 25.4 mm each and are added only while distances are shown in feet.
QString subjectSizeText(double mm)
{
    QString text = significant(mm) + QStringLiteral(" mm");
    if (distancesInFeet())
        text += QStringLiteral(" (") + significant(mm / 25.4) + QStringLiteral(" in)");
    return text;
}

// A 36 mm long side at m = 0.5 gives a 72 mm field, and a 72 mm field gives m = 0.5 back. With an
// unknown frame (long side 0), both functions return 0.
double fieldWidthFor(const CloseUpSettings& s, double m) { return s.frameLongSide / m; }

double magnificationForFieldWidth(const CloseUpSettings& s, double width) { return s.frameLongSide / width; }

// Unworkable settings return a report holding only the problem. Otherwise the working f-number is
// computed once, and both the lens lines and the rail plan rest on it and on the depth it gives.
CloseUpReport closeUpReport(const CloseUpSettings& s, const CloseUpInputs& in)
{
    CloseUpReport r;
    if (!workableSettings(s.focal, s.aperture, s.coc)) {
        r.problem = unworkableSettingsText();
        return r;
    }
    const double k = in.converter;
    // The converter's focal length is rounded to whole millimetres: 1.4 × 50 gives 70 mm. The
    // marked f-number scales by k: 1.4 × 2.8 gives 3.92.
    r.converter << line(QCoreApplication::translate("CloseUp", "Focal length with the teleconverter"),
                        QString::number(std::lround(k * s.focal)) + QStringLiteral(" mm"))
                << line(QCoreApplication::translate("CloseUp", "Marked f-number with the teleconverter"),
                        fNumberText(k * s.aperture));

    const double nw = workingFNumber(s.aperture, in.m, in.pupil, k);
    const double depth = closeUpDepth(nw, s.coc, in.m);
    // The Airy disc is in mm here: it is multiplied by 1000 to show micrometres and compared
    // directly with the CoC, which is in mm.
    const double airy = airyDisc(nw);
    r.lens << line(QCoreApplication::translate("CloseUp", "Working f-number"), fNumberText(nw))
           << line(QCoreApplication::translate("CloseUp", "Depth of field"), subjectSizeText(depth))
           << line(QCoreApplication::translate("CloseUp", "Wave-optics depth"),
                   subjectSizeText(waveOpticsDepth(nw, in.m)))
           << line(QCoreApplication::translate("CloseUp", "Airy disc at the working f-number"),
                   formatByMask(airy * 1000, QStringLiteral("#.0")) + QStringLiteral(" \u00B5m (") +
                       formatByMask(airy / s.coc, QStringLiteral("#.00")) + kTimesCoc + QLatin1Char(')'))
           << line(QCoreApplication::translate("CloseUp", "Sharpest marked aperture"),
                   fNumberText(sharpestMarkedAperture(s.coc, in.m, in.pupil, k)));
    if (airy >= s.coc)
        r.diffraction = QCoreApplication::translate(
            "CloseUp", "At this working f-number diffraction alone blurs more than the CoC.");

    // The field line appears only when the profile gave a frame size.
    if (s.frameLongSide > 0)
        r.field = line(QCoreApplication::translate("CloseUp", "Field"),
                       significant(s.frameLongSide / in.m) + QStringLiteral(" x ") +
                           significant(s.frameShortSide / in.m) + QStringLiteral(" mm"));

    r.accessoryM = accessoryMagnification(s.focal, in.tube, in.dioptres, k);
    // accessoryM is stored even when it is zero or below; the text then says the lens is at
    // infinity. A 25 mm tube on a 50 mm lens reads "0.5x (1:2)".
    r.accessories << line(QCoreApplication::translate("CloseUp", "Magnification from the accessories"),
                          r.accessoryM > 0 ? significant(r.accessoryM) + QStringLiteral("x (") +
                                                 magnificationText(r.accessoryM) + QLatin1Char(')')
                                           : QCoreApplication::translate("CloseUp", "0 (the lens at infinity)"));
    // The working distance appears only with a close-up lens. It is converted from mm to metres
    // for distanceText.
    if (in.dioptres > 0)
        r.accessories << line(QCoreApplication::translate("CloseUp", "Working distance"),
                              distanceText(closeUpLensWorkingDistance(in.dioptres) / 1000));

    // Each rail frame covers the total depth of field just computed, so a smaller aperture or a
    // lower magnification lengthens the step.
    const RailPlan rail = railPlan(depth, in.subjectDepth, in.overlap);
    r.rail << line(QCoreApplication::translate("CloseUp", "Step"), subjectSizeText(rail.step))
           << line(QCoreApplication::translate("CloseUp", "Frames"),
                   rail.tooMany ? QCoreApplication::translate("CloseUp", "more than %1").arg(kMostRailFrames)
                                : QString::number(rail.frames));
    if (rail.tooMany)
        r.railProblem = QCoreApplication::translate(
                            "CloseUp", "More than %1 frames: stop down, lower the magnification or the overlap, or "
                                       "shoot a shallower part of the subject.")
                            .arg(kMostRailFrames);

    // This line appears only when the optional depth box holds a value.
    if (in.depthWanted)
        r.apertureForDepth = line(QCoreApplication::translate("CloseUp", "Aperture for that depth"),
                                  fNumberText(apertureForDepth(*in.depthWanted, in.m, s.coc, in.pupil, k)));
    return r;
}

} // namespace tavlor
