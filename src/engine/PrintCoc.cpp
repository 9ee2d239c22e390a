// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintCoc.h"

#include "Formatting.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace tavlor {
namespace {

// Works out the circle of confusion a print allows from three text boxes: the print size, the
// viewing distance and the eyesight. A print is given either by a listed size or by a typed long
// side, and its short side is then taken from the frame's proportions. Each box is parsed and
// range-checked by number(), and each fault is collected into one report. Only when every box is
// valid and the frame's long side is positive does printCocReport compute the blur, the
// enlargement and the CoC, and fill the three display lines.
struct PrintSize {
    const char* name;
    double longSide;
    double shortSide;
};
// Sides are in mm with the long side first. These names fill the print box, and printCocReport
// matches a box against them ignoring case.
const PrintSize kPrintSizes[] = {{"10x15 cm", 150, 100}, {"13x18 cm", 180, 130}, {"20x30 cm", 300, 200},
                                 {"A4", 297, 210},       {"A3", 420, 297},       {"A2", 594, 420},
                                 {"8x10 in", 254, 203.2}};

// Lengths a box takes, mm.
constexpr double kSmallestPrint = 10;
// These inclusive bounds are handed to number(), and the error text quotes them back to the
// person.
constexpr double kLargestPrint = 10000;
constexpr double kNearestViewing = 50;
constexpr double kFarthestViewing = 100000;
constexpr double kLeastEyesight = 0.5;
constexpr double kMostEyesight = 30;

struct Read {
    double value = 0;
    QString error;
};

// The text is trimmed before parsing. On either failure the value is 0 and the error names the box
// and, for a range fault, its bounds and unit.
Read number(const QString& text, const QString& what, double lo, double hi, const QString& unit)
{
    const std::optional<double> v = typedNumber(text.trimmed());
    if (!v)
        return {0, //: %1 names a box: "print's long side", "viewing distance", "eyesight"
                QCoreApplication::translate("PrintCoc", "The %1 must be a number.").arg(what)};
    if (*v < lo || *v > hi)
        return {0,
                //: %1 names a box, %2 and %3 are the bounds, %4 their unit ("mm", "line pairs per mm")
                QCoreApplication::translate("PrintCoc", "The %1 must lie between %2 and %3 %4.")
                    .arg(what, plainText(lo), plainText(hi), unit)};
    return {*v, {}};
}

} // namespace

QStringList printSizeNames()
{
    QStringList names;
    for (const PrintSize& p : kPrintSizes)
        names << QLatin1String(p.name);
    return names;
}

QString viewingAtDiagonalText()
{
    //: a viewing distance: the print seen from as far as its diagonal
    return QCoreApplication::translate("PrintCoc", "its diagonal");
}

QString printCocText(double coc) { return formatByMask(coc, QStringLiteral("0.0000")) + QStringLiteral(" mm"); }

PrintCocReport printCocReport(const PrintCocBoxes& boxes, double frameLong, double frameShort)
{
    PrintCocReport r;
    // Only the first fault's text is kept, but every faulty box sets its bit: a bad print and bad
    // eyesight give errorField 1|4 = 5.
    auto fault = [&r](int field, const QString& error) {
        if (r.error.isEmpty())
            r.error = error;
        r.errorField |= field;
    };

    double printLong = 0;
    double printShort = 0;
    const QString print = boxes.print.trimmed();
    for (const PrintSize& p : kPrintSizes)
        if (print.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            std::tie(printLong, printShort) = std::pair(p.longSide, p.shortSide);
    // Still 0 means no listed name matched, so the text must be a long side. A typed 300 on a
    // 36×24 frame gives a short side of 300·24/36 = 200.
    if (printLong == 0) {
        const Read typed =
            number(print, QCoreApplication::translate("PrintCoc", "print's long side"), kSmallestPrint, kLargestPrint,
                   QCoreApplication::translate("PrintCoc", "mm, or a size from the list"));
        if (!typed.error.isEmpty())
            fault(1, typed.error);
        printLong = typed.value;
        printShort = frameLong > 0 ? printLong * frameShort / frameLong : 0;
    }

    double viewing = 0;
    // The English words are accepted alongside the translation, so the text still matches when the
    // interface language differs.
    if ((boxes.viewing.trimmed().compare(viewingAtDiagonalText(), Qt::CaseInsensitive) == 0 ||
         boxes.viewing.trimmed().compare(QLatin1String("its diagonal"), Qt::CaseInsensitive) == 0)) {
        viewing = std::hypot(printLong, printShort);
    } else {
        const Read typed = number(boxes.viewing, QCoreApplication::translate("PrintCoc", "viewing distance"),
                                  kNearestViewing, kFarthestViewing, QStringLiteral("mm"));
        if (!typed.error.isEmpty())
            fault(2, typed.error);
        viewing = typed.value;
    }

    const Read eyesight = number(boxes.eyesight, QCoreApplication::translate("PrintCoc", "eyesight"), kLeastEyesight,
                                 kMostEyesight, QCoreApplication::translate("PrintCoc", "line pairs per mm"));
    if (!eyesight.error.isEmpty())
        fault(4, eyesight.error);

    // The frame is only blamed when every box is valid, so box faults are reported first.
    if (r.errorField == 0 && !(frameLong > 0))
        r.error = QCoreApplication::translate("PrintCoc", "The CoC for a print needs a format whose sides are known.");
    if (!r.error.isEmpty())
        return r;

    // Worked example: 250 mm viewing at 5 lp/mm gives 250/250/5 = 0.2 mm of blur. A 300 mm print
    // from a 36 mm frame is enlarged 8.33×, so the CoC is 0.024 mm.
    const double blur = viewing / kNormalViewingDistance / eyesight.value;
    const double enlargement = printLong / frameLong;
    // Rounding through the four-decimal text makes the stored CoC equal the one shown.
    r.coc = localeValue(formatByMask(blur / enlargement, QStringLiteral("#.####")));
    r.lines << QCoreApplication::translate("PrintCoc", "Blur allowed on the print: %1 mm")
                   .arg(formatByMask(blur, QStringLiteral("0.000")))
            //: %1 is how many times the frame is enlarged: "Enlargement: 8.3 ×"
            << QCoreApplication::translate("PrintCoc", "Enlargement: %1 \u00D7")
                   .arg(formatByMask(enlargement, QStringLiteral("0.0#")))
            //: the circle of confusion the print allows; %1 is "0.0300 mm"
            << QCoreApplication::translate("PrintCoc", "CoC: %1").arg(printCocText(r.coc));
    // A large enough enlargement rounds the CoC to 0. The lines are then dropped so that no zero
    // CoC is shown.
    if (!(r.coc > 0)) {
        r.error = QCoreApplication::translate("PrintCoc", "The print is too large for a CoC to four decimals.");
        r.lines.clear();
    }
    return r;
}

} // namespace tavlor
