// SPDX-License-Identifier: GPL-3.0-or-later
#include "CocModes.h"

#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "WindowFields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tavlor {

// A text's position in this list is the mode number that MenuCoCtype_init compares with
// kCocAlternative, kCocPixels and gCoC_type, so the order must follow those constants.
QStringList cocModeMenuTexts()
{
    return {QCoreApplication::translate("CocModes", "Zeiss Formula (default)"),
            QCoreApplication::translate("CocModes", "Alternative Coc"),
            QCoreApplication::translate("CocModes", "Pixels Coc")};
}

QString calculatedCocMenuText()
{
    //: %1 is the CoC in mm, "0.0302"
    return QCoreApplication::translate("CocModes", "Calculated CoC (%1mm)")
        .arg(plainText(mainWindowState.calculatedCoC));
}

// Any mode other than the three named ones, including out-of-range values, gets the Zeiss tag.
QString cocModeHelpTag(int mode)
{
    switch (mode) {
    case kCocCalculated:
        return QCoreApplication::translate("CocModes", "Calculated CoC");
    case kCocAlternative:
        return QCoreApplication::translate("CocModes", "Alternative CoC");
    case kCocPixels:
        return QCoreApplication::translate("CocModes", "Pixel CoC");
    default:
        return QCoreApplication::translate("CocModes", "Zeiss Formula");
    }
}

// The Zeiss divisor is 1730 for film ("argent") and 1442 for every other kind. The sides and the
// pixel counts are each sorted into long and short.
CocFormat cocFormat(const CameraProfile& p)
{
    CocFormat f;
    f.support = p.kind == QLatin1String("argent") ? 1730 : 1442;
    const double a = profileMillimetres(p.sensorHeightMm);
    const double b = profileMillimetres(p.sensorWidthMm);
    f.sensorWidth = wholePart(std::max(a, b));
    f.sensorHeight = wholePart(std::min(a, b));
    const double ph = leadingValue(p.pixelsHeight);
    const double pw = leadingValue(p.pixelsWidth);
    // A single pixel count is no pixel data: both stay 0 so that no mode divides by it.
    const bool pixelData = ph > 0 && pw > 0;
    f.resoWidth = pixelData ? std::max(ph, pw) : 0;
    f.resoHeight = pixelData ? std::min(ph, pw) : 0;
    return f;
}

// An unknown mode becomes Zeiss, and so does Alternative or Pixels without pixel data. The
// returned mode says which formula was actually used. Zeiss divides the diagonal by the divisor: a
// 36 × 24 digital frame gives √1872 ≈ 43.27 / 1442 ≈ 0.0300 mm.
CocChoice formatCoC(int mode, const CocFormat& f)
{
    if (mode != kCocAlternative && mode != kCocPixels)
        mode = kCocZeiss;
    if (mode != kCocZeiss && f.resoWidth == 0)
        mode = kCocZeiss;
    const double w = f.sensorWidth;
    const double h = f.sensorHeight;
    // The value is kept to the mask's decimals by a round trip through text, as shown.
    auto kept = [](double x, const char* mask) { return localeValue(formatByMask(x, QString::fromLatin1(mask))); };
    switch (mode) {
    case kCocAlternative:
        return CocChoice{kept(w / f.resoWidth, "#.####"), mode};
    case kCocPixels:
        return CocChoice{kept(1.5 * w / std::sqrt(f.resoWidth * f.resoHeight * w / h), "#.########"), mode};
    default:
        return CocChoice{kept(std::sqrt(h * h + w * w) / f.support, "#.####"), mode};
    }
}

// A mode outside the range gives nothing. The calculated mode uses the stored value when one above
// 0 exists, and otherwise falls back to Zeiss.
std::optional<CocChoice> computeCoC(int mode)
{
    if (mode < kCocZeiss || mode > kCocCalculated)
        return std::nullopt;
    const EngineModule& e = Module_engines;
    if (mode == kCocCalculated) {
        if (mainWindowState.calculatedCoC > 0)
            return CocChoice{mainWindowState.calculatedCoC, mode};
        mode = kCocZeiss;
    }
    return formatCoC(mode, {e.sensorWidth, e.sensorHeight, e.resoWidth, e.resoHeight, e.support_CoC});
}

// The requested mode is stored first. If computeCoC refuses it, gCoC_type still holds that mode
// while gCoC and the help tag keep their old values. The calculation pass runs before the
// viewfinder and the slider are refreshed, so that those two can read its results.
void MenuCoCtype_check(WindowFields& window, int mode)
{
    mainWindowState.gCoC_type = mode;
    if (const auto choice = computeCoC(mode)) {
        Module_engines.gCoC = choice->coc;
        mainWindowState.gCoC_type = choice->mode;
        window.setCocHelpTag(cocModeHelpTag(choice->mode));
    }
    window.setCocText(plainText(Module_engines.gCoC) + QStringLiteral("mm"));
    calculation(window);
    window.initViseur();
    window.refreshViseur();
    window.refreshDistanceSlider();
}

// The value must be stored before the mode is selected, because computeCoC reads it from there.
void useCalculatedCoC(WindowFields& window, double coc)
{
    mainWindowState.calculatedCoC = coc;
    MenuCoCtype_check(window, kCocCalculated);
}

// Tags continue from existingItems so they follow the menu's current items. The calculated entry
// is listed only once a calculated CoC exists. Alternative and Pixels are disabled without pixel
// data.
std::vector<CocMenuItem> MenuCoCtype_init(int existingItems)
{
    std::vector<CocMenuItem> items;
    QStringList texts = cocModeMenuTexts();
    if (mainWindowState.calculatedCoC > 0)
        texts << calculatedCocMenuText();
    const bool pixelData = Module_engines.resoWidth != 0;
    for (int i = 0; i < texts.size(); ++i) {
        CocMenuItem item;
        item.text = texts[i];
        item.tag = existingItems + i;
        item.enabled = (i != kCocAlternative && i != kCocPixels) || pixelData;
        item.checked = i == mainWindowState.gCoC_type;
        items.push_back(item);
    }
    return items;
}

std::vector<CocMenuItem> cocSubmenuState()
{
    // The calculated CoC does not depend on the format: it stays in force without pixel data.
    if (Module_engines.resoWidth == 0 && mainWindowState.gCoC_type != kCocCalculated)
        mainWindowState.gCoC_type = kCocZeiss;
    return MenuCoCtype_init(0);
}

} // namespace tavlor
