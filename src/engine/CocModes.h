// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavlor {

// The three ways of deriving the circle of confusion from the selected format, and the CoC
// calculator's result (mainWindowState.calculatedCoC), which stays in force, whatever the
// camera, until a mode is chosen again.
enum CocMode { kCocZeiss = 0, kCocAlternative = 1, kCocPixels = 2, kCocCalculated = 3 };

// Menu texts of the three format modes, in mode order.
QStringList cocModeMenuTexts();
// Menu text of the calculated CoC, naming its value: "Calculated CoC (0.03mm)".
QString calculatedCocMenuText();
// Help tag of the CoC value label for a mode actually applied.
QString cocModeHelpTag(int mode);

struct CocChoice {
    double coc = 0; // mm, kept to the mode's decimals
    int mode = 0;   // the mode actually applied (0 when pixel data is missing)
};

// A format as the modes read it: the sides in whole mm, the pixel counts (0: no pixel data) and
// the divisor of the diagonal (1730 for film, 1442 otherwise).
struct CocFormat {
    int sensorWidth = 0;  // long side
    int sensorHeight = 0; // short side
    double resoWidth = 0; // larger pixel count
    double resoHeight = 0;
    int support = 1442;
};
struct CameraProfile;
CocFormat cocFormat(const CameraProfile& profile);

// The CoC of format mode `mode` (0-2) for `format`, kept to the mode's decimals; the pixel modes
// fall back to mode 0 without pixel data.
CocChoice formatCoC(int mode, const CocFormat& format);

// Computes the circle of confusion of `mode` from the engine's sensor and pixel data. Modes 1
// and 2 need pixel data and fall back to mode 0 without it; mode 3 gives the calculated CoC,
// and falls back to mode 0 while there is none; a mode outside 0-3 gives nothing.
std::optional<CocChoice> computeCoC(int mode);

class WindowFields;

// Puts the CoC calculator's result `coc` (mm, positive and finite) in force as mode 3, with
// everything applying a mode does.
void useCalculatedCoC(WindowFields& window, double coc);

// Applies a mode: computes the circle of confusion from the selected format, shows it in the
// CoC label with the mode's help tag, recalculates, sets up and redraws the viewfinder and
// repaints the distance slider. A mode outside 0-3 leaves the CoC and its help tag as they are.
void MenuCoCtype_check(WindowFields& window, int mode);

// One entry of a circle-of-confusion menu.
struct CocMenuItem {
    QString text;
    int tag = 0;
    bool enabled = true;
    bool checked = false;
};

// The entries for a menu that already holds `existingItems` items: the three format modes,
// and a fourth naming the calculated CoC once the calculator has given one. Tags are
// positions, the two pixel modes are disabled without pixel data, the mode in force is checked.
std::vector<CocMenuItem> MenuCoCtype_init(int existingItems = 0);

// The state of the menu bar's "CoC Mode" submenu each time the menus are about to show.
// Without pixel data a pixel mode in force goes back to 0 here.
std::vector<CocMenuItem> cocSubmenuState();

} // namespace tavlor
