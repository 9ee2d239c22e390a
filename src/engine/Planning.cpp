// SPDX-License-Identifier: GPL-3.0-or-later
#include "Planning.h"

#include "Configuration.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace tavlor {
namespace {

// Answers the planner's questions from the engine's current settings. It reads and checks typed
// distances, turns wanted limits into a focus and f-number, adds diffraction, measures blur and
// lays out a focus stack. A caller gathers PlannerSettings with currentPlannerSettings, turns each
// box's text into a DistanceEntry with readPlannerBox, and passes both to a report builder. The
// builders check the settings first and the entries second. Every figure comes from the Formulas
// functions, so the planner's limits agree with the main window's, and every shown text is
// translated in the "Planning" context.
const QString kMicrometres = QStringLiteral("\u00B5m");
const QString kTimesCoc = QStringLiteral(" \u00D7 CoC");

// A caption and its figures. The screen reader's text splits the line at its ": ".
QString line(const QString& caption, const QString& text)
{
    //: a caption and its value, "Focus at: 3.0m"; keep ": " (a space may come before the colon)
    return QCoreApplication::translate("Planning", "%1: %2").arg(caption, text);
}

// A far limit or depth as the window shows it: -1 is infinity.
QString limitText(double metres) { return metres == -1 ? kInfinitySign : distanceText(metres); }

// Converts millimetres to micrometres with one decimal: 0.0347 mm gives "34.7 µm".
QString micrometresText(double mm)
{
    return formatByMask(mm * 1000, QStringLiteral("#.0")) + QLatin1Char(' ') + kMicrometres;
}

// Only the first character is raised, because box names start in lower case to fit mid-sentence.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

bool usable(const PlannerSettings& s) { return workableSettings(s.focal, s.aperture, s.coc); }

// infinityAllowed is true for the boxes on the far side (farthest, background, stack end), where a
// blank or "∞" means infinity.
struct BoxTraits {
    const char* what;
    bool infinityAllowed;
};

BoxTraits boxTraits(PlannerBox box)
{
    // Each names a box within a sentence: "Enter %1.", "%1 must be above 0." (capitalised).
    static const BoxTraits boxes[] = {{QT_TRANSLATE_NOOP("Planning", "the nearest sharp distance"), false},
                                      {QT_TRANSLATE_NOOP("Planning", "the farthest sharp distance"), true},
                                      {QT_TRANSLATE_NOOP("Planning", "the background distance"), true},
                                      {QT_TRANSLATE_NOOP("Planning", "the foreground distance"), false},
                                      {QT_TRANSLATE_NOOP("Planning", "the nearest distance of the stack"), false},
                                      {QT_TRANSLATE_NOOP("Planning", "the farthest distance of the stack"), true}};
    // The array is indexed by the enum's value, so its rows must stay in PlannerBox's order:
    // Nearest, Farthest, Background, Foreground, StackFrom, StackTo.
    return boxes[static_cast<int>(box)];
}

DistanceEntry checkedDistance(double metres, const QString& what, bool infinityAllowed)
{
    // Positive infinity is tested first, because it would pass the "above 0" test and then fail
    // the upper bound with the wrong message.
    if (std::isinf(metres) && metres > 0) {
        if (infinityAllowed)
            return {kInfiniteDistance, {}};
        return {0, QCoreApplication::translate("Planning", "%1 cannot be infinite.").arg(capitalised(what))};
    }
    // The negated test also refuses NaN and negative infinity, with the "above 0" reason.
    if (!(metres > 0))
        return {0, QCoreApplication::translate("Planning", "%1 must be above 0.").arg(capitalised(what))};
    if (metres < kNearestEntry)
        return {0, QCoreApplication::translate("Planning", "%1 is too small to be a distance: it must be %2 or more.")
                       .arg(capitalised(what), distanceText(kNearestEntry))};
    if (metres > kFarthestEntry)
        return {0, QCoreApplication::translate("Planning", "%1 lies beyond %2.")
                       .arg(capitalised(what), distanceText(kFarthestEntry))};
    return {metres, {}};
}

// What is wrong with two boxes that must hold a nearer and a farther distance, and which boxes
// are at fault (1 the first, 2 the second, 3 both); nothing when they do.
std::pair<QString, int> rangeFault(const DistanceEntry& near, const DistanceEntry& far, const QString& outOfOrder)
{
    // The near box's fault is reported before the far box's. The two are only compared when both
    // have read as distances.
    if (!near.error.isEmpty())
        return {near.error, 1};
    if (!far.error.isEmpty())
        return {far.error, 2};
    // Equal distances count as out of order, since the solver divides by far − near.
    if (!(near.metres < far.metres))
        return {outOfOrder, 3};
    return {};
}

} // namespace

