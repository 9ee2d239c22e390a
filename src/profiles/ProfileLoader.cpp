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

void reportOpenFailure(const QString& itemName)
{
    feedback().beep();
    feedback().message(QStringLiteral("oups ! Erreur ouverture ") + itemName);
}

// Every item of the folder, hidden ones and broken links included, sorted by name so that the
// menu order does not depend on the file system.
QStringList folderItems(const QString& folder)
{
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(names.begin(), names.end());
    return names;
}

bool tableFull()
{
    return Module_engines.gTotalCameraProfile >= EngineModule::kProfileRows;
}

// Loads one group folder; false once the table is full.
bool loadGroup(const QString& folder, const QString& tag)
{
    EngineModule& engine = Module_engines;
    if (engine.gTotalCameraProfile != 0) {
        if (tableFull())
            return false;
        CameraProfile separator;
        separator.listed = true;
        separator.modelName = QStringLiteral("--");
        separator.row = engine.gTotalCameraProfile;
        engine.CameraProfilesList[size_t(engine.gTotalCameraProfile)] = separator;
        ++engine.gTotalCameraProfile;
    }

    const QDir dir(folder);
    for (const QString& name : folderItems(folder)) {
        if (tableFull())
            return false;
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (!info.exists()) {
            reportOpenFailure(name);
            continue;
        }
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // Folders, pipes and devices are no profiles; a pipe would also block the open.
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            reportOpenFailure(name);
            continue;
        }
        // Nothing past kMaxUsefulBytes is ever read, so a huge file costs no more than that.
        const QByteArray bytes =
            file.read(qMin<qint64>(qMax<qint64>(file.size(), 0), profileformat::kMaxUsefulBytes));
        file.close();
        const int row = engine.gTotalCameraProfile;
        // The pictures wait until a camera is shown: decoding them all would delay the window.
        engine.CameraProfilesList[size_t(row)] = profileformat::parseProfile(bytes, tag, row, false);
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
}

void reportMissingDataFolder()
{
    feedback().beep();
    feedback().message(
        QStringLiteral("Profiles folder is missing. Please, re-install the software."));
    feedback().quit();
}

void reportUnformedDataFolder()
{
    // Nothing to read: the table stays empty.
    feedback().message(QStringLiteral("Unknown error [resources folder]"));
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

    for (const Group& group : kGroups) {
        const QString& folder = engine.*group.folder;
        if (!QFileInfo(folder).isDir())
            continue;
        if (!loadGroup(folder, QLatin1String(group.tag)))
            break;
    }
}

} // namespace tavlor
