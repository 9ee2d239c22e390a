// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>

#include <Version.h>

namespace tavlor {
namespace {

struct Option {
    QStringList names;
    QString help;
};

// The program's own options; the manual page lists the same.
const Option kHelp{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
const Option kVersion{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and exit.")};

// Qt's own options, which the application object takes from argv: those that take a value and
// those that do not. Known here only so that they are not refused as unknown.
// clang-format off
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "title", "style", "stylesheet"};
// clang-format on
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString optionLine(const Option& o)
{
    return QStringLiteral("  -%1, --%2").arg(o.names[0], o.names[1]).leftJustified(18) + o.help + QLatin1Char('\n');
}

} // namespace

QString versionLine()
{
    // A release before the final stage says its stage and build ("1.0.0b1"), the final one its
    // number alone.
    QString text = QStringLiteral("tavlor ") + QString::fromLatin1(version::kText);
    if (QString::fromLatin1(version::kStage) != QLatin1String("f"))
        text += QString::fromLatin1(version::kStage) + QString::fromLatin1(version::kBuild);
    return text;
}

QString helpText()
{
    return QStringLiteral("Usage: tavlor [options] [file...]\n"
                          "Depth-of-field calculator for photographers.\n"
                          "\n"
                          "Opens the window, then each configuration file (.tavlor) named, in order, as\n"
                          "Fichier > Open configuration would: of several, the last that opens wins, and\n"
                          "one message names those that could not be opened.\n"
                          "\n"
                          "Options:\n") +
           optionLine(kHelp) + optionLine(kVersion) +
           QStringLiteral("\n"
                          "Qt's own options (-platform, -style, ...) are taken as well. See tavlor(1).\n");
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform xcb", as Qt writes its own options, is one option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(kHelp.names);
    const QCommandLineOption version(kVersion.names);
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.exitCode = 2;
        command.standardError = QStringLiteral("tavlor: ") + parser.errorText() + QStringLiteral("\n\n") + helpText();
        return command;
    }
    if (parser.isSet(help)) {
        command.exitCode = 0;
        command.standardOutput = helpText();
    } else if (parser.isSet(version)) {
        command.exitCode = 0;
        command.standardOutput = versionLine() + QLatin1Char('\n');
    } else {
        command.files = parser.positionalArguments();
    }
    return command;
}

} // namespace tavlor
