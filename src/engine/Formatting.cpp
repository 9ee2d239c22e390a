// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formatting.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace tavlor {

// The decimal separator of the default locale, kept for as long as that locale stays the
// default: asking QLocale for it builds a new string each time, and every figure needs it.
const QString& decimalSeparator()
{
    thread_local QLocale cachedLocale;
    thread_local QString cached = cachedLocale.decimalPoint();
    const QLocale now;
    if (now != cachedLocale) {
        cachedLocale = now;
        cached = now.decimalPoint();
    }
    return cached;
}

namespace {

QString nonFiniteText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("--");
    return x > 0 ? kInfinitySign : QStringLiteral("-") + kInfinitySign;
}

// Digits of |x| rounded half away from zero to `decimals` places, taken from the shortest
// decimal form that reads back as x, so that values such as 2.345 round as they read.
void roundedDigits(double x, int decimals, std::string& intDigits, std::string& fracDigits)
{
    // On the stack: a figure costs no allocation but the text it ends in.
    std::array<char, 1100> text{};
    const auto res = std::to_chars(text.data(), text.data() + text.size(), std::fabs(x), std::chars_format::fixed);
    const std::string_view written(text.data(), static_cast<std::size_t>(res.ptr - text.data()));
    const auto point = written.find('.');
    const std::string_view whole = written.substr(0, point);
    const std::string_view frac = point == std::string_view::npos ? std::string_view() : written.substr(point + 1);

    const auto keep = static_cast<std::size_t>(decimals);
    bool roundUp = frac.size() > keep && frac[keep] >= '5';
    // The whole part, then `keep` decimals, after one place for a carry out of the first digit.
    std::array<char, 1200> all{};
    all[0] = '0';
    std::size_t size = 1;
    for (char c : whole)
        all[size++] = c;
    for (std::size_t i = 0; i < keep; ++i)
        all[size++] = i < frac.size() ? frac[i] : '0';
    for (auto i = size; roundUp && i-- > 1;) {
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            roundUp = false;
        }
    }
    const std::size_t first = roundUp ? 0 : 1;
    if (roundUp)
        all[0] = '1';
    intDigits.assign(all.data() + first, size - keep - first);
    fracDigits.assign(all.data() + size - keep, keep);
}

// The longest leading decimal number of `text`, with `separator` (and the point) accepted as
// the decimal separator.
// The power of ten of the first significant digit of a plain number ("0.0012e5" gives 2), saturated
// far beyond what a double holds; a number without one gives 0.
long long decimalExponent(const std::string& number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    long long exponent =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (e != std::string::npos) {
        long long written = 0;
        const bool negative = number.compare(e + 1, 1, "-") == 0;
        for (std::size_t i = e + 1; i < number.size(); ++i)
            if (number[i] >= '0' && number[i] <= '9')
                written = std::min(written * 10 + (number[i] - '0'), 1'000'000'000LL);
        exponent += negative ? -written : written;
    }
    return exponent;
}

double scanLeadingNumber(QStringView text, QChar separator)
{
    std::string number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    bool digits = false;
    while (isDigit(i)) {
        number += static_cast<char>(text[i++].unicode());
        digits = true;
    }
    if (i < n && (text[i] == separator || text[i] == QLatin1Char('.'))) {
        ++i;
        number += '.';
        while (isDigit(i)) {
            number += static_cast<char>(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < n && (text[k] == QLatin1Char('-') || text[k] == QLatin1Char('+')))
            exponent += static_cast<char>(text[k++].unicode());
        if (isDigit(k)) {
            while (isDigit(k))
                exponent += static_cast<char>(text[k++].unicode());
            number += exponent;
        }
    }
    if (number.back() == '.')
        number.pop_back();
    double value = 0;
    const char* first = number.data();
    if (*first == '-')
        ++first; // from_chars takes no sign of its own here
    const auto res = std::from_chars(first, number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero: which one it is follows from the place
        // of the first significant digit ("0.000…01" underflows without any exponent).
        value = decimalExponent(number) >= 0 ? HUGE_VAL : 0.0;
    }
    return number.front() == '-' ? -value : value;
}

} // namespace

QString formatByMask(double x, const QString& mask)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);

    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QStringView intMask = point < 0 ? QStringView(mask) : QStringView(mask).left(point);
    const QStringView fracMask = point < 0 ? QStringView() : QStringView(mask).mid(point + 1);
    const int decimals = static_cast<int>(fracMask.size());
    const int minFrac = static_cast<int>(fracMask.lastIndexOf(QLatin1Char('0')) + 1);
    const int minInt = static_cast<int>(intMask.count(QLatin1Char('0')));

    std::string intDigits;
    std::string fracDigits;
    roundedDigits(x, decimals, intDigits, fracDigits);

    while (fracDigits.size() > static_cast<std::size_t>(minFrac) && fracDigits.back() == '0')
        fracDigits.pop_back();
    const auto firstSignificant = intDigits.find_first_not_of('0');
    intDigits.erase(0, firstSignificant == std::string::npos ? intDigits.size() : firstSignificant);
    const std::size_t wantInt = static_cast<std::size_t>(std::max(minInt, 1));
    if (intDigits.size() < wantInt)
        intDigits.insert(0, wantInt - intDigits.size(), '0');

    const bool isZero =
        intDigits.find_first_not_of('0') == std::string::npos && fracDigits.find_first_not_of('0') == std::string::npos;
    // Built in one string, with room for a unit, so that the caller's suffix needs no other.
    const QString& separator = decimalSeparator();
    QString out;
    out.reserve(static_cast<qsizetype>(intDigits.size() + fracDigits.size()) + separator.size() + 4);
    if (x < 0 && !isZero)
        out += QLatin1Char('-');
    out += QLatin1StringView(intDigits.data(), static_cast<qsizetype>(intDigits.size()));
    if (!fracDigits.empty()) {
        out += separator;
        out += QLatin1StringView(fracDigits.data(), static_cast<qsizetype>(fracDigits.size()));
    }
    return out;
}

