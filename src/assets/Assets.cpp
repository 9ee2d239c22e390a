// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"

#include "DataFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavlor {
namespace {

const char* const kSoundFile = "Button Click 3.mp3";

// The pictures of the catalogue, in catalogue order.
struct CataloguePicture {
    const char* file;
    int startupRank; // 0: not decoded ahead
};
#define TAVLOR_PICTURE_ROW(accessor, file, dense, rank) {file, rank},
constexpr CataloguePicture kPictures[] = {TAVLOR_PICTURES(TAVLOR_PICTURE_ROW)};
#undef TAVLOR_PICTURE_ROW

// Slots are keyed by file name; std::map keeps the addresses of its values stable, which the
// pointers handed out rely on. A name is looked up as it is given, without a string made for it
// (every pass asks for its pictures again): the catalogue's names are ASCII, and any other
// name, read as Latin-1, is not found that way and takes the longer way below.
std::map<QString, std::unique_ptr<QImage>, std::less<>>& pictureSlots()
{
    static std::map<QString, std::unique_ptr<QImage>, std::less<>> slots;
    return slots;
}

struct SoundSlot {
    bool attempted = false;
    // Owned by the application object when there is one, so that the audio sink goes away
    // with the application and not in the static destructors after it.
    QPointer<Sound> sound;
};

// Each catalogue picture's @2x version once it has been looked for (the picture itself when
// there is none).
std::map<const QImage*, QImage*>& denseVersions()
{
    static std::map<const QImage*, QImage*> dense;
    return dense;
}

SoundSlot& soundSlot()
{
    static SoundSlot slot;
    return slot;
}

QString pathInResources(const char* fileName)
{
    const QString folder = resourcesFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QString::fromUtf8(fileName));
}

// What a picture's file looked like when reading it failed. Reading it again gives the same
// failure until the file changes: a picture too large to decode would otherwise be read from
// disk, and warned about, in every pass.
struct FileState {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};

FileState fileState(const QString& path)
{
    const QFileInfo info(path);
    return {info.exists(), info.exists() ? info.size() : 0, info.exists() ? info.lastModified() : QDateTime()};
}

std::map<QString, FileState>& failedReads()
{
    static std::map<QString, FileState> failed;
    return failed;
}

// Reads a picture file; a null picture, and the reader's word for why, when it does not decode.
QImage readPicture(const QString& path, QString* error)
{
    // QImageReader also reads the "@2x" suffix of a file name as a device pixel ratio of 2.
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        *error = reader.errorString();
        return image;
    }
    // Pictures with transparency are painted over and over; the premultiplied form is the one
    // QPainter draws fastest, and it keeps every alpha value.
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// --- Decoding ahead at start-up ---------------------------------------------------------------

// What start-up shows first, in the order it asks: the splash, then the main window's controls
// and its first pass. The large pictures of the pass come early: the window's own small ones are
// quicker to decode where they are asked for than to wait for.
QStringList startupPictures()
{
    std::vector<CataloguePicture> ahead;
    std::copy_if(std::begin(kPictures), std::end(kPictures), std::back_inserter(ahead),
                 [](const CataloguePicture& p) { return p.startupRank > 0; });
    std::sort(ahead.begin(), ahead.end(),
              [](const CataloguePicture& a, const CataloguePicture& b) { return a.startupRank < b.startupRank; });
    QStringList files;
    for (const CataloguePicture& p : ahead)
        files << QString::fromUtf8(p.file);
    return files;
}

// A file read on the decoding thread, with what the file looked like before it was read.
struct Decoded {
    QString path;
    FileState state;
    QImage image;
    QString error;
};

// Reads the start-up pictures, one after the other on a thread of their own, while this thread
// builds the application, the profiles and the window. A picture is taken once, by the accessor
// that first asks for it: the one being read is waited for; one not reached yet is left to the
// accessor, and skipped when its turn comes.
class DecodeAhead {
public:
    DecodeAhead() { pool_.setMaxThreadCount(1); }
    ~DecodeAhead() { stop(); }

    void start(const QString& folder, const QStringList& files)
    {
        stop();
        for (const QString& file : files) {
            auto entry = std::make_unique<Entry>();
            entry->file = file;
            Entry* e = entry.get();
            const QString path = QDir(folder).filePath(file);
            e->result = QtConcurrent::run(&pool_, [this, e, path]() -> std::optional<Decoded> {
                if (stopping_ || e->claimed.exchange(true))
                    return std::nullopt;
                Decoded decoded{path, fileState(path), {}, {}};
                if (decoded.state.exists)
                    decoded.image = readPicture(path, &decoded.error);
                return decoded;
            });
            entries_.push_back(std::move(entry));
        }
    }

    // What the thread read of `file`, if it was given that file and nobody took it before.
    std::optional<Decoded> take(const QString& file)
    {
        const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const std::unique_ptr<Entry>& e) { return e->file == file && !e->taken; });
        if (entry == entries_.end())
            return std::nullopt;
        Entry& e = **entry;
        e.taken = true;
        if (!e.claimed.exchange(true))
            return std::nullopt;  // not reached yet: the accessor reads it itself
        return e.result.result(); // being read or read
    }

    // Waits for the file being read, lets the rest go and forgets everything.
    void stop()
    {
        stopping_ = true;
        pool_.waitForDone();
        entries_.clear();
        stopping_ = false;
    }

    // Waits until every file is read, keeping what was read.
    void finish() { pool_.waitForDone(); }