bool workableSettings(int focal, double aperture, double coc)
{
    // Every bound is inclusive, so f/0.6 and kSmallestPlannerCoC themselves are accepted.
    return focal >= kMinFocal && focal <= kMaxFocal && aperture >= kMinAperture && aperture <= kMaxAperture &&
           coc >= kSmallestPlannerCoC && coc <= kMaxCalculatedCoC;
}

QString unworkableSettingsText()
{
    return QCoreApplication::translate(
               "Planning", "No figures at these settings: they need a focal length of %1 to %2 mm, an aperture of "
                           "f/0.6 to f/256 and a CoC of %3 to %4 mm.")
        .arg(kMinFocal)
        .arg(kMaxFocal)
        .arg(plainText(kSmallestPlannerCoC), plainText(kMaxCalculatedCoC));
}

PlannerSettings currentPlannerSettings(const CameraProfile* profile)
{
    const EngineModule& e = Module_engines;
    PlannerSettings s;
    s.focal = e.gFocale;
    s.aperture = e.gOuverture;
    s.coc = e.gCoC;
    s.distance = e.gDistance;
    // Without a profile, frameLongSide stays 0, and blurFiguresText then leaves out the share of
    // the frame.
    if (profile)
        s.frameLongSide =
            std::max(profileMillimetres(profile->sensorWidthMm), profileMillimetres(profile->sensorHeightMm));
    return s;
}

// At f/8 and 550 nm, 2.44 · 0.00055 · 8 = 0.0107 mm, about 10.7 µm.
double airyDisc(double aperture, double wavelength) { return 2.44 * wavelength * aperture; }

// With a CoC of 0.03 mm, 0.03 / (2.44 · 0.00055) gives f/22.4.
double apertureWhereDiffractionReaches(double coc, double wavelength) { return coc / (2.44 * wavelength); }

// Dividing by √2 makes the disc c/√2: with c = 0.03 this gives 22.4 / 1.414 = f/15.8.
double sharpestZoneAperture(double coc, double wavelength) { return coc / (2.44 * wavelength * std::sqrt(2.0)); }

std::optional<DofLimits> limitsWithDiffraction(int focal, double aperture, double coc, double distance, double airy)
{
    // The negated comparison also turns a NaN disc into no limits.
    if (!(airy < coc))
        return std::nullopt;
    // A zero disc uses the CoC unchanged, so the limits are the window's own.
    const double left = airy == 0 ? coc : std::sqrt(coc * coc - airy * airy);
    return dofLimits(hyperfocale(focal, aperture, left), distance);
}

