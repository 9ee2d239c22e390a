// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculation.h"

#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace tavlor {
namespace {

QString angleText(int f, double diagonal, double h, double w)
{
    return angleOfViewText(AngleDeChamp(f, diagonal)) + QStringLiteral(" (") + angleOfViewText(AngleDeChamp(f, h)) +
           QStringLiteral(" - ") + angleOfViewText(AngleDeChamp(f, w)) + QStringLiteral(" )");
}

QString angleHelpTag(int f, double diagonal, double h, double w)
{
    return ConvertDegresDecimal(AngleDeChamp(f, diagonal)) + QStringLiteral(" (") +
           ConvertDegresDecimal(AngleDeChamp(f, h)) + QStringLiteral(" - ") + ConvertDegresDecimal(AngleDeChamp(f, w)) +
           QStringLiteral(" )");
}

// A text kept with what it was made from: its figures, the unit of distances and the decimal
// separator. A drag runs the pass twice per movement on the same figures, and most results do
// not change from one movement to the next: a text asked for with what it was made from last
// time is handed on as it is, instead of being written again into strings of its own.
class KeptText {
public:
    template <typename Make> const QString& operator()(std::initializer_list<double> figures, Make&& make)
    {
        const DistanceUnit unit = distanceUnit();
        const QString& separator = decimalSeparator();
        const bool same = made_ && unit == unit_ && separator == separator_ && figures.size() == count_ &&
                          std::memcmp(figures.begin(), figures_.data(), figures.size() * sizeof(double)) == 0;
        if (!same) {
            Q_ASSERT(figures.size() <= figures_.size());
            count_ = std::min(figures.size(), figures_.size());
            std::copy_n(figures.begin(), count_, figures_.begin());
            unit_ = unit;
            separator_ = separator;
            text_ = make();
            made_ = true;
        }
        return text_;
    }

private:
    bool made_ = false;
    std::size_t count_ = 0;
    std::array<double, 4> figures_{};
    DistanceUnit unit_ = DistanceUnit::Metres;
    QString separator_;
    QString text_;
};

// The pass's texts, each kept from the pass before.
struct PassTexts {
    KeptText hyperfocal, hyperfocalTag, near, nearTag, far, farTag, total, focus, plainH, plainD;
    KeptText beforeAlone, before, after, angle, angleTag, crop, equivalent, equivalentTag;
};

void runPass(CalculationFields& fields)
{
    EngineModule& e = Module_engines;
    using L = ResultLabel;
    static PassTexts texts;

    if (e.gFocale == -1)
        e.gFocale = wholePart(leadingValue(fields.focalBoxText()));
    e.gOuverture = leadingValue(fields.apertureBoxText());

    const double H = hyperfocale(e.gFocale, e.gOuverture, e.gCoC);
    e.gHyperfocale = H;
    fields.setText(L::Label16, texts.hyperfocal({H}, [&] { return distanceText(H); }));
    fields.setHelpTag(L::Label16, texts.hyperfocalTag({H}, [&] { return distanceHelpTag(H); }));

    const double near = DOF_firstPlan(H, e.gDistance);
    fields.setText(L::Label17, texts.near({near}, [&] { return distanceText(near); }));
    fields.setHelpTag(L::Label17, texts.nearTag({near}, [&] { return distanceHelpTag(near); }));

    const double D = e.gDistance;
    const double before = D - near;
    const double far = DOF_lastPlan(H, D);
    const QString& focusText = texts.focus({D}, [&] { return distanceText(D); });

    // Texts that print alike count as equal, so a focus a hair below the hyperfocal distance
    // reads as infinite, as the figures on screen suggest.
    double after = -1;
    if (texts.plainH({H}, [&] { return plainText(H); }) == texts.plainD({D}, [&] { return plainText(D); }) ||
        !(far > -1)) {
        fields.setText(L::Label18, kInfinitySign);
        fields.setText(L::Label19, kInfinitySign);
        fields.setText(L::Label22, focusText);
    } else {
        fields.setText(L::Label18, texts.far({far}, [&] { return distanceText(far); }));
        fields.setHelpTag(L::Label18, texts.farTag({far}, [&] { return distanceHelpTag(far); }));
        const double total = DOF_total(H, D);
        fields.setText(L::Label19, texts.total({total}, [&] { return distanceText(total); }));
        fields.setText(L::Label22, focusText);
        after = far - D;
    }

    if (after == -1) {
        fields.setText(L::LabelEspaceAvant, texts.beforeAlone({before}, [&] { return distanceText(before); }));
        fields.setText(L::LabelEspaceApres, kInfinitySign);
    } else {
        const double pctBefore = aRound(before * 100 / (before + after), 0);
        const double pctAfter = aRound(after * 100 / (before + after), 0);
        fields.setText(L::LabelEspaceAvant,
                       texts.before({before, pctBefore}, [&] { return depthShareText(before, pctBefore); }));
        fields.setText(L::LabelEspaceApres,
                       texts.after({after, pctAfter}, [&] { return depthShareText(after, pctAfter); }));
    }

    const CameraProfile* profile = fields.selectedProfile();
    if (!profile)
        return;

    const double h = profileMillimetres(profile->sensorHeightMm);
    const double w = profileMillimetres(profile->sensorWidthMm);
    const double diagonal = hypothenuse(wholePart(h), wholePart(w));
    const int f = e.gFocale;
    fields.setText(L::Label_Angle,
                   texts.angle({double(f), diagonal, h, w}, [&] { return angleText(f, diagonal, h, w); }));
    fields.setHelpTag(L::Label_Angle,
                      texts.angleTag({double(f), diagonal, h, w}, [&] { return angleHelpTag(f, diagonal, h, w); }));

    const double crop = Equivalent2436(*profile);
    fields.setText(L::factorCrop, texts.crop({crop}, [&] {
        //: %1 is the crop factor, "1.5"; a screen reader drops the caption before the colon (letters and dots only)
        return QCoreApplication::translate("Calculation", "Crop Factor : x%1").arg(plainText(crop));
    }));
    fields.setText(L::factorFocale, texts.equivalent({crop, double(f)}, [&] {
        //: short for the 35 mm equivalent focal length; %1 is "±50mm"
        return QCoreApplication::translate("Calculation", "Equ.: %1").arg(equivalentFocalText(crop, f));
    }));
    fields.setHelpTag(L::factorFocale, texts.equivalentTag({crop, double(f)}, [&] {
        return QCoreApplication::translate("Calculation", "Equ.: %1")
            .arg(formatString(crop * f, QStringLiteral("#.##")) + QStringLiteral("mm"));
    }));

    fields.setDistanceSliderRange(50 * e.gSliderScale, 0, 0.4 * e.gSliderScale);
    fields.Create_simulation();
}

} // namespace

QString angleOfViewText(double degrees)
{
    return formatString(degrees, QStringLiteral("#.#")) + QStringLiteral("\u00B0");
}

QString depthShareText(double depth, double percent)
{
    return distanceText(depth) + QStringLiteral(" (") + plainText(percent) + QStringLiteral("%)");
}

QString equivalentFocalText(double crop, int focal)
{
    return QStringLiteral("\u00B1") + formatString(crop * focal, QStringLiteral("#")) + QStringLiteral("mm");
}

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