private:
    struct Entry {
        QString file;
        std::atomic<bool> claimed{false}; // by the thread that reads it or the accessor that takes it
        bool taken = false;               // asked for by an accessor (this thread only)
        QFuture<std::optional<Decoded>> result;
    };

    QThreadPool pool_;
    std::atomic<bool> stopping_{false};
    std::vector<std::unique_ptr<Entry>> entries_;
};

DecodeAhead& decodeAhead()
{
    static DecodeAhead ahead;
    return ahead;
}

QImage* picture(const char* fileName)
{
    if (const auto known = pictureSlots().find(QLatin1StringView(fileName));
        known != pictureSlots().end() && known->second)
        return known->second.get();
    const QString name = QString::fromUtf8(fileName);
    std::unique_ptr<QImage>& slot = pictureSlots()[name];
    if (slot)
        return slot.get();
    std::optional<Decoded> ahead = decodeAhead().take(name);
    const QString path = pathInResources(fileName);
    if (path.isEmpty())
        return nullptr;
    const FileState state = fileState(path);
    auto& failed = failedReads();
    if (const auto it = failed.find(path); it != failed.end() && it->second == state)
        return nullptr;
    // What was read ahead counts only if it is still what the file holds.
    QString error;
    QImage image;
    if (ahead && ahead->path == path && ahead->state == state) {
        image = std::move(ahead->image);
        error = ahead->error;
    } else {
        image = readPicture(path, &error);
    }
    if (image.isNull()) {
        // A missing picture is the caller's to handle; one that is there and does not decode is
        // a broken installation, worth a word, once.
        if (state.exists)
            qWarning("Tavlor: the picture %s cannot be read: %s", qUtf8Printable(path), qUtf8Printable(error));
        failed[path] = state;
        return nullptr;
    }
    failed.erase(path);
    slot = std::make_unique<QImage>(std::move(image));
    return slot.get();
}

} // namespace

Sound* ButtonClick3()
{
    SoundSlot& slot = soundSlot();
    if (!slot.attempted) {
        slot.attempted = true;
        const QString path = pathInResources(kSoundFile);
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isFile() && info.isReadable() && info.size() > 0) {
            auto* sound = new Sound(path, QCoreApplication::instance());
            // A file that holds no decodable audio counts as unreadable: the click stays silent.
            if (sound->isValid())
                slot.sound = sound;
            else
                delete sound;
        }
    }
    return slot.sound.data();
}

QImage* forScreen(QImage* base, double devicePixelRatio)
{
    if (!base || !(devicePixelRatio > 1))
        return base;
    std::map<const QImage*, QImage*>& dense = denseVersions();
    if (const auto known = dense.find(base); known != dense.end())
        return known->second;
    QString name;
    for (const auto& [fileName, slot] : pictureSlots()) {
        if (slot.get() == base)
            name = fileName;
    }
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || name.contains(QLatin1String("@2x")))
        return base; // not from the catalogue, or dense already
    const QByteArray denseName = (name.left(dot) + QLatin1String("@2x") + name.mid(dot)).toUtf8();
    QImage* found =
        QFileInfo::exists(pathInResources(denseName.constData())) ? picture(denseName.constData()) : nullptr;
    QImage* chosen = found && found->devicePixelRatio() > 1 ? found : base;
    dense[base] = chosen;
    return chosen;
}

QStringList assetFileNames()
{
    QStringList names;
    for (const CataloguePicture& p : kPictures)
        names << QString::fromUtf8(p.file);
    names << QString::fromUtf8(kSoundFile);
    return names;
}

void decodeStartupPicturesAhead()
{
    const QString folder = resourcesFolder();
    if (folder.isEmpty())
        return;
    QStringList files;
    // A dense screen asks for the "@2x" versions as well, where the data folder has them.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const bool dense = gui && gui->devicePixelRatio() > 1;
    for (const QString& name : startupPictures()) {
        files << name;
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dense && !name.contains(QLatin1String("@2x")))
            files << name.left(dot) + QLatin1String("@2x") + name.mid(dot);
    }
    decodeAhead().start(folder, files);
    // The thread is done with, at the latest, before the application object goes.
    static const bool once = [] {
        qAddPostRoutine([] { decodeAhead().stop(); });
        return true;
    }();
    Q_UNUSED(once)
}

void finishDecodingAheadForTesting() { decodeAhead().finish(); }

void resetAssetCacheForTesting()
{
    decodeAhead().stop();
    denseVersions().clear();
    pictureSlots().clear();
    failedReads().clear();
    delete soundSlot().sound.data();
    soundSlot().sound = nullptr;
    soundSlot().attempted = false;
}

#define TAVLOR_DEFINE_PICTURE(accessor, file, dense, rank)                                                             \
    QImage* accessor() { return picture(file); }
TAVLOR_PICTURES(TAVLOR_DEFINE_PICTURE)
#undef TAVLOR_DEFINE_PICTURE

} // namespace tavlor