QString plainText(double x)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);
    if (x == 0)
        return QStringLiteral("0"); // also for -0
    return withLocaleSeparator(QString::number(x, 'g', 7));
}

QString withLocaleSeparator(const QString& pointText)
{
    const QString& separator = decimalSeparator();
    if (separator == QLatin1String("."))
        return pointText;
    QString text = pointText;
    return text.replace(QLatin1Char('.'), separator);
}

double leadingValue(const QString& text)
{
    const QString& separator = decimalSeparator();
    return scanLeadingNumber(text, separator.isEmpty() ? QLatin1Char('.') : separator.front());
}

double localeValue(const QString& text) { return leadingValue(text); }

std::optional<double> typedNumber(const QString& text)
{
    const QString t = text.trimmed();
    QString separators = QStringLiteral(".");
    const QString localeSeparator = QLocale().decimalPoint();
    if (localeSeparator.size() == 1 && localeSeparator != separators)
        separators += localeSeparator;
    const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+([%1]\\d*)?|[%1]\\d+)$").arg(QRegularExpression::escape(separators)));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    return leadingValue(t);
}

QString formatString(double x, const QString& mask)
{
    QString s = formatByMask(x, mask);
    // One comma and nothing but zeros after it: the whole part alone.
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0 && s.indexOf(QLatin1Char(','), comma + 1) < 0) {
        const QString& separator = decimalSeparator();
        const QChar point = separator.isEmpty() ? QLatin1Char('.') : separator.front();
        if (scanLeadingNumber(QStringView(s).mid(comma + 1), point) == 0)
            s.truncate(comma);
    }
    return s;
}

QString ConvertUnits(double x, const QString& unit, int decimals)
{
    Q_UNUSED(unit)
    Q_UNUSED(decimals)
    const QString mask = QStringLiteral("##.0#");
    if (!std::isfinite(x))
        return formatString(x, mask);
    if (x >= 1) {
        if (std::ceil(x * 0.001) > 1)
            return formatString(x * 0.001, mask).append(u"km");
        return formatString(x, mask).append(u'm');
    }
    if (std::round(x * 100) >= 1)
        return formatString(x * 100, mask).append(u"cm");
    return formatString(x * 1000, mask).append(u"mm");
}

QString ConvertDegresDecimal(double x)
{
    const double deg = std::floor(x);
    const double frac = x - deg;
    const double min = std::floor(frac * 60);
    const double sec = (frac - min / 60) * 3600;
    return plainText(deg) + QStringLiteral("\u00B0") + formatByMask(min, QStringLiteral("00")) + QLatin1Char('\'') +
           formatByMask(sec, QStringLiteral("00")) + QLatin1Char('"');
}

} // namespace tavlor
