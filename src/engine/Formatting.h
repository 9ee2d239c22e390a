#pragma once

#include <QString>

namespace tavlor {

// Number <-> text rules shared by every screen text. Two families:
//  - the "point" family (plainText, leadingValue) ignores the user's locale;
//  - the "locale" family (formatByMask, localeValue) uses QLocale(), the user's locale.
// Non-finite values never crash a conversion: infinity prints as "∞", not-a-number as "--".

// Formats x by a mask of digit placeholders: "#" prints a digit only when significant, "0"
// always prints one, "." is the locale's decimal separator. The value is rounded (halfway
// away from zero, on its shortest decimal form, so 2.345 gives 2.35) to as many decimals as the
// mask has placeholders after the point; trailing zeros at "#" places are dropped. A zero
// integer part prints as "0", and no separator is printed when no fractional digit follows.
QString formatByMask(double x, const QString& mask);

// Point-decimal text with at most 7 significant digits and no trailing zeros (8 -> "8").
QString plainText(double x);

// The longest leading number of the text, point as decimal separator ("17-55" -> 17,
// "" -> 0). Leading blanks are skipped.
double leadingValue(const QString& text);

// The longest leading number with the locale's decimal separator. A point is taken as the
// decimal separator too, since our own data files and point-only fields write one; the
// program never writes digit-group separators, so the point is never ambiguous.
double localeValue(const QString& text);

// formatByMask, then a fraction made only of zeros after a comma is dropped with the comma.
QString formatString(double x, const QString& mask);

// A distance in metres as text with its unit: km above one kilometre, m from 1 m, cm from
// half a centimetre, mm below. The unit and decimals arguments do not influence the result.
QString ConvertUnits(double x, const QString& unit = QStringLiteral("m"), int decimals = 2);

// An angle in degrees as degrees, minutes and seconds: 63.4349 -> 63°26'06".
QString ConvertDegresDecimal(double x);

// The sign shown for an infinite distance.
inline const QString kInfinitySign = QStringLiteral("\u221E");

} // namespace tavlor
