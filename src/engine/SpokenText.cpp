// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

#include "Formatting.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavlor {
namespace {

// A figure as the window writes it, with the point or the locale's comma.
const QString kNumber = QStringLiteral("(\\d+(?:[.,]\\d+)?)");

// "1 metre", "1.5 metres", "0 metres": only exactly one is singular.
QString counted(const QString& figure, const QString& one, const QString& many)
{
    return figure + QLatin1Char(' ') + (figure == QLatin1String("1") ? one : many);
}

// Replaces every match of pattern, building the replacement from the match.
template <typename Build> QString replaceAll(const QString& text, const QRegularExpression& pattern, Build build)
{
    QString out;
    qsizetype last = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += build(m);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

QString degrees(const QString& angle)
{
    static const QRegularExpression dms(QStringLiteral("^(\\d+)\u00B0(\\d+)'(\\d+)\"$"));
    if (const auto m = dms.match(angle); m.hasMatch())
        return counted(m.captured(1), QStringLiteral("degree"), QStringLiteral("degrees")) + QLatin1Char(' ') +
               counted(QString::number(m.captured(2).toInt()), QStringLiteral("minute"), QStringLiteral("minutes")) +
               QLatin1Char(' ') +
               counted(QString::number(m.captured(3).toInt()), QStringLiteral("second"), QStringLiteral("seconds"));
    QString figure = angle;
    figure.remove(QChar(0x00B0));
    return counted(figure.trimmed(), QStringLiteral("degree"), QStringLiteral("degrees"));
}

} // namespace

QString spokenDistances(const QString& shown)
{
    QString s = shown;
    s.replace(kInfinitySign, QStringLiteral("infinity"));
    s.replace(QChar(0x00B1), QStringLiteral("about "));

    static const QRegularExpression feetAndInches(kNumber + QStringLiteral("' ") + kNumber + QLatin1Char('"'));
    s = replaceAll(s, feetAndInches, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QStringLiteral("foot"), QStringLiteral("feet")) + QLatin1Char(' ') +
               counted(m.captured(2), QStringLiteral("inch"), QStringLiteral("inches"));
    });
    static const QRegularExpression inches(kNumber + QLatin1Char('"'));
    s = replaceAll(s, inches, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QStringLiteral("inch"), QStringLiteral("inches"));
    });
    static const QRegularExpression feet(kNumber + QLatin1Char('\''));
    s = replaceAll(s, feet, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QStringLiteral("foot"), QStringLiteral("feet"));
    });
    static const QRegularExpression feetWord(kNumber + QStringLiteral(" ?ft\\b"));
    s = replaceAll(s, feetWord, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QStringLiteral("foot"), QStringLiteral("feet"));
    });
    static const QRegularExpression metric(kNumber + QStringLiteral(" ?(km|cm|mm|mi|m)\\b"));
    s = replaceAll(s, metric, [](const QRegularExpressionMatch& m) {
        const QString unit = m.captured(2);
        if (unit == QLatin1String("km"))
            return counted(m.captured(1), QStringLiteral("kilometre"), QStringLiteral("kilometres"));
        if (unit == QLatin1String("cm"))
            return counted(m.captured(1), QStringLiteral("centimetre"), QStringLiteral("centimetres"));
        if (unit == QLatin1String("mm"))
            return counted(m.captured(1), QStringLiteral("millimetre"), QStringLiteral("millimetres"));
        if (unit == QLatin1String("mi"))
            return counted(m.captured(1), QStringLiteral("mile"), QStringLiteral("miles"));
        return counted(m.captured(1), QStringLiteral("metre"), QStringLiteral("metres"));
    });
    // The real frame: one length by the other.
    static const QRegularExpression by(QStringLiteral("(\\w) x (?=\\d|infinity)"));
    s.replace(by, QStringLiteral("\\1 by "));
    return s;
}

QString spokenAngles(const QString& shown)
{
    static const QRegularExpression three(QStringLiteral("^\\s*(\\S+)\\s*\\(\\s*(\\S+)\\s*-\\s*(\\S+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch m = three.match(shown);
    if (!m.hasMatch())
        return shown;
    return QStringLiteral("diagonal ") + degrees(m.captured(1)) + QStringLiteral(", vertical ") +
           degrees(m.captured(2)) + QStringLiteral(", horizontal ") + degrees(m.captured(3));
}

} // namespace tavlor
