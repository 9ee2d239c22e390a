// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavlor {

// The circle of confusion for a print: the blur an eye resolves on the print at its viewing
// distance, b = (1 / lp_mm) · (V / 250), brought back to the frame by the enlargement E = print
// long side / frame long side: CoC = b / E. Lengths in mm.

// The usual print sizes offered in the box, in its order: "10x15 cm" ... "8x10 in".
QStringList printSizeNames();
// What the viewing-distance box offers besides a distance: the print's diagonal.
QString viewingAtDiagonalText();
inline constexpr double kNormalViewingDistance = 250; // mm, the distance eyesight is given at
inline constexpr double kNormalEyesight = 5;          // line pairs per mm at 25 cm
inline constexpr double kCriticalEyesight = 8;

struct PrintCocBoxes {
    QString print;    // a size's name or the long side in mm
    QString viewing;  // mm, or viewingAtDiagonalText()
    QString eyesight; // line pairs per mm at 25 cm
};

struct PrintCocReport {
    QString error;      // the first box's fault
    int errorField = 0; // the boxes at fault: 1 print, 2 viewing distance, 4 eyesight
    QStringList lines;  // the blur allowed on the print, the enlargement, the CoC
    double coc = 0;     // mm to 4 decimals, as shown; 0 where there is none
};
// `frameLong`, `frameShort`: the format's sides (mm); 0 where unknown. A print typed by its long
// side has the frame's proportions.
PrintCocReport printCocReport(const PrintCocBoxes& boxes, double frameLong, double frameShort);

// "0.0242 mm"
QString printCocText(double coc);

} // namespace tavlor
