// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Formulas.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace tavlor {

// The planner's questions, answered with the window's own model: the hyperfocal distance
// f²/(N·c) and the limits H·s/(H±s). Focal length, CoC and blur in mm, distances in metres,
// apertures as f-numbers. An input distance of infinity is a true infinity here; the window's
// -1 for an infinite far limit is kept in DofLimits only.

inline constexpr double kInfiniteDistance = std::numeric_limits<double>::infinity();
// Light of 550 nm, the middle of the visible range.
inline constexpr double kWavelengthMm = 0.00055;
// Distances the planner takes, in metres: beyond this a figure means nothing to a camera.
inline constexpr double kFarthestEntry = 50000;
// And below this one (a millimetre) no distance is one a planner is asked about.
inline constexpr double kNearestEntry = 0.001;
// A CoC smaller than this (a tenth of a micrometre, an eighth of a phone's pixel) is no CoC to
// plan with; the window's largest is kMaxCalculatedCoC.
inline constexpr double kSmallestPlannerCoC = 0.0001;
// A longer focus stack is no plan anyone shoots.
inline constexpr int kMostStackShots = 50;

// What the planner reads of the main window.
struct PlannerSettings {
    int focal = 0;            // gFocale
    double aperture = 0;      // gOuverture
    double coc = 0;           // gCoC
    double distance = 0;      // gDistance
    double frameLongSide = 0; // the format's long side, exact, from the profile; 0: unknown
};
// Whether the window's settings give figures to work with: outside these a focal length of 0
// gives no depth at all, and an aperture of 1e300 or a CoC of 1e-300 give hundred-digit figures.
bool workableSettings(int focal, double aperture, double coc);
// Why there are no figures, where the settings are not workable.
QString unworkableSettingsText();

// The engine's current values, and the long side of `profile` (nullptr: unknown).
PlannerSettings currentPlannerSettings(const CameraProfile* profile);

// --- Diffraction ----------------------------------------------------------------------------

// Diameter of the Airy disc at f-number N: 2.44·λ·N.
double airyDisc(double aperture, double wavelength = kWavelengthMm);
// The f-number whose Airy disc equals the CoC.
double apertureWhereDiffractionReaches(double coc, double wavelength = kWavelengthMm);
// The f-number of the deepest zone once diffraction counts: there it blurs as much as defocus
// does, d = c/√2.
double sharpestZoneAperture(double coc, double wavelength = kWavelengthMm);
// The window's limits with the CoC that diffraction leaves to defocus, √(c² − d²); nothing
// where the disc alone is as large as the CoC. A disc of 0 gives the window's limits.
std::optional<DofLimits> limitsWithDiffraction(int focal, double aperture, double coc, double distance, double airy);

// --- From the limits to the settings --------------------------------------------------------

struct SettingsForLimits {
    double focus = 0;         // m
    double aperture = 0;      // the exact f-number that makes the limits the ones asked for
    double shownAperture = 0; // rounded up to the tenth, so that it covers them
    DofLimits limits;         // what shownAperture gives at focus
};
// The exact inverse of the window's limits: s = 2·Dn·Df/(Dn+Df), H = 2·Dn·Df/(Df−Dn), or
// s = H = 2·Dn for an infinite Df; then N = f²/(c·H). Needs 0 < near < far.
SettingsForLimits settingsForLimits(int focal, double coc, double near, double far);
// Up to the next tenth; a value a rounding error above a tenth is that tenth.
double apertureRoundedUp(double aperture);

// --- Blur ------------------------------------------------------------------------------------

// Diameter of the blur disc of a point at `distance` while focused at `focus` (both m; distance
// may be infinite): f²·|D − s|/(N·s·D), the approximation of the window's limits, so that it
// equals the CoC exactly at them.
double blurDisc(int focal, double aperture, double focus, double distance);