SettingsForLimits settingsForLimits(int focal, double coc, double near, double far)
{
    SettingsForLimits r;
    double H;
    // With an infinite far limit, focusing at the hyperfocal distance puts the near limit at H/2,
    // so near 2 m gives focus 4 m and H 4 m.
    if (std::isinf(far)) {
        r.focus = 2 * near;
        H = 2 * near;
    } else {
        // Near 2 m and far 6 m give focus 24/8 = 3 m and H 24/4 = 6 m. At 50 mm with c 0.03 this
        // needs N = 2500 / 180 = 13.89, shown as f/13.9.
        r.focus = 2 * near * far / (near + far);
        H = 2 * near * far / (far - near);
    }
    const double f = focal;
    r.aperture = f * f / (coc * H * 1000);
    r.shownAperture = apertureRoundedUp(r.aperture);
    // The limits are recomputed with the rounded f-number. A larger f-number shortens H, so they
    // reach at least as far as asked: f/13.9 gives 1.9995 m to 6.005 m.
    r.limits = dofLimits(hyperfocale(focal, r.shownAperture, coc), r.focus);
    return r;
}

double apertureRoundedUp(double aperture)
{
    // 13.89 gives 138.9 tenths, ceiled to 139, so f/13.9. A value of 8.000000000001 lies within
    // 1e-9 of 80 tenths and stays f/8.0, not f/8.1.
    const double tenths = aperture * 10;
    const double nearest = std::round(tenths);
    // The inverse of the window's own limits gives back its f-number to the last few bits.
    if (std::abs(tenths - nearest) <= 1e-9 * nearest)
        return nearest / 10;
    return std::ceil(tenths) / 10;
}

double blurDisc(int focal, double aperture, double focus, double distance)
{
    const double f = focal;
    // Focus and distance are converted to millimetres to match the focal length, so the result is
    // in millimetres.
    const double s = focus * 1000;
    // As D grows, |D − s|/D tends to 1, which leaves f²/(N·s).
    if (std::isinf(distance))
        return f * f / (aperture * s);
    const double D = distance * 1000;
    // 50 mm at f/8, focused at 3 m, with a point at 10 m: 2500 · 7000 / (8 · 3000 · 10000) = 0.073
    // mm.
    return f * f * std::abs(D - s) / (aperture * s * D);
}

StackPlan focusStack(double H, double nearest, double farthest)
{
    StackPlan plan;
    // Solving the far limit H·s/(H − s) = farthest for s gives H·farthest/(H + farthest). An
    // infinite farthest gives s = H.
    double s = std::isinf(farthest) ? H : H * farthest / (H + farthest);
    for (;;) {
        // The count is checked before a shot is added, so shots never holds more than
        // kMostStackShots. tooMany means at least one more was needed.
        if (static_cast<int>(plan.shots.size()) == kMostStackShots) {
            plan.tooMany = true;
            return plan;
        }
        DofLimits limits = dofLimits(H, s);
        // The zone ends where the last one began (or at `farthest`): the formula gives that
        // distance to its last bits, and a table must not show a centimetre's gap between them.
        if (limits.far != -1) {
            limits.far = plan.shots.empty() ? farthest : plan.shots.back().limits.near;
            limits.total = limits.far - limits.near;
        }
        plan.shots.push_back({s, limits});
        // Stops as soon as the zone reaches `nearest`. The last shot may cover somewhat nearer
        // than asked.
        if (limits.near <= nearest)
            return plan;
        // The same inversion as for the first shot, aimed at this shot's near limit, makes the
        // next zone's far limit meet this one's.
        s = limits.near * H / (H + limits.near);
    }
}

