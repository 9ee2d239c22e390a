// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QSize>

namespace tavlor {

// Dial positions: position = 226 - 10 x f-number, so 226 is f/0. The picture is drawn for
// positions 0 to 226; a drag turns the dial from 6 (f/22, closed) to 220 (f/0.6, fully open).
inline constexpr int kDialZero = 226;
inline constexpr int kDialClosed = 6;
inline constexpr int kDialOpen = 220;

// The picture of the lens diaphragm beside the aperture box. `ecart` is ten times the
// f-number (whole part), as the aperture box leaves it: the opening narrows and turns as the f-number grows, and the
// halo of light behind it shrinks with it. The result has an alpha channel and is meant to be the backdrop of a canvas
// of `size` (142 x 138 in the main window). On a screen of `devicePixelRatio` device pixels per window pixel it is
// drawn at full density: size x ratio device pixels, carrying the ratio, with the same layout in window pixels. From
// f/22.6 on (ecart 226 and above) the diaphragm is drawn closed.
QImage composeApertureDial(int ecart, QSize size = QSize(142, 138), double devicePixelRatio = 1.0);

// The opening: a nonagon given as ten whole-number vertices, the last equal to the first.
QPolygon apertureOpening(int ecart, QSize size);

// Where the halo is drawn, at its scaled size (empty once the f-number closes it to nothing).
QRect apertureHaloRect(int ecart, QSize size);

// Which blade picture (1 to 5, for "-01" to "-05") is drawn for a dial position. The blades
// change with every point of the dial so that a drag shows them moving.
int apertureBladePicture(int ecart);

} // namespace tavlor
