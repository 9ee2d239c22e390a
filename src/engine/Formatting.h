// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tavlor {

// Number <-> text rules shared by every screen text. Every figure is written with the decimal
// separator of the user's locale (QLocale()), and every reader takes both that separator and
// the point, so a number typed either way, or written by the program, means the same number.
// In a locale whose separator is the point, the texts are those of plain C formatting.
// Non-finite values never crash a conversion: infinity prints as "∞", not-a-number as "--".

// Formats x by a mask of digit placeholders: "#" prints a digit only when significant, "0"
// always prints one, "." is the locale's decimal separator. The value is rounded (halfway
// away from zero, on its shortest decimal form, so 2.345 gives 2.35) to as many decimals as the
// mask has placeholders after the point; trailing zeros at "#" places are dropped. A zero
// integer part prints as "0", and no separator is printed when no fractional digit follows.
QString formatByMask(double x, const QString& mask);

// Text with at most 7 significant digits and no trailing zeros (8 -> "8", 1.53 -> "1.53",
// "1,53" in a comma locale).
QString plainText(double x);

// The decimal separator of the user's locale, as the figures are written with it.
const QString& decimalSeparator();

// A number written with a point (a preset, a profile's field) as the user's locale writes it:
// "2.8" -> "2,8" in a comma locale; unchanged where the separator is the point.
QString withLocaleSeparator(const QString& pointText);

// The longest leading number of the text ("17-55" -> 17, "" -> 0). Leading blanks are
// skipped. The point and the locale's decimal separator both mark the fraction, so "1,5"
// reads 1.5 in a comma locale and 1 where the separator is the point. The program never writes
// digit-group separators, so the point is never ambiguous.
double leadingValue(const QString& text);

// A number as a person types it into a box, and nothing else: an optional sign, digits, and a
// fraction after the point or the locale's separator ("1.5", "1,5" in a comma locale, ".5").
// Nothing for text, a blank box, a unit after the figure or an exponent.
std::optional<double> typedNumber(const QString& text);

// The same reading as leadingValue, under the name the locale-formatted texts are read back
// with (a value kept to a mask's decimals, a profile's sizes).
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