DistanceEntry readDistanceEntry(const QString& text, const QString& what, bool infinityAllowed)
{
    // Trimming makes a box holding only spaces count as empty, so it means infinity where that is
    // allowed.
    const QString t = text.trimmed();
    const bool infinite =
        t.isEmpty() || t == kInfinitySign || t.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0;
    if (infinite && infinityAllowed)
        return {kInfiniteDistance, {}};
    // "what" stays lower case here because it falls mid-sentence.
    if (t.isEmpty())
        return {0, QCoreApplication::translate("Planning", "Enter %1.").arg(what)};
    if (infinite)
        return {0, QCoreApplication::translate("Planning", "%1 cannot be infinite.").arg(capitalised(what))};
    const std::optional<double> typed = typedNumber(t);
    if (!typed)
        return {0, QCoreApplication::translate("Planning", "%1 is not a number.").arg(capitalised(what))};
    // The figure is taken in the unit the window shows and converted to metres.
    double metres = fromShownUnit(*typed);
    // A figure too small for a double reads as 0; it is still not the 0 that was not typed.
    static const QRegularExpression someDigit(QStringLiteral("[1-9]"));
    // The leading-minus test keeps a tiny negative figure on the "above 0" reason. denorm_min then
    // fails kNearestEntry, so the user reads "too small" instead of "above 0".
    if (metres == 0 && !t.startsWith(QLatin1Char('-')) && someDigit.match(t).hasMatch())
        metres = std::numeric_limits<double>::denorm_min();
    return checkedDistance(metres, what, infinityAllowed);
}

DistanceEntry readPlannerBox(PlannerBox box, const QString& text)
{
    const BoxTraits b = boxTraits(box);
    // QT_TRANSLATE_NOOP only marks the name for translation, so it is translated here, when it is
    // used.
    return readDistanceEntry(text, QCoreApplication::translate("Planning", b.what), b.infinityAllowed);
}

DistanceEntry plannerBoxDistance(PlannerBox box, double metres)
{
    const BoxTraits b = boxTraits(box);
    return checkedDistance(metres, QCoreApplication::translate("Planning", b.what), b.infinityAllowed);
}

QString plannerBoxCaption(PlannerBox box)
{
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Planning", "Nearest sharp distance"),
        QT_TRANSLATE_NOOP("Planning", "Farthest sharp distance"), QT_TRANSLATE_NOOP("Planning", "Background at"),
        QT_TRANSLATE_NOOP("Planning", "Foreground at"), QT_TRANSLATE_NOOP("Planning", "Stack from"),
        //: the box for the farthest distance of a focus stack, after "Stack from"
        QT_TRANSLATE_NOOP("Planning", "to")};
    // Indexed by the enum like boxTraits, so the captions must stay in PlannerBox's order.
    return QCoreApplication::translate("Planning", captions[static_cast<int>(box)]);
}

QString distanceEntryText(double metres)
{
    if (std::isinf(metres) && metres > 0)
        return kInfinitySign;
    const double shown = toShownUnit(metres);
    // Zero, and figures no box takes, are written short: never as a hundred digits.
    if (!(shown > 0))
        return QStringLiteral("0");
    if (shown < 1e-6 || shown >= 1e9)
        return withLocaleSeparator(QString::number(shown, 'g', 3));
    // Below 1, the decimals grow so that three significant digits show: 0.0345 gives floor(log10)
    // = −2, hence 4 decimals.
    const int decimals = shown >= 1 ? 2 : 2 - static_cast<int>(std::floor(std::log10(shown)));
    return plainText(aRound(shown, decimals));
}

QString fNumberText(double aperture) { return QStringLiteral("f/") + formatByMask(aperture, QStringLiteral("#.0")); }

