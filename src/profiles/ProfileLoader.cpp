// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileLoader.h"

#include "DataFolder.h"
#include "EngineState.h"
#include "Feedback.h"
#include "ProfileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tavlor {
namespace {

struct Group {
    QString EngineModule::*folder;
    const char* name;
    const char* tag;
};

// Read in this order; the menu shows the groups in the same order.
constexpr Group kGroups[] = {
    {&EngineModule::fsensor, "sensors", "sensor"},
    {&EngineModule::fargent, "film", "argent"},
    {&EngineModule::fnum, "num", "num"},
};

// What the last load could not take in, kept for the one message the user gets once the window
// is up: forty broken files are forty lines of one message, not forty boxes before the window.
struct LoadProblems {
    bool noProfile = false; // the data folder was there, and not one profile in it was read
    QStringList unreadable; // "<group folder>/<file>": no profile could be read from it
    QStringList leftOut;    // "<group folder>/<file>": a profile beyond the table's last row
};

LoadProblems& problems()
{
    static LoadProblems gathered;
    return gathered;
}

QString inGroup(const QString& folder, const QString& itemName)
{
    return QFileInfo(folder).fileName() + QLatin1Char('/') + itemName;
}

// Every item of the folder, hidden ones and broken links included, sorted by name so that the
// menu order does not depend on the file system.
QStringList folderItems(const QString& folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(names.begin(), names.end());
    return names;
}

bool tableFull() { return Module_engines.gTotalCameraProfile >= EngineModule::kProfileRows; }

// Notes the profiles among `items` that find no row: every one but the hidden files.
void leaveOut(const QString& folder, const QStringList& items)
{
    for (const QString& name : items) {
        if (!name.startsWith(QLatin1Char('.')))
            problems().leftOut << inGroup(folder, name);
    }
}

// Loads one group folder; false once the table is full.
bool loadGroup(const QString& folder, const QString& tag)
{
    EngineModule& engine = Module_engines;
    const QStringList items = folderItems(folder);
    if (engine.gTotalCameraProfile != 0) {
        if (tableFull()) {
            leaveOut(folder, items);
            return false;
        }
        CameraProfile separator;
        separator.listed = true;
        separator.modelName = QStringLiteral("--");
        separator.row = engine.gTotalCameraProfile;
        engine.CameraProfilesList[size_t(engine.gTotalCameraProfile)] = separator;
        ++engine.gTotalCameraProfile;
    }

    const QDir dir(folder);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& name = items[i];
        if (tableFull()) {
            leaveOut(folder, items.mid(i));
            return false;
        }
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (!info.exists()) {
            problems().unreadable << inGroup(folder, name);
            continue;
        }
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // Folders, pipes and devices are no profiles; a pipe would also block the open.
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            problems().unreadable << inGroup(folder, name);
            continue;
        }
        // Nothing past kMaxUsefulBytes is ever read, so a huge file costs no more than that.
        const QByteArray bytes = file.read(qMin<qint64>(qMax<qint64>(file.size(), 0), profileformat::kMaxUsefulBytes));
        file.close();
        const int row = engine.gTotalCameraProfile;
        // The pictures wait until a camera is shown: decoding them all would delay the window.
        engine.CameraProfilesList[size_t(row)] = profileformat::parseProfile(bytes, tag, row, false);
        // Without the magic it keeps its row, left out of the menu: an empty or truncated file
        // is still a camera the user does not get.
        if (!engine.CameraProfilesList[size_t(row)].listed)
            problems().unreadable << inGroup(folder, name);
        ++engine.gTotalCameraProfile;
    }
    return true;
}

void clearTable()
{
    EngineModule& engine = Module_engines;
    engine.CameraProfilesList.fill(CameraProfile{});
    engine.gTotalCameraProfile = 0;
    engine.fsensor.clear();
    engine.fargent.clear();
    engine.fnum.clear();
    problems() = {};
}

