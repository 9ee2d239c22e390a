#include "Formatting.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tavlor {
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
    std::array<char, 1100> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                   std::chars_format::fixed);
    const std::string text(buf.data(), res.ptr);
    const auto point = text.find('.');
    intDigits = text.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);

    const auto keep = static_cast<std::size_t>(decimals);
    bool roundUp = frac.size() > keep && frac[keep] >= '5';
    frac.resize(keep, '0');
    std::string all = intDigits + frac;
    for (auto i = all.size(); roundUp && i-- > 0;) {
        if (all[i] == '9') {
            all[i] = '0';
        } else {
            ++all[i];
            roundUp = false;
        }
    }
    if (roundUp)
        all.insert(all.begin(), '1');
    intDigits = all.substr(0, all.size() - keep);
    fracDigits = all.substr(all.size() - keep);
}

// The longest leading decimal number of `text`, with `separator` (and the point) accepted as
// the decimal separator.
double scanLeadingNumber(const QString& text, QChar separator)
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
        // Overflow reads as infinity, underflow as zero.
        const bool huge = number.find("e-") == std::string::npos;
        value = huge ? HUGE_VAL : 0.0;
    }
    return number.front() == '-' ? -value : value;
}

} // namespace

QString formatByMask(double x, const QString& mask)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);

    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    const int decimals = static_cast<int>(fracMask.size());
    const int minFrac = static_cast<int>(fracMask.lastIndexOf(QLatin1Char('0')) + 1);
    const int minInt = static_cast<int>(intMask.count(QLatin1Char('0')));

    std::string intDigits;
    std::string fracDigits;
    roundedDigits(x, decimals, intDigits, fracDigits);

    while (fracDigits.size() > static_cast<std::size_t>(minFrac) && fracDigits.back() == '0')
        fracDigits.pop_back();
    const auto firstSignificant = intDigits.find_first_not_of('0');
    intDigits = firstSignificant == std::string::npos ? std::string() : intDigits.substr(firstSignificant);
    const std::size_t wantInt = static_cast<std::size_t>(std::max(minInt, 1));
    if (intDigits.size() < wantInt)
        intDigits.insert(0, wantInt - intDigits.size(), '0');

    const bool isZero = intDigits.find_first_not_of('0') == std::string::npos &&
                        fracDigits.find_first_not_of('0') == std::string::npos;
    QString out = QString::fromLatin1((x < 0 && !isZero) ? "-" : "") + QString::fromStdString(intDigits);
    if (!fracDigits.empty())
        out += QLocale().decimalPoint() + QString::fromStdString(fracDigits);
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
    const QString separator = QLocale().decimalPoint();
    if (separator == QLatin1String("."))
        return pointText;
    QString text = pointText;
    return text.replace(QLatin1Char('.'), separator);
}

double leadingValue(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    return scanLeadingNumber(text, separator.isEmpty() ? QLatin1Char('.') : separator.front());
}

double localeValue(const QString& text) { return leadingValue(text); }

QString formatString(double x, const QString& mask)
{
    QString s = formatByMask(x, mask);
    const QStringList fields = s.split(QLatin1Char(','));
    if (fields.size() == 2 && leadingValue(fields[1]) == 0)
        s = fields[0];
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
            return formatString(x * 0.001, mask) + QStringLiteral("km");
        return formatString(x, mask) + QStringLiteral("m");
    }
    if (std::round(x * 100) >= 1)
        return formatString(x * 100, mask) + QStringLiteral("cm");
    return formatString(x * 1000, mask) + QStringLiteral("mm");
}

QString ConvertDegresDecimal(double x)
{
    const double deg = std::floor(x);
    const double frac = x - deg;
    const double min = std::floor(frac * 60);
    const double sec = (frac - min / 60) * 3600;
    return plainText(deg) + QStringLiteral("\u00B0") + formatByMask(min, QStringLiteral("00")) +
           QLatin1Char('\'') + formatByMask(sec, QStringLiteral("00")) + QLatin1Char('"');
}

} // namespace tavlor
