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

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// A note or a reason as a phrase: without its full stop, to be joined to others.
QString phrase(const QString& sentence)
{
    QString s = lowerFirst(spokenFigures(sentence));
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// What a line shows after its caption.
QString valueOf(const QString& line)
{
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    return colon < 0 ? line : line.mid(colon + 2);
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

QString spokenFigures(const QString& shown)
{
    QString s = spokenDistances(shown);
    static const QRegularExpression micrometres(kNumber + QStringLiteral(" ?\u00B5m\\b"));
    s = replaceAll(s, micrometres, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QStringLiteral("micrometre"), QStringLiteral("micrometres"));
    });
    static const QRegularExpression percent(kNumber + QStringLiteral(" ?%"));
    s.replace(percent, QStringLiteral("\\1 percent"));
    s.replace(QStringLiteral("\u00D7 CoC"), QStringLiteral("times the CoC"));
    s.replace(QChar(0x00D7), QStringLiteral("times"));
    return s;
}

QString spokenLine(const QString& shown)
{
    const qsizetype colon = shown.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return spokenFigures(shown);
    return shown.left(colon) + QLatin1Char(' ') + spokenFigures(shown.mid(colon + 2));
}

QString spokenDiffraction(const DiffractionReport& report, double aperture)
{
    if (report.lines.isEmpty())
        return {};
    QString said =
        QStringLiteral("at ") + fNumberText(aperture) + QStringLiteral(", ") + spokenLine(report.lines.first());
    if (!report.note.isEmpty())
        said += QStringLiteral("; ") + phrase(report.note);
    return said;
}

QString spokenSolver(const SolverReport& report)
{
    if (!report.error.isEmpty())
        return phrase(report.error);
    if (report.lines.size() < 4)
        return {};
    QString said = QStringLiteral("focus at ") + spokenFigures(valueOf(report.lines[0])) +
                   QStringLiteral(", aperture ") + valueOf(report.lines[1]) + QStringLiteral(", near ") +
                   spokenFigures(valueOf(report.lines[2])) + QStringLiteral(", far ") +
                   spokenFigures(valueOf(report.lines[3]));
    for (const QString& note : report.notes)
        said += QStringLiteral("; ") + phrase(note);
    return said;
}

QString spokenShots(const StackReport& report)
{
    if (!report.error.isEmpty())
        return phrase(report.error);
    return counted(QString::number(report.rows.size()), QStringLiteral("shot"), QStringLiteral("shots"));
}

} // namespace tavlor
