// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"
#include "CocModes.h"

#include <QString>

#include <optional>

namespace tavlor {

// Two setups side by side, each computed with the window's own formulas and written with its
// own texts, and the settings that make the second match the first. The format's sides are
// taken in whole millimetres, as the engine keeps the format for the CoC and the real frame.

struct CompareSetup {
    int focal = 0;        // mm
    double aperture = 0;  // f-number
    double distance = 0;  // focus, metres
    double coc = 0;       // mm
    int longSide = 0;     // whole mm
    int shortSide = 0;    // whole mm
    double exactLong = 0; // the profile's long side, for the angle the window shows
    double crop = 0;      // Equivalent2436 of the profile
};
CompareSetup compareSetup(const CameraProfile& profile, int focal, double aperture, double distance, double coc);

// The figures of one column. The distance texts are the calculation pass's, so that the first
// column reads exactly as the main window.
struct CompareFigures {
    QString hyperfocal, near, far, total, before, after;
    QString blur;               // "34.7 µm, 0.10 % of the frame, 1.2 × CoC", or why there is none
    QString field;              // "5.76m x 3.84m", width first
    QString angle;              // horizontal angle of view, "39.6°"
    QString equivalentFocal;    // "±50mm"
    QString equivalentAperture; // "f/4.5"
};

// Diameter on the sensor, in mm, of the blur disc of a point at `distance` (m, may be infinite)
// while focused at `focus` (m): f²/(N·(s − f)) · |d − s|/d. Nothing when the focus lies
// within the focal length.
std::optional<double> backgroundBlur(int focal, double aperture, double focus, double distance);

CompareFigures compareFigures(const CompareSetup& setup, double background);

// A column's figures as a screen reader says them after `lead` (the column, or what a match
// set): "B, near 5.59 metres, far 14.08 metres, background blur ..., field ...".
QString spokenComparison(const QString& lead, const CompareFigures& figures);

// --- Matching B to A -----------------------------------------------------------------------

// B's f-number for A's hyperfocal distance, with B's focal length and CoC: then, at the same
// focus, the window's limits are A's.
double apertureForSameDepth(const CompareSetup& a, int focalB, double cocB);
// B's f-number for the same blur as a share of the frame at equal focus:
// N_B = N_A · (f_B / f_A)² · (W_A / W_B).
double apertureForSameBlur(const CompareSetup& a, int focalB, int longSideB);
// B's focus distance for A's field width: s_B = s_A · (W_A / f_A) / (W_B / f_B).
double distanceForSameFraming(const CompareSetup& a, int focalB, int longSideB);

// An f-number as a match writes it: to hundredths where tenths would hide it ("f/3.1", "f/0.03").
QString matchedFNumberText(double aperture);

// The f-numbers any lens reaches; the window's aperture box takes from kMinAperture.
inline constexpr double kLargestMatchAperture = 64;
// Why an f-number is no setting of the lens, empty when it is one. `lensAperture` is a built-in
// lens's aperture ("2.8" or "2.8-5.6"; empty for interchangeable lenses): it opens no wider.
QString apertureProblem(double aperture, const QString& lensAperture);
// Why a focus distance is outside what the main window takes (0.4 to 50 m), empty otherwise.
QString distanceProblem(double metres);

} // namespace tavlor
