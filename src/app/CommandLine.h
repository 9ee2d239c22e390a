// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavlor {

// What the command line asks of the program. It is read before the application object exists,
// so that --help, --version and a mistyped option are answered without a display and without
// a window.
struct CommandLine {
    // Set when the program ends here, with what to print: 0 after --help or --version, 2 after
    // an option it does not know. Unset when the window is to open.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    // The files to open once the window is up, in the order given.
    QStringList files;
};

// Reads `arguments` (the program's name first, as argv gives it). Qt's own options (-platform,
// -style, ...) are known here too and left to the application object, which takes them from
// argv itself.
CommandLine readCommandLine(const QStringList& arguments);

// The text of --help: usage, what the program does with files, the options.
QString helpText();

// The text of --version: "tavlor 1.0.0b1".
QString versionLine();

} // namespace tavlor