DiffractionReport diffractionReport(const PlannerSettings& s)
{
    DiffractionReport r;
    if (!usable(s)) {
        r.note = unworkableSettingsText();
        return r;
    }
    const double d = airyDisc(s.aperture);
    const QString ratio = s.coc > 0 ? formatByMask(d / s.coc, QStringLiteral("#.00")) : QStringLiteral("--");
    // The ratio tells how many CoCs the disc spans: a 10.7 µm disc against 0.03 mm reads "0.36 ×
    // CoC".
    r.lines << line(QCoreApplication::translate("Planning", "Airy disc"),
                    micrometresText(d) + QStringLiteral(" (") + ratio + kTimesCoc + QLatin1Char(')'))
            << line(QCoreApplication::translate("Planning", "Diffraction reaches the CoC at"),
                    fNumberText(apertureWhereDiffractionReaches(s.coc)))
            << line(QCoreApplication::translate("Planning", "Sharpest zone at"),
                    fNumberText(sharpestZoneAperture(s.coc)));
    // The disc passed is the one shown in the first line, so the limits and the Airy line agree.
    const std::optional<DofLimits> limits = limitsWithDiffraction(s.focal, s.aperture, s.coc, s.distance, d);
    if (!limits) {
        r.note = QCoreApplication::translate("Planning", "Nothing is sharp: diffraction alone exceeds the CoC");
        return r;
    }
    r.limits << line(QCoreApplication::translate("Planning", "Near limit with diffraction"), distanceText(limits->near))
             << line(QCoreApplication::translate("Planning", "Far limit with diffraction"), limitText(limits->far))
             << line(QCoreApplication::translate("Planning", "Depth of field with diffraction"),
                     limitText(limits->total));
    return r;
}

SolverReport solverReport(const PlannerSettings& s, const DistanceEntry& near, const DistanceEntry& far,
                          double focusFrom, double focusTo)
{
    SolverReport r;
    // Without settings to work with, what the boxes hold does not matter yet.
    if (!usable(s))
        r.error = unworkableSettingsText();
    else
        std::tie(r.error, r.errorField) = rangeFault(
            near, far,
            QCoreApplication::translate("Planning", "The nearest sharp distance must be nearer than the farthest."));
    if (!r.error.isEmpty())
        return r;

    // The reference points into r.settings, so the lines and notes below read the very result the
    // report returns.
    const SettingsForLimits& x = r.settings = settingsForLimits(s.focal, s.coc, near.metres, far.metres);
    const QString aperture = fNumberText(x.shownAperture);
    r.lines << line(QCoreApplication::translate("Planning", "Focus at"), distanceText(x.focus))
            << line(QCoreApplication::translate("Planning", "Aperture needed"), fNumberText(x.shownAperture))
            //: %1 is an f-number, "f/8.0"
            << line(QCoreApplication::translate("Planning", "Near limit at %1").arg(aperture),
                    distanceText(x.limits.near))
            //: %1 is an f-number, "f/8.0"
            << line(QCoreApplication::translate("Planning", "Far limit at %1").arg(aperture), limitText(x.limits.far));

    const double sharpest = sharpestZoneAperture(s.coc);
    // The notes are independent: at f/25, with c 0.03, both the diffraction note and the f/22 note
    // show.
    if (x.shownAperture > sharpest)
        r.notes << QCoreApplication::translate("Planning", "Past %1 diffraction costs more than stopping down gains.")
                       .arg(fNumberText(sharpest));
    if (x.shownAperture > 22)
        r.notes << QCoreApplication::translate("Planning", "Beyond f/22, the smallest aperture of most lenses.");
    if (x.shownAperture < 0.6)
        r.notes << QCoreApplication::translate("Planning",
                                               "Wider than f/0.6, the widest aperture Tavlor takes: Apply sets f/0.6.");
    // The slider's range is inclusive at both ends.
    if (x.focus < focusFrom || x.focus > focusTo)
        r.notes << QCoreApplication::translate(
                       "Planning", "The focus lies outside the distance slider's range, %1 to %2: Apply cannot set it.")
                       .arg(distanceText(focusFrom), distanceText(focusTo));
    return r;
}

QString blurFiguresText(double blur, double frameLongSide, double coc)
{
    QString text = micrometresText(blur);
    // A frame side of 0 means unknown, and the share is left out.
    if (frameLongSide > 0)
        //: after a blur in µm: %1 is the blur's share of the frame's long side, "0.10"
        text += QCoreApplication::translate("Planning", ", %1 % of the frame")
                    .arg(formatByMask(blur * 100 / frameLongSide, QStringLiteral("#.00")));
    return text + QStringLiteral(", ") + formatByMask(blur / coc, QStringLiteral("#.0")) + kTimesCoc;
}

