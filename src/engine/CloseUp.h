// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Planning.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavlor {

// Close-up and macro work, where the distant-subject model of the window (H = f²/(N·c)) means
// nothing: everything follows from the magnification m. The formulas are those of the
// photographic optics texts (S. F. Ray, "Applied Photographic Optics", the chapters on close-up
// photography and depth of field; the same forms in Kingslake's "Optics in Photography"):
//  - the working (effective) f-number of a lens at magnification m with pupil magnification P
//    (exit over entrance pupil): N_w = N·(1 + m/P); a teleconverter of factor k multiplies the
//    cone by k and leaves the lens itself at m/k, so N_w = N·(k + m/P);
//  - the total depth of field on the subject side, for a subject far nearer than the hyperfocal
//    distance: 2·N_w·c/m²;
//  - the depth within which diffraction's blur stays at the wave-optics limit (a quarter wave of
//    focus error): 4·λ·N_w²/m²;
//  - thin-lens accessories on a lens focused at infinity: an extension e and a close-up lens of
//    D dioptres give m = (f + e)·(1/f + D/1000) − 1, times the converter's k.
// Lengths in mm, magnifications as ratios (0.5 is 1:2), apertures as f-numbers.

inline constexpr double kMostMagnification = 20;
inline constexpr int kMostRailFrames = 500;

double workingFNumber(double aperture, double m, double pupil, double converter);
double closeUpDepth(double workingAperture, double coc, double m);
double waveOpticsDepth(double workingAperture, double m, double wavelength = kWavelengthMm);
double accessoryMagnification(int focal, double tube, double dioptres, double converter);
// Where a close-up lens alone, on a lens focused at infinity, focuses: 1000/D mm from it.
double closeUpLensWorkingDistance(double dioptres);
// The marked f-number whose working f-number gives the deepest zone once diffraction counts.
double sharpestMarkedAperture(double coc, double m, double pupil, double converter, double wavelength = kWavelengthMm);
// The marked f-number for a total depth `depth`, rounded up to the tenth so that it gives at
// least that depth.
double apertureForDepth(double depth, double m, double coc, double pupil, double converter);

// Frames along a focus rail through `subjectDepth`, each zone `zoneDepth` deep overlapping the
// next by `overlapPercent`: the step is the zone less the overlap, the frames ⌈depth / step⌉ + 1.
struct RailPlan {
    double step = 0;
    int frames = 0;
    bool tooMany = false; // more than kMostRailFrames
};
RailPlan railPlan(double zoneDepth, double subjectDepth, double overlapPercent);

// --- What the close-up window shows ---------------------------------------------------------

// What the window reads of the main window.
struct CloseUpSettings {
    int focal = 0;
    double aperture = 0;
    double coc = 0;
    double frameLongSide = 0; // mm, exact from the profile; 0: unknown
    double frameShortSide = 0;
};
CloseUpSettings currentCloseUpSettings(const CameraProfile* profile);

enum class CloseUpBox {
    Magnification,
    FieldWidth,
    PupilMagnification,
    Teleconverter,
    ExtensionTube,
    CloseUpLens,
    SubjectDepth,
    Overlap,
    DepthWanted
};
inline constexpr int kCloseUpBoxCount = 9;

// A box's caption, its name for assistive technology, and its unit in words.
QString closeUpBoxCaption(CloseUpBox box);
QString closeUpBoxUnit(CloseUpBox box);

struct CloseUpEntry {
    std::optional<double> value; // nothing in an optional box left empty
    QString error;               // one line; empty when the entry is good
};
// Reads a box as typed: a number with the point or the locale's separator; the magnification
// also as "1:2", "1/2", "0.5x" or "2:1", the teleconverter also as "none" or "1.4x". Refused,
// with a reason: text, values outside the box's range, "1:0".
CloseUpEntry readCloseUpBox(CloseUpBox box, const QString& text);
// "No teleconverter" in the user's language: what the teleconverter box shows for none, and one
// of the words readCloseUpBox takes there ("none" is always taken too).
QString noTeleconverterText();

// Three significant digits, trailing zeros dropped: 0.768, 2.88, 36, 1250.
QString significant(double x);
// A magnification as a ratio: 1 -> "1:1", 0.5 -> "1:2", 2 -> "2:1", 0.37 -> "1:2.7".
QString magnificationText(double m);
// A size on the subject in mm to three significant digits ("0.768 mm"), with inches beside it
// where distances are shown in feet ("0.768 mm (0.0302 in)").
QString subjectSizeText(double mm);
// The field width in mm for a magnification, and the magnification for a field width.
double fieldWidthFor(const CloseUpSettings& settings, double m);
double magnificationForFieldWidth(const CloseUpSettings& settings, double width);

struct CloseUpInputs {
    double m = 1;
    double pupil = 1;
    double converter = 1;
    double tube = 0;
    double dioptres = 0;
    double subjectDepth = 10;
    double overlap = 20;
    std::optional<double> depthWanted;
};

struct CloseUpReport {
    QStringList converter;   // focal length and marked f-number with the converter
    QStringList lens;        // working f-number, depth, wave-optics depth, Airy disc, sharpest
    QString diffraction;     // where diffraction alone passes the CoC; else empty
    QString field;           // "Field: 36 x 24 mm"
    QStringList accessories; // the magnification they give; the close-up lens's working distance
    QStringList rail;        // step, frames
    QString railProblem;     // more frames than a rail plan takes
    QString apertureForDepth;
    QString problem;       // the settings give nothing to work with; the rest is empty then
    double accessoryM = 0; // what "Use" puts in the magnification box
};
CloseUpReport closeUpReport(const CloseUpSettings& settings, const CloseUpInputs& inputs);

} // namespace tavlor