// A blur disc of `blur` mm as the tool windows write it: in micrometres, as a share of the
// frame's long side (left out where that is 0, unknown) and in CoCs: "34.7 µm, 0.10 % of the
// frame, 1.2 × CoC".
QString blurFiguresText(double blur, double frameLongSide, double coc);

// --- Focus stacking -------------------------------------------------------------------------

struct StackShot {
    double focus = 0;
    DofLimits limits; // far -1: infinity
};
struct StackPlan {
    std::vector<StackShot> shots;
    bool tooMany = false; // more than kMostStackShots would be needed; shots holds the first ones
};
// Shots from far to near at hyperfocal distance H, each zone ending where the last began, until
// a near limit reaches `nearest`. The first shot's far limit is `farthest` (infinite: s₁ = H).
StackPlan focusStack(double H, double nearest, double farthest);

// --- What the planner shows -----------------------------------------------------------------

// A distance typed in the unit shown, read into metres.
struct DistanceEntry {
    double metres = 0;
    QString error; // empty when the entry is a distance
};
// Takes a number with the point or the locale's separator, nothing else. Where `infinityAllowed`,
// an empty box, "inf" and "∞" mean infinity. Refused, with a reason naming `what` ("the
// nearest sharp distance"): an empty box, text, zero or less, under kNearestEntry, beyond
// kFarthestEntry.
DistanceEntry readDistanceEntry(const QString& text, const QString& what, bool infinityAllowed);

// The planner's distance boxes, each read with its own name and its own view of infinity.
enum class PlannerBox { Nearest, Farthest, Background, Foreground, StackFrom, StackTo };
DistanceEntry readPlannerBox(PlannerBox box, const QString& text);
// A distance in metres checked as the box checks a typed one.
DistanceEntry plannerBoxDistance(PlannerBox box, double metres);
// The box's caption, which is also its name for assistive technology.
QString plannerBoxCaption(PlannerBox box);

// A distance in metres as the planner writes it into a box: in the unit shown, to hundredths
// (three significant digits below 1), "∞" for infinity; 0 for no distance at all, and an exponent
// for figures too small or too large for any box.
QString distanceEntryText(double metres);

// "f/15.8"
QString fNumberText(double aperture);

struct DiffractionReport {
    QStringList lines;  // Airy disc, where diffraction reaches the CoC, sharpest zone
    QStringList limits; // near, far and depth with diffraction; empty where nothing is sharp
    QString note;       // why the limits are missing; empty otherwise
};
DiffractionReport diffractionReport(const PlannerSettings& settings);

struct SolverReport {
    QString error;      // empty when the limits give settings
    int errorField = 0; // the boxes at fault: 1 near, 2 far, 3 both, 0 none
    QStringList lines;  // focus, aperture, near and far limits
    QStringList notes;  // diffraction, the lens's end, the slider's range
    SettingsForLimits settings;
};
// `focusFrom`, `focusTo`: the focus distances the window can be set to (the slider's range).
SolverReport solverReport(const PlannerSettings& settings, const DistanceEntry& near, const DistanceEntry& far,
                          double focusFrom, double focusTo);

struct BlurReport {
    QString error;      // the first box's fault; the other box's line still shows
    int errorField = 0; // the boxes at fault: 1 background, 2 foreground, 3 both
    QStringList lines;  // background, then foreground blur
};
BlurReport blurReport(const PlannerSettings& settings, const DistanceEntry& background,
                      const DistanceEntry& foreground);

struct StackReport {
    QString error;
    int errorField = 0; // the boxes at fault: 1 from, 2 to, 3 both, 0 none
    QString shots;      // "Shots: 5"
    QStringList header; // the table's columns
    std::vector<QStringList> rows;
};
StackReport stackReport(const PlannerSettings& settings, const DistanceEntry& from, const DistanceEntry& to);
// The table as tab-separated text, its header first, one line per row.
QString stackTableText(const StackReport& report);

} // namespace tavlor
