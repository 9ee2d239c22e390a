#include "Assets.h"

#include "DataFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>

#include <map>
#include <memory>

namespace tavlor {
namespace {

const char* const kSoundFile = "Button Click 3.mp3";

// The pictures of the catalogue, in catalogue order.
const char* const kPictureFiles[] = {
    "background_grey.png",
    "zone_black.png",
    "aperture_new_icon_bague_full.png",
    "detail_angle_OK.png",
    "noCamera.png",
    "icon_APN.png",
    "icon_FOCAL.png",
    "icon_APERTURE.png",
    "detail_focus_icon_st.png",
    "detail_focus_limitRight_OK.png",
    "detail_focus_limitLeft_OK.png",
    "detail_focus_limit_OK.png",
    "proxy_over@2x.png",
    "detail_focus_hyperfocale_OK.png",
    "separator_distance.png",
    "Next.png",
    "NextOver.png",
    "NextDown.png",
    "NextDisabled.png",
    "Previous.png",
    "PreviousOver.png",
    "PreviousDown.png",
    "PreviousDisabled.png",
    "aperture_new_icon_halo.png",
    "aperture_new_icon_lamelles-01.png",
    "aperture_new_icon_lamelles-02.png",
    "aperture_new_icon_lamelles-03.png",
    "aperture_new_icon_lamelles-04.png",
    "aperture_new_icon_lamelles-05.png",
    "aperture_new_icon_bague.png",
    "background_grey_screen_03.png",
    "background_grey_screen_mask_03.png",
    "fonddecor.jpg",
    "fonddecorFlou.jpg",
    "gradient_left.jpg",
    "gradient_right.jpg",
    "background_3D_effect.jpg",
    "photographe.png",
    "modele.png",
    "regle.jpg",
    "backgroundViseur.png",
    "background_checkBox_03.png",
    "background_checkBox_Button_03.png",
    "Slider_background_07.png",
    "slider_cursor_08.png",
    "pointeurHaut.png",
    "pointeurBas.png",
    "background_bubble_grey.png",
    "PrefApp_32.png",
    "ImageCapture_32.png",
    "apertureicon_32.png",
    "splashScreeen.jpg",
    "splashScreeen-pask.jpg",
};

// Slots are keyed by file name; std::map keeps the addresses of its values stable, which the
// pointers handed out rely on.
std::map<QString, std::unique_ptr<QImage>>& pictureSlots() {
    static std::map<QString, std::unique_ptr<QImage>> slots;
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
std::map<const QImage*, QImage*>& denseVersions() {
    static std::map<const QImage*, QImage*> dense;
    return dense;
}

SoundSlot& soundSlot() {
    static SoundSlot slot;
    return slot;
}

QString pathInResources(const char* fileName) {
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

FileState fileState(const QString& path) {
    const QFileInfo info(path);
    return {info.exists(), info.exists() ? info.size() : 0, info.exists() ? info.lastModified() : QDateTime()};
}

std::map<QString, FileState>& failedReads() {
    static std::map<QString, FileState> failed;
    return failed;
}

QImage* picture(const char* fileName) {
    const QString name = QString::fromUtf8(fileName);
    std::unique_ptr<QImage>& slot = pictureSlots()[name];
    if (slot)
        return slot.get();
    const QString path = pathInResources(fileName);
    if (path.isEmpty())
        return nullptr;
    const FileState state = fileState(path);
    auto& failed = failedReads();
    if (const auto it = failed.find(path); it != failed.end() && it->second == state)
        return nullptr;
    // QImageReader also reads the "@2x" suffix of a file name as a device pixel ratio of 2.
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        // A missing picture is the caller's to handle; one that is there and does not decode is
        // a broken installation, worth a word, once.
        if (state.exists)
            qWarning("Tavlor: the picture %s cannot be read: %s", qUtf8Printable(path),
                     qUtf8Printable(reader.errorString()));
        failed[path] = state;
        return nullptr;
    }
    failed.erase(path);
    // Pictures with transparency are painted over and over; the premultiplied form is the one
    // QPainter draws fastest, and it keeps every alpha value.
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    slot = std::make_unique<QImage>(std::move(image));
    return slot.get();
}

} // namespace

Sound* ButtonClick3() {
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

QImage* forScreen(QImage* base, double devicePixelRatio) {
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

QStringList assetFileNames() {
    QStringList names;
    for (const char* name : kPictureFiles)
        names << QString::fromUtf8(name);
    names << QString::fromUtf8(kSoundFile);
    return names;
}

void resetAssetCacheForTesting() {
    denseVersions().clear();
    pictureSlots().clear();
    failedReads().clear();
    delete soundSlot().sound.data();
    soundSlot().sound = nullptr;
    soundSlot().attempted = false;
}

// clang-format off
QImage* background_grey() { return picture("background_grey.png"); }
QImage* zone_black() { return picture("zone_black.png"); }
QImage* aperture_new_icon_bague_full() { return picture("aperture_new_icon_bague_full.png"); }
QImage* detail_angle_OK() { return picture("detail_angle_OK.png"); }
QImage* noCamera() { return picture("noCamera.png"); }
QImage* icon_APN() { return picture("icon_APN.png"); }
QImage* icon_FOCAL() { return picture("icon_FOCAL.png"); }
QImage* icon_APERTURE() { return picture("icon_APERTURE.png"); }
QImage* detail_focus_icon_st() { return picture("detail_focus_icon_st.png"); }
QImage* detail_focus_limitRight_OK() { return picture("detail_focus_limitRight_OK.png"); }
QImage* detail_focus_limitLeft_OK() { return picture("detail_focus_limitLeft_OK.png"); }
QImage* detail_focus_limit_OK() { return picture("detail_focus_limit_OK.png"); }
QImage* proxy_over2x() { return picture("proxy_over@2x.png"); }
QImage* detail_focus_hyperfocale_OK() { return picture("detail_focus_hyperfocale_OK.png"); }
QImage* separator_distance() { return picture("separator_distance.png"); }
QImage* Next1() { return picture("Next.png"); }
QImage* NextOver() { return picture("NextOver.png"); }
QImage* NextDown() { return picture("NextDown.png"); }
QImage* NextDisabled() { return picture("NextDisabled.png"); }
QImage* Previous() { return picture("Previous.png"); }
QImage* PreviousOver() { return picture("PreviousOver.png"); }
QImage* PreviousDown() { return picture("PreviousDown.png"); }
QImage* PreviousDisabled() { return picture("PreviousDisabled.png"); }
QImage* aperture_new_icon_halo() { return picture("aperture_new_icon_halo.png"); }
QImage* aperture_new_icon_lamelles01() { return picture("aperture_new_icon_lamelles-01.png"); }
QImage* aperture_new_icon_lamelles02() { return picture("aperture_new_icon_lamelles-02.png"); }
QImage* aperture_new_icon_lamelles03() { return picture("aperture_new_icon_lamelles-03.png"); }
QImage* aperture_new_icon_lamelles04() { return picture("aperture_new_icon_lamelles-04.png"); }
QImage* aperture_new_icon_lamelles05() { return picture("aperture_new_icon_lamelles-05.png"); }
QImage* aperture_new_icon_bague() { return picture("aperture_new_icon_bague.png"); }
QImage* background_grey_screen() { return picture("background_grey_screen_03.png"); }
QImage* background_grey_screen_mask() { return picture("background_grey_screen_mask_03.png"); }
QImage* fonddecor() { return picture("fonddecor.jpg"); }
QImage* fonddecorFlou() { return picture("fonddecorFlou.jpg"); }
QImage* gradient_left() { return picture("gradient_left.jpg"); }
QImage* gradient_right() { return picture("gradient_right.jpg"); }
QImage* background_3D_effect() { return picture("background_3D_effect.jpg"); }
QImage* photographe() { return picture("photographe.png"); }
QImage* modele() { return picture("modele.png"); }
QImage* regle() { return picture("regle.jpg"); }
QImage* backgroundViseur() { return picture("backgroundViseur.png"); }
QImage* background_checkBox_03() { return picture("background_checkBox_03.png"); }
QImage* background_checkBox_Button_03() { return picture("background_checkBox_Button_03.png"); }
QImage* Slider_background_07() { return picture("Slider_background_07.png"); }
QImage* slider_cursor_08() { return picture("slider_cursor_08.png"); }
QImage* pointeurHaut() { return picture("pointeurHaut.png"); }
QImage* pointeurBas() { return picture("pointeurBas.png"); }
QImage* background_bubble_grey() { return picture("background_bubble_grey.png"); }
QImage* PrefApp_32() { return picture("PrefApp_32.png"); }
QImage* ImageCapture_32() { return picture("ImageCapture_32.png"); }
QImage* apertureicon_32() { return picture("apertureicon_32.png"); }
QImage* splashScreeen() { return picture("splashScreeen.jpg"); }
QImage* splashScreeenpask() { return picture("splashScreeen-pask.jpg"); }
// clang-format on

} // namespace tavlor
