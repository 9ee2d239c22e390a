// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>

namespace tavlor {

// The viewfinder preview: a landscape cut to the camera's frame proportions, outlined in white,
// with the subject standing in it at the size it has in the frame at the focus distance.

// CanvasViseur's size in the main window's layout.
inline constexpr QSize kViseurCanvasSize{216, 125};

// Sizes the frame to the canvas from the real frame BC_1 x BC_2 (metres): the largest rectangle
// of those proportions that fits with its long side along the canvas's long side. Writes
// facteurLocalViseur (metres per pixel), RealViseurWidth and RealViseurHeight. Call it after a
// camera change and after a circle-of-confusion mode change. Before the first scene pass the
// real frame is 0 x 0 and so is the frame.
void initViseur(QSize canvas = kViseurCanvasSize);

// Where refreshViseur puts the frame (its top edge on the canvas's, centred across) and the
// subject's picture (which the frame's mask cuts), from the engine state as it stands.
struct ViseurLayout {
    QRect frame;
    QRectF subject; // whole-pixel edges; far larger than the canvas at a close focus
};
ViseurLayout viseurLayout(QSize canvas = kViseurCanvasSize);

// Draws the preview into a new picture of the canvas's size, transparent outside the frame:
// the new backdrop of CanvasViseur. Updates facteurLocalViseur; the frame's size stays as the
// last initViseur left it. Recolours the shared subject picture white.
// When the picture cannot be made: a beep and the message "Error Camera Eyes", and nothing,
// so the canvas keeps its backdrop.
// On a screen of `devicePixelRatio` device pixels per window pixel the picture is drawn at full
// density (canvas x ratio device pixels, carrying the ratio) with the same layout.
std::optional<QImage> refreshViseur(QSize canvas = kViseurCanvasSize, double devicePixelRatio = 1.0);

} // namespace tavlor
