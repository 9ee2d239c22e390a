// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavlor {
namespace {

// A function-local static, created on first use and shared by the override setter and
// resourcesFolder.
QString& overrideFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QStringList resourcesFolderCandidates(const QString& executablePath)
{
    QStringList out;
    const QFileInfo exe(executablePath);
    const QDir exeDir = exe.absoluteDir();

    // Any executable name containing "debug", in any letter case, counts as a debug build.
    if (exe.fileName().contains(QLatin1String("debug"), Qt::CaseInsensitive)) {
        // A debug build runs from its package; the folder sits beside the package.
        const QString dir = exeDir.absolutePath();
        const QString bundleTail = QStringLiteral("/Contents/MacOS");
        // Example: "/x/App.app/Contents/MacOS" gives the package "/x/App.app", and the cleaned
        // path becomes "/x/resources".
        if (dir.endsWith(bundleTail)) {
            const QString package = dir.left(dir.size() - bundleTail.size());
            out << QDir::cleanPath(package + QStringLiteral("/../resources"));
        } else {
            out << QDir::cleanPath(dir + QStringLiteral("/resources"));
        }
    }
    out << QDir::cleanPath(exeDir.absoluteFilePath(QStringLiteral("../Resources")));
    out << QDir::cleanPath(exeDir.absoluteFilePath(QStringLiteral("../share/tavlor")));
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        out << QDir::cleanPath(base + QStringLiteral("/tavlor"));
    // The first occurrence is kept, so the search order survives.
    out.removeDuplicates();
    return out;
}

QString resourcesFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    const QString exe = QCoreApplication::applicationFilePath();
    // An empty path gives an empty result rather than a search relative to nothing.
    if (exe.isEmpty())
        return {};
    for (const QString& candidate : resourcesFolderCandidates(exe)) {
        // The first candidate that is an existing directory wins; its contents are not checked.
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

void setResourcesFolderOverride(const QString& folder) { overrideFolder() = folder; }

} // namespace tavlor