bool anyProfileRead()
{
    const EngineModule& engine = Module_engines;
    const auto rows = engine.CameraProfilesList.begin();
    return std::any_of(rows, rows + engine.gTotalCameraProfile,
                       [](const CameraProfile& p) { return p.listed && !p.isSeparator(); });
}

void reportMissingDataFolder()
{
    feedback().beep();
    feedback().message(
        QCoreApplication::translate("ProfileLoader", "Profiles folder is missing. Please, re-install the software."));
    feedback().quit();
}

void reportUnformedDataFolder()
{
    // Nothing to read: the table stays empty.
    feedback().message(QCoreApplication::translate("ProfileLoader", "Unknown error [resources folder]"));
}

} // namespace

void loadDataProfile()
{
    const QString folder = resourcesFolder();
    if (!folder.isEmpty()) {
        loadDataProfile(folder);
        return;
    }
    clearTable();
    // Without the program's own path there is nowhere to look; with it, every place was
    // searched and none exists.
    if (!QCoreApplication::instance() || QCoreApplication::applicationFilePath().isEmpty())
        reportUnformedDataFolder();
    else
        reportMissingDataFolder();
}

void loadDataProfile(const QString& dataFolder)
{
    clearTable();
    if (dataFolder.isEmpty()) {
        reportUnformedDataFolder();
        return;
    }
    if (!QFileInfo(dataFolder).isDir()) {
        reportMissingDataFolder();
        return;
    }

    EngineModule& engine = Module_engines;
    const QDir data(dataFolder);
    for (const Group& group : kGroups)
        engine.*group.folder = data.filePath(QLatin1String(group.name));

    bool full = false;
    for (const Group& group : kGroups) {
        const QString& folder = engine.*group.folder;
        if (!QFileInfo(folder).isDir())
            continue;
        if (full)
            leaveOut(folder, folderItems(folder));
        else
            full = !loadGroup(folder, QLatin1String(group.tag));
    }
    problems().noProfile = !anyProfileRead();
}

QString profileLoadReport()
{
    const LoadProblems& p = problems();
    // `one` before a single file, `many` (with the count for %1) before several.
    const auto naming = [](const QStringList& files, const QString& one, const QString& many) {
        return (files.size() == 1 ? one : many.arg(files.size())) + files.join(QStringLiteral(", ")) + QLatin1Char('.');
    };
    QStringList parts;
    if (p.noProfile)
        parts << QCoreApplication::translate("ProfileLoader", "No camera profile could be read.");
    if (!p.unreadable.isEmpty()) {
        //: Followed by the names of the files
        const QString one = QCoreApplication::translate("ProfileLoader", "This profile file cannot be read: ");
        //: %1 is the number of files (two or more), followed by their names
        const QString many = QCoreApplication::translate("ProfileLoader", "These %1 profile files cannot be read: ");
        parts << naming(p.unreadable, one, many);
    }
    if (p.noProfile || !p.unreadable.isEmpty())
        parts << QCoreApplication::translate("ProfileLoader", "Please, re-install the software.");
    if (!p.leftOut.isEmpty()) {
        //: Followed by the names of the files
        const QString one = QCoreApplication::translate("ProfileLoader", "this profile did not fit: ");
        //: %1 is the number of files (two or more), followed by their names
        const QString many = QCoreApplication::translate("ProfileLoader", "these %1 profiles did not fit: ");
        //: %1 is the number of rows of the camera menu; %2 says which profile files were left out
        parts << QCoreApplication::translate("ProfileLoader", "The camera menu has room for %1 entries; %2")
                     .arg(EngineModule::kProfileRows)
                     .arg(naming(p.leftOut, one, many));
    }
    return parts.join(QStringLiteral("\n\n"));
}

void reportProfileLoadProblems()
{
    const QString text = profileLoadReport();
    problems() = {};
    if (text.isEmpty())
        return;
    feedback().beep();
    feedback().message(text);
}

} // namespace tavlor
