// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenText.h"

#include "Formatting.h"

#include <QCoreApplication>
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
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "degree"),
                       QCoreApplication::translate("SpokenText", "degrees")) +
               QLatin1Char(' ') +
               counted(QString::number(m.captured(2).toInt()),
                       QCoreApplication::translate("SpokenText", "minute", "of an angle"),
                       QCoreApplication::translate("SpokenText", "minutes", "of an angle")) +
               QLatin1Char(' ') +
               counted(QString::number(m.captured(3).toInt()),
                       QCoreApplication::translate("SpokenText", "second", "of an angle"),
                       QCoreApplication::translate("SpokenText", "seconds", "of an angle"));
    QString figure = angle;
    figure.remove(QChar(0x00B0));
    return counted(figure.trimmed(), QCoreApplication::translate("SpokenText", "degree"),
                   QCoreApplication::translate("SpokenText", "degrees"));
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
    const QString infinity = QCoreApplication::translate("SpokenText", "infinity", "a distance, spoken");
    s.replace(kInfinitySign, infinity);
    //: spoken before a figure that is an approximation, as in "about 50 millimetres"; keep the trailing space
    s.replace(QChar(0x00B1), QCoreApplication::translate("SpokenText", "about "));

    static const QRegularExpression feetAndInches(kNumber + QStringLiteral("' ") + kNumber + QLatin1Char('"'));
    s = replaceAll(s, feetAndInches, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "foot"),
                       QCoreApplication::translate("SpokenText", "feet")) +
               QLatin1Char(' ') +
               counted(m.captured(2), QCoreApplication::translate("SpokenText", "inch"),
                       QCoreApplication::translate("SpokenText", "inches"));
    });
    static const QRegularExpression inches(kNumber + QLatin1Char('"'));
    s = replaceAll(s, inches, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "inch"),
                       QCoreApplication::translate("SpokenText", "inches"));
    });
    static const QRegularExpression feet(kNumber + QLatin1Char('\''));
    s = replaceAll(s, feet, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "foot"),
                       QCoreApplication::translate("SpokenText", "feet"));
    });
    static const QRegularExpression feetWord(kNumber + QStringLiteral(" ?ft\\b"));
    s = replaceAll(s, feetWord, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "foot"),
                       QCoreApplication::translate("SpokenText", "feet"));
    });
    static const QRegularExpression metric(kNumber + QStringLiteral(" ?(km|cm|mm|mi|m)\\b"));
    s = replaceAll(s, metric, [](const QRegularExpressionMatch& m) {
        const QString unit = m.captured(2);
        if (unit == QLatin1String("km"))
            return counted(m.captured(1), QCoreApplication::translate("SpokenText", "kilometre"),
                           QCoreApplication::translate("SpokenText", "kilometres"));
        if (unit == QLatin1String("cm"))
            return counted(m.captured(1), QCoreApplication::translate("SpokenText", "centimetre"),
                           QCoreApplication::translate("SpokenText", "centimetres"));
        if (unit == QLatin1String("mm"))
            return counted(m.captured(1), QCoreApplication::translate("SpokenText", "millimetre"),
                           QCoreApplication::translate("SpokenText", "millimetres"));
        if (unit == QLatin1String("mi"))
            return counted(m.captured(1), QCoreApplication::translate("SpokenText", "mile"),
                           QCoreApplication::translate("SpokenText", "miles"));
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "metre"),
                       QCoreApplication::translate("SpokenText", "metres"));
    });
    // The real frame: one length by the other.
    const QRegularExpression by(QStringLiteral("(\\w) x (?=\\d|%1)").arg(QRegularExpression::escape(infinity)));
    //: spoken between the two sides of a frame, "3.84 metres by 5.76 metres"; keep the spaces
    s.replace(by, QStringLiteral("\\1") + QCoreApplication::translate("SpokenText", " by "));
    return s;
}

QString spokenAngles(const QString& shown)
{
    static const QRegularExpression three(QStringLiteral("^\\s*(\\S+)\\s*\\(\\s*(\\S+)\\s*-\\s*(\\S+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch m = three.match(shown);
    if (!m.hasMatch())
        return shown;
    //: the three angles of view, spoken; each %n is an angle in words, "46 degrees 48 minutes 5 seconds"
    return QCoreApplication::translate("SpokenText", "diagonal %1, vertical %2, horizontal %3")
        .arg(degrees(m.captured(1)), degrees(m.captured(2)), degrees(m.captured(3)));
}

QString spokenFigures(const QString& shown)
{
    QString s = spokenDistances(shown);
    static const QRegularExpression micrometres(kNumber + QStringLiteral(" ?\u00B5m\\b"));
    s = replaceAll(s, micrometres, [](const QRegularExpressionMatch& m) {
        return counted(m.captured(1), QCoreApplication::translate("SpokenText", "micrometre"),
                       QCoreApplication::translate("SpokenText", "micrometres"));
    });
    static const QRegularExpression percent(kNumber + QStringLiteral(" ?%"));
    //: spoken after a figure: "0.10 percent"; keep the leading space
    s.replace(percent, QStringLiteral("\\1") + QCoreApplication::translate("SpokenText", " percent"));
    //: spoken for "× CoC" after a figure: "1.2 times the CoC" (the circle of confusion)
    s.replace(QStringLiteral("\u00D7 CoC"), QCoreApplication::translate("SpokenText", "times the CoC"));
    //: spoken for the multiplication sign after a figure: "1.5 times"
    s.replace(QChar(0x00D7), QCoreApplication::translate("SpokenText", "times"));
    return s;
}

QString spokenLine(const QString& shown)
{
    const qsizetype colon = shown.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return spokenFigures(shown);
    // A caption written with a space before its colon ("Mise au point : 2 m") keeps one space.
    return shown.left(colon).trimmed() + QLatin1Char(' ') + spokenFigures(shown.mid(colon + 2));
}

QString spokenDiffraction(const DiffractionReport& report, double aperture)
{
    if (report.lines.isEmpty())
        return {};
    //: spoken: %1 is an aperture ("f/8.0"), %2 the Airy disc's line in words
    QString text = QCoreApplication::translate("SpokenText", "at %1, %2")
                       .arg(fNumberText(aperture), spokenLine(report.lines.first()));
    if (!report.note.isEmpty())
        text += QStringLiteral("; ") + phrase(report.note);
    return text;
}

QString spokenSolver(const SolverReport& report)
{
    if (!report.error.isEmpty())
        return phrase(report.error);
    if (report.lines.size() < 4)
        return {};
    //: spoken: the focus distance, the f-number, the near and the far limit, in words
    QString text = QCoreApplication::translate("SpokenText", "focus at %1, aperture %2, near %3, far %4")
                       .arg(spokenFigures(valueOf(report.lines[0])), valueOf(report.lines[1]),
                            spokenFigures(valueOf(report.lines[2])), spokenFigures(valueOf(report.lines[3])));
    for (const QString& note : report.notes)
        text += QStringLiteral("; ") + phrase(note);
    return text;
}

QString spokenShots(const StackReport& report)
{
    if (!report.error.isEmpty())
        return phrase(report.error);
    //: one picture of a focus stack, spoken after its number: "1 shot"
    return counted(QString::number(report.rows.size()), QCoreApplication::translate("SpokenText", "shot"),
                   QCoreApplication::translate("SpokenText", "shots"));
}

} // namespace tavlor
