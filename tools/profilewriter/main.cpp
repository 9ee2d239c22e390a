// SPDX-License-Identifier: GPL-3.0-or-later
// tavlor-profilewriter: turns one human-readable profile table into one binary profile file
// per row. The build runs it for each group table; it can also be run by hand:
//
//   tavlor-profilewriter [--bodies <folder of body pictures>] <table.tsv> <output folder>

#include "ProfileFormat.h"
#include "ProfileTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

namespace {

namespace pf = tavlor::profileformat;
using tavlor::profilewriter::TableRow;

// Names of the files this tool wrote into an output folder, so that a later run can remove
// those whose rows are gone without touching anything else. Hidden, so the loader skips it.
const QString kManifestName = QStringLiteral(".profilewriter-files");

void printError(const QString& text) { std::fprintf(stderr, "tavlor-profilewriter: %s\n", qPrintable(text)); }

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes only when the contents differ, so an unchanged profile keeps its time stamp.
bool writeIfChanged(const QString& path, const QByteArray& bytes, bool* written, QString* error)
{
    *written = false;
    if (QFileInfo(path).isFile() && fileContents(path) == bytes)
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    *written = true;
    return true;
}

// The picture block for a row: the body picture's own bytes, or nothing when there is no
// picture for this body. A profile holds one picture, so the one drawn at twice the pixels
// (<body>@2x.png) is taken when there is one: the window shows it at the picture area's size,
// sharp on dense screens too.
bool bodyPicture(const TableRow& row, const QString& tablePath, const QString& bodiesFolder, QByteArray* bytes,
                 QString* error)
{
    bytes->clear();
    if (row.body.isEmpty() || bodiesFolder.isEmpty())
        return true;
    const QDir bodies(bodiesFolder);
    QString path = bodies.filePath(row.body + QStringLiteral("@2x.png"));
    if (!QFileInfo(path).isFile())
        path = bodies.filePath(row.body + QStringLiteral(".png"));
    if (!QFileInfo(path).isFile())
        return true;
    const QString where = QStringLiteral("%1:%2: ").arg(tablePath).arg(row.line);
    *bytes = fileContents(path);
    if (bytes->isEmpty()) {
        *error = where + QStringLiteral("body picture %1 cannot be read or is empty").arg(path);
        return false;
    }
    if (bytes->size() > pf::kMaxBlockLength) {
        *error = where + QStringLiteral("body picture %1 is %2 bytes, more than a profile "
                                        "holds (%3)")
                             .arg(path)
                             .arg(bytes->size())
                             .arg(pf::kMaxBlockLength);
        return false;
    }
    if (QImage::fromData(*bytes).isNull()) {
        *error = where + QStringLiteral("body picture %1 is not a readable picture").arg(path);
        return false;
    }
    return true;
}

int run(const QString& tablePath, const QString& outputFolder, const QString& bodiesFolder)
{
    QList<TableRow> rows;
    QString error;
    if (!tavlor::profilewriter::readTable(tablePath, &rows, &error)) {
        printError(error);
        return 1;
    }

    // Encode everything first: a fault anywhere leaves the output folder as it was.
    QList<QPair<QString, QByteArray>> outputs;
    for (const TableRow& row : rows) {
        std::map<int, QByteArray> blocks = row.blocks;
        QByteArray picture;
        if (!bodyPicture(row, tablePath, bodiesFolder, &picture, &error)) {
            printError(error);
            return 1;
        }
        if (!picture.isEmpty())
            blocks[pf::kPicture] = picture;
        const std::optional<QByteArray> bytes = pf::encodeBlocks(blocks, &error);
        if (!bytes) {
            printError(QStringLiteral("%1:%2: %3").arg(tablePath).arg(row.line).arg(error));
            return 1;
        }
        outputs.append({row.file, *bytes});
    }

    QDir out(outputFolder);
    if (!out.mkpath(QStringLiteral("."))) {
        printError(QStringLiteral("%1: cannot create the output folder").arg(outputFolder));
        return 1;
    }

    int written = 0;
    QStringList names;
    for (const auto& [name, bytes] : outputs) {
        bool changed = false;
        if (!writeIfChanged(out.filePath(name), bytes, &changed, &error)) {
            printError(error);
            return 1;
        }
        written += changed ? 1 : 0;
        names.append(name);
    }

    // Remove what an earlier run wrote for rows that are gone; nothing else.
    const QString manifestPath = out.filePath(kManifestName);
    const QSet<QString> current(names.cbegin(), names.cend());
    const QList<QByteArray> previous = fileContents(manifestPath).split('\n');
    int removed = 0;
    for (const QByteArray& entry : previous) {
        const QString name = QString::fromUtf8(entry);
        if (name.isEmpty() || current.contains(name) || name.contains(QLatin1Char('/')))
            continue;
        if (QFile::remove(out.filePath(name)))
            ++removed;
    }
    names.sort();
    bool manifestChanged = false;
    if (!writeIfChanged(manifestPath, names.join(QLatin1Char('\n')).toUtf8() + '\n', &manifestChanged, &error)) {
        printError(error);
        return 1;
    }

    std::printf("%s: %lld profiles, %d written, %d removed\n", qPrintable(tablePath),
                static_cast<long long>(outputs.size()), written, removed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavlor-profilewriter"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes one profile file per row of a profile table."));
    parser.addHelpOption();
    const QCommandLineOption bodies(
        QStringLiteral("bodies"),
        QStringLiteral("Folder of body pictures (<body>@2x.png, else <body>.png); a missing "
                       "picture leaves the profile without one."),
        QStringLiteral("folder"));
    parser.addOption(bodies);
    parser.addPositionalArgument(QStringLiteral("table"), QStringLiteral("The profile table."));
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("The folder that receives the profile files."));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        printError(QStringLiteral("expected a table and an output folder (see --help)"));
        return 2;
    }
    return run(args[0], args[1], parser.value(bodies));
}
