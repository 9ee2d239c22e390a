// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculation.h"

#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"

namespace tavlor {
namespace {

QString angleText(int f, double diagonal, double h, double w)
{
    const QString mask = QStringLiteral("#.#");
    const QString deg = QStringLiteral("\u00B0");
    return formatString(AngleDeChamp(f, diagonal), mask) + deg + QStringLiteral(" (") +
           formatString(AngleDeChamp(f, h), mask) + deg + QStringLiteral(" - ") +
           formatString(AngleDeChamp(f, w), mask) + deg + QStringLiteral(" )");
}

QString angleHelpTag(int f, double diagonal, double h, double w)
{
    return ConvertDegresDecimal(AngleDeChamp(f, diagonal)) + QStringLiteral(" (") +
           ConvertDegresDecimal(AngleDeChamp(f, h)) + QStringLiteral(" - ") + ConvertDegresDecimal(AngleDeChamp(f, w)) +
           QStringLiteral(" )");
}

void runPass(CalculationFields& fields)
{
    EngineModule& e = Module_engines;
    using L = ResultLabel;

    if (e.gFocale == -1)
        e.gFocale = wholePart(leadingValue(fields.focalBoxText()));
    e.gOuverture = leadingValue(fields.apertureBoxText());

    const double H = hyperfocale(e.gFocale, e.gOuverture, e.gCoC);
    e.gHyperfocale = H;
    fields.setText(L::Label16, distanceText(H));
    fields.setHelpTag(L::Label16, distanceHelpTag(H));

    const double near = DOF_firstPlan(H, e.gDistance);
    fields.setText(L::Label17, distanceText(near));
    fields.setHelpTag(L::Label17, distanceHelpTag(near));

    const double D = e.gDistance;
    const double before = D - near;
    const double far = DOF_lastPlan(H, D);

    // Texts that print alike count as equal, so a focus a hair below the hyperfocal distance
    // reads as infinite, as the figures on screen suggest.
    double after = -1;
    if (plainText(H) == plainText(D) || !(far > -1)) {
        fields.setText(L::Label18, kInfinitySign);
        fields.setText(L::Label19, kInfinitySign);
        fields.setText(L::Label22, distanceText(D));
    } else {
        fields.setText(L::Label18, distanceText(far));
        fields.setHelpTag(L::Label18, distanceHelpTag(far));
        fields.setText(L::Label19, distanceText(DOF_total(H, D)));
        fields.setText(L::Label22, distanceText(D));
        after = far - D;
    }

    if (after == -1) {
        fields.setText(L::LabelEspaceAvant, distanceText(before));
        fields.setText(L::LabelEspaceApres, kInfinitySign);
    } else {
        const double pctBefore = aRound(before * 100 / (before + after), 0);
        const double pctAfter = aRound(after * 100 / (before + after), 0);
        fields.setText(L::LabelEspaceAvant,
                       distanceText(before) + QStringLiteral(" (") + plainText(pctBefore) + QStringLiteral("%)"));
        fields.setText(L::LabelEspaceApres,
                       distanceText(after) + QStringLiteral(" (") + plainText(pctAfter) + QStringLiteral("%)"));
    }

    const CameraProfile* profile = fields.selectedProfile();
    if (!profile)
        return;

    const double h = profileMillimetres(profile->sensorHeightMm);
    const double w = profileMillimetres(profile->sensorWidthMm);
    const double diagonal = hypothenuse(wholePart(h), wholePart(w));
    const int f = e.gFocale;
    fields.setText(L::Label_Angle, angleText(f, diagonal, h, w));
    fields.setHelpTag(L::Label_Angle, angleHelpTag(f, diagonal, h, w));

    const double crop = Equivalent2436(*profile);
    fields.setText(L::factorCrop, QStringLiteral("Crop Factor : x") + plainText(crop));
    fields.setText(L::factorFocale,
                   QStringLiteral("Equ.: \u00B1") + formatString(crop * f, QStringLiteral("#")) + QStringLiteral("mm"));
    fields.setHelpTag(L::factorFocale,
                      QStringLiteral("Equ.: ") + formatString(crop * f, QStringLiteral("#.##")) + QStringLiteral("mm"));

    fields.setDistanceSliderRange(50 * e.gSliderScale, 0, 0.4 * e.gSliderScale);
    fields.Create_simulation();
}

} // namespace

void calculation(CalculationFields& fields)
{
    runPass(fields);
    Q_EMIT calculationPasses().passEnded();
}

CalculationPasses& calculationPasses()
{
    static CalculationPasses passes;
    return passes;
}

} // namespace tavlor
