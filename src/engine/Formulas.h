// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CameraProfile.h"

namespace tavlor {

// Thin-lens depth of field with the hyperfocal distance f²/(N·c), no focal-length term added.
// Focal length and CoC in mm, distances in metres, angles in degrees; -1 stands for infinity.

double hyperfocale(int focal, double aperture, double coc);
double DOF_firstPlan(double H, double D); // near limit; stored in Module_engines.gDppn
double DOF_lastPlan(double H, double D);  // far limit or -1; stored in Module_engines.gDdpn
double DOF_total(double H, double D);     // gDdpn - gDppn, or -1; call after the two above

// The near and far limits and the total depth the calculation pass shows for H and D, with its
// rule that a focus printing as the hyperfocal distance reaches it. Writes no engine variable.
struct DofLimits {
    double near = 0;
    double far = -1;   // -1: infinity
    double total = -1; // -1: infinity
};
DofLimits dofLimits(double H, double D);
double AngleDeChamp(int focal, double d); // angle of view over the image dimension d (mm)
double hypothenuse(int a, int b);
// Crop factor of the profile's format against 24x36, kept to two decimals.
double Equivalent2436(const CameraProfile& profile);
double aRound(double x, int n);      // nearest, n decimals
double roundNumber(double x, int n); // towards minus infinity, n decimals

// Whole part of a real (fraction dropped), saturated to the 32-bit range; not-a-number gives 0.
int wholePart(double x);

// A millimetre field of the profile table as a number. The table holds point-decimal text.
double profileMillimetres(const QString& text);

} // namespace tavlor