BlurReport blurReport(const PlannerSettings& s, const DistanceEntry& background, const DistanceEntry& foreground)
{
    BlurReport r;
    // The entries bind references to the two arguments. Entry i sets bit 1 << i of errorField:
    // background 1, foreground 2.
    const struct {
        const DistanceEntry& at;
        const char* caption;
    } points[] = {{background, QT_TRANSLATE_NOOP("Planning", "Background blur")},
                  {foreground, QT_TRANSLATE_NOOP("Planning", "Foreground blur")}};
    for (int i = 0; i < 2; ++i) {
        const DistanceEntry& at = points[i].at;
        QString text = QStringLiteral("--");
        // Only the first fault's text is kept, but each faulty box gets its bit. The box's line
        // still shows "--".
        if (!at.error.isEmpty()) {
            if (r.error.isEmpty())
                r.error = at.error;
            r.errorField |= 1 << i;
        } else if (usable(s)) {
            // Blur is measured against the window's own focus distance, s.distance.
            const double b = blurDisc(s.focal, s.aperture, s.distance, at.metres);
            text = blurFiguresText(b, s.frameLongSide, s.coc);
        }
        r.lines << line(QCoreApplication::translate("Planning", points[i].caption), text);
    }
    return r;
}

StackReport stackReport(const PlannerSettings& s, const DistanceEntry& from, const DistanceEntry& to)
{
    StackReport r;
    // The table's columns are narrow: their own entries, so that a translation can be shorter.
    //: the stack table's columns: the number of a picture of the stack, where it is focused, its limits
    r.header << QCoreApplication::translate("Planning", "Shot", "stack table column")
             << QCoreApplication::translate("Planning", "Focus at", "stack table column")
             << QCoreApplication::translate("Planning", "Near limit", "stack table column")
             << QCoreApplication::translate("Planning", "Far limit", "stack table column");
    // H is computed before the settings are checked, but it is only read once no error has been
    // found.
    const double H = hyperfocale(s.focal, s.aperture, s.coc);
    if (!usable(s))
        r.error = unworkableSettingsText();
    else
        std::tie(r.error, r.errorField) =
            rangeFault(from, to, QCoreApplication::translate("Planning", "The stack must end beyond where it starts."));
    // focusStack needs a positive, finite H to step nearer. NaN fails both tests and is refused
    // too.
    if (r.error.isEmpty() && (!(H > 0) || !std::isfinite(H)))
        r.error = QCoreApplication::translate("Planning", "No depth of field to stack at these settings.");
    if (!r.error.isEmpty()) {
        r.shots = line(QCoreApplication::translate("Planning", "Shots"), QStringLiteral("--"));
        return r;
    }
    const StackPlan plan = focusStack(H, from.metres, to.metres);
    // When there are too many shots, no rows are filled, so the table stays empty beside the
    // error.
    if (plan.tooMany) {
        r.shots = line(QCoreApplication::translate("Planning", "Shots"),
                       QCoreApplication::translate("Planning", "more than %1").arg(kMostStackShots));
        r.error =
            QCoreApplication::translate("Planning", "More than %1 shots: stop down or move the nearest point back.")
                .arg(kMostStackShots);
        return r;
    }
    r.shots = line(QCoreApplication::translate("Planning", "Shots"), QString::number(plan.shots.size()));
    // Shots are numbered from 1, from the farthest zone to the nearest.
    for (std::size_t i = 0; i < plan.shots.size(); ++i) {
        const StackShot& shot = plan.shots[i];
        r.rows.push_back({QString::number(i + 1), distanceText(shot.focus), distanceText(shot.limits.near),
                          limitText(shot.limits.far)});
    }
    return r;
}

QString stackTableText(const StackReport& report)
{
    // Every line, the last included, ends in a newline, and cells are separated by tabs.
    QString text = report.header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : report.rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

} // namespace tavlor
