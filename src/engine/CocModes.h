#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavlor {

// The three ways of deriving the circle of confusion from the selected format.
enum CocMode { kCocZeiss = 0, kCocAlternative = 1, kCocPixels = 2 };

// Menu texts, in mode order.
QStringList cocModeMenuTexts();
// Help tag of the CoC value label for a mode actually applied.
QString cocModeHelpTag(int mode);

struct CocChoice {
    double coc = 0;  // mm, kept to the mode's decimals
    int mode = 0;    // the mode actually applied (0 when pixel data is missing)
};

// Computes the circle of confusion of `mode` from the engine's sensor and pixel data. Modes 1
// and 2 need pixel data and fall back to mode 0 without it; a mode outside 0-2 gives nothing.
std::optional<CocChoice> computeCoC(int mode);

} // namespace tavlor
