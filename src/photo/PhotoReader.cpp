// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoReader.h"

#include "ExivVersion.h"
#include "CloseUp.h"
#include "Formatting.h"
#include "Formulas.h"
#include "UserFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>
#include <exception>
#include <string>

namespace tavlor {
namespace {

// Runs one call into the metadata library: whatever it throws becomes `fallback`.
template <typename Call, typename Result> Result guarded(Call call, Result fallback)
{
    try {
        return call();
    } catch (const std::exception&) {
        return fallback;
    } catch (...) {
        return fallback;
    }
}

// Cameras pad their texts with spaces and NULs.
QString trimmed(const std::string& text)
{
    QString s = QString::fromStdString(text);
    const auto padding = [](QChar c) { return c.isSpace() || c.isNull(); };
    while (!s.isEmpty() && padding(s.back()))
        s.chop(1);
    while (!s.isEmpty() && padding(s.front()))
        s.remove(0, 1);
    return s;
}

const Exiv2::Exifdatum* find(const Exiv2::ExifData& exif, const char* key)
{
    return guarded(
        [&]() -> const Exiv2::Exifdatum* {
            const auto it = exif.findKey(Exiv2::ExifKey(key));
            return it == exif.end() || it->count() == 0 ? nullptr : &*it;
        },
        static_cast<const Exiv2::Exifdatum*>(nullptr));
}

double number(const Exiv2::Exifdatum& d)
{
    return guarded(
        [&] {
            const Exiv2::Rational r = exiv::rational(d);
            if (r.second != 0 && (d.typeId() == Exiv2::unsignedRational || d.typeId() == Exiv2::signedRational))
                return double(r.first) / double(r.second);
            return double(exiv::decimal(d));
        },
        0.0);
}

QString printed(const Exiv2::Exifdatum& d, const Exiv2::ExifData& exif)
{
    return guarded([&] { return trimmed(d.print(&exif)); }, QString());
}

QString exifData()
{
    //: Where a value was read in a photo: "Focal length: 50 mm, from the Exif data"
    return QCoreApplication::translate("PhotoReader", "the Exif data");
}

// "the Canon maker note" for a maker's group of tags, "the Exif data" for the standard ones.
QString sourceOf(const std::string& key)
{
    static const std::pair<const char*, const char*> makers[] = {
        {"Exif.Canon", "Canon"},       {"Exif.Nikon", "Nikon"},     {"Exif.Olympus", "Olympus"},
        {"Exif.OM", "OM System"},      {"Exif.Pentax", "Pentax"},   {"Exif.Panasonic", "Panasonic"},
        {"Exif.Sony", "Sony"},         {"Exif.Minolta", "Minolta"}, {"Exif.Casio", "Casio"},
        {"Exif.Fujifilm", "Fujifilm"}, {"Exif.Samsung", "Samsung"}, {"Exif.Sigma", "Sigma"},
    };
    for (const auto& [prefix, maker] : makers)
        if (key.rfind(prefix, 0) == 0)
            //: Where a value was read in a photo; %1 is the camera's maker: "from the Canon maker note"
            return QCoreApplication::translate("PhotoReader", "the %1 maker note").arg(QLatin1String(maker));
    return exifData();
}

QString notRecorded()
{
    //: Why a photo gives no value: "Focal length: not recorded by this camera"
    return QCoreApplication::translate("PhotoReader", "not recorded by this camera");
}

// A value the file does not hold was read nowhere: it carries no source, and its line says only
// that the camera did not record it.
void setNotRecorded(PhotoFigure& f)
{
    f.absent = notRecorded();
    f.source.clear();
}

PhotoFigure positiveFigure(const Exiv2::Exifdatum* d, const QString& source, const QString& unit)
{
    PhotoFigure f;
    f.source = source;
    if (!d) {
        setNotRecorded(f);
        return f;
    }
    const double v = number(*d);
    if (!(v > 0) || !std::isfinite(v) || v > 1e5) {
        f.absent = v == 0 ? QCoreApplication::translate("PhotoReader", "recorded as 0 (unknown)")
                          : QCoreApplication::translate("PhotoReader", "recorded as an unusable value");
        return f;
    }
    f.value = v;
    f.text = significant(v) + unit;
    return f;
}

// What one focus-distance tag says, in exiv2's own reading of it: "2.40 m", "Infinity", "Unknown".
// Canon's focus span is printed as the bare figure the camera stores, in centimetres.
PhotoFigure distanceFrom(const Exiv2::Exifdatum& d, const Exiv2::ExifData& exif)
{
    PhotoFigure f;
    f.source = sourceOf(d.key());
    const QString text = printed(d, exif);
    static const QRegularExpression metres(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?) ?m$"));
    static const QRegularExpression bare(QStringLiteral("^[0-9]+$"));
    const bool span = d.key().find("FocusDistanceUpper") != std::string::npos ||
                      d.key().find("FocusDistanceLower") != std::string::npos;
    double m = -1;
    if (const auto match = metres.match(text); match.hasMatch())
        m = match.captured(1).toDouble();
    else if (span && bare.match(text).hasMatch())
        m = text.toDouble() >= 65535 ? HUGE_VAL : text.toDouble() / 100;
    else if (text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        m = HUGE_VAL;
    // Canon's shooting information marks a subject beyond its reach with 6553 (shown 65.53 m).
    if (d.key() == "Exif.CanonSi.SubjectDistance" && m == 65.53)
        m = HUGE_VAL;
    if (m == HUGE_VAL)
        f.absent = QCoreApplication::translate("PhotoReader", "recorded as infinity");
    else if (m == 0 || text.compare(QLatin1String("Unknown"), Qt::CaseInsensitive) == 0)
        f.absent = QCoreApplication::translate("PhotoReader", "recorded as 0 (unknown)");
    else if (!(m > 0) || m > 1e6)
        //: %1 is the text the camera wrote in place of a focus distance
        f.absent = QCoreApplication::translate("PhotoReader", "recorded as \u201C%1\u201D, which is no distance")
                       .arg(text.left(40));
    else {
        f.value = m;
        f.text = significant(m) + QStringLiteral(" m");
    }
    return f;
}

// The focus distance: the first tag exiv2's easy access finds that holds a usable distance; when
// none does, why the first one it found holds none.
void readDistance(const Exiv2::ExifData& exif, PhotoFacts& facts)
{
    Exiv2::ExifData left = exif;
    PhotoFigure first;
    for (int tries = 0; tries < 64; ++tries) {
        const bool found = guarded(
            [&] {
                const auto it = Exiv2::subjectDistance(left);
                if (it == left.end())
                    return false;
                PhotoFigure f = distanceFrom(*it, exif);
                const std::string key = it->key();
                left.erase(left.findKey(Exiv2::ExifKey(key)));
                if (f.value && key.find("FocusDistance") != std::string::npos && key.rfind("Exif.CanonFi.", 0) == 0) {
                    // The camera was focused between a lower and an upper distance: its middle.
                    const bool upper = key.find("Upper") != std::string::npos;
                    const char* other = upper ? "Exif.CanonFi.FocusDistanceLower" : "Exif.CanonFi.FocusDistanceUpper";
                    if (const Exiv2::Exifdatum* o = find(exif, other)) {
                        const PhotoFigure g = distanceFrom(*o, exif);
                        if (g.value) {
                            facts.nearFocus = std::min(*f.value, *g.value);
                            facts.farFocus = std::max(*f.value, *g.value);
                            f.value = (*facts.nearFocus + *facts.farFocus) / 2;
                            f.text = significant(*f.value) + QStringLiteral(" m");
                        }
                    }
                }
                if (f.value) {
                    facts.distance = f;
                    return false;
                }
                if (first.source.isEmpty())
                    first = f;
                return true;
            },
            false);
        if (!found)
            break;
    }
    if (!facts.distance.value) {
        facts.distance = first;
        if (facts.distance.absent.isEmpty())
            setNotRecorded(facts.distance);
    }
}

int integerOf(const Exiv2::Exifdatum* d)
{
    if (!d)
        return 0;
    const auto v = guarded([&] { return exiv::integer(*d); }, std::int64_t(0));
    return v > 0 && v < 1000000 ? int(v) : 0;
}

// The size of a raw file's main image: the largest of its images (a NEF keeps its main image in a
// sub-image, an RW2 has no Exif size and gives its sensor's).
std::pair<int, int> recordedSize(const Exiv2::ExifData& exif)
{
    std::pair<int, int> best{0, 0};
    for (const char* group : {"Image", "SubImage1", "SubImage2", "SubImage3", "SubImage4", "PanasonicRaw"}) {
        const std::string g = std::string("Exif.") + group;
        const int gw = integerOf(
            find(exif, (g + (std::string(group) == "PanasonicRaw" ? ".SensorWidth" : ".ImageWidth")).c_str()));
        const int gh = integerOf(
            find(exif, (g + (std::string(group) == "PanasonicRaw" ? ".SensorHeight" : ".ImageLength")).c_str()));
        if (gw * double(gh) > best.first * double(best.second))
            best = {gw, gh};
    }
    return best;
}

// The sensor's sides from the focal-plane resolution: the pixels per unit on the sensor. Where the
// file records the size of the camera's image (the Exif pixel dimensions) it must be the file's
// own: a resized or cropped copy keeps the resolution of the camera's image, and its own pixel
// count would give a sensor of the wrong size. A raw file gives its main image's size.
void readSensor(const Exiv2::ExifData& exif, int fileWidth, int fileHeight, PhotoFacts& facts)
{
    //: Where the sensor's size was read in a photo: "Sensor: 23.5 x 15.6 mm, from the focal-plane resolution"
    const QString source = QCoreApplication::translate("PhotoReader", "the focal-plane resolution");
    facts.sensorWidth.source = facts.sensorHeight.source = source;
    const Exiv2::Exifdatum* xr = find(exif, "Exif.Photo.FocalPlaneXResolution");
    const Exiv2::Exifdatum* yr = find(exif, "Exif.Photo.FocalPlaneYResolution");
    const Exiv2::Exifdatum* unit = find(exif, "Exif.Photo.FocalPlaneResolutionUnit");
    if (!xr) {
        xr = find(exif, "Exif.Image.FocalPlaneXResolution");
        yr = find(exif, "Exif.Image.FocalPlaneYResolution");
        unit = find(exif, "Exif.Image.FocalPlaneResolutionUnit");
    }
    const auto refuse = [&facts](const QString& why) { facts.sensorWidth.absent = facts.sensorHeight.absent = why; };
    if (!xr) {
        setNotRecorded(facts.sensorWidth);
        setNotRecorded(facts.sensorHeight);
        return;
    }
    const int u = unit ? integerOf(unit) : 2;
    const double mmPerUnit = u == 2 ? 25.4 : u == 3 ? 10 : u == 4 ? 1 : u == 5 ? 0.001 : 0;
    const int exifWidth = integerOf(find(exif, "Exif.Photo.PixelXDimension"));
    const int exifHeight = integerOf(find(exif, "Exif.Photo.PixelYDimension"));
    const auto [w, h] = exifWidth > 0 && exifHeight > 0 ? std::pair(exifWidth, exifHeight) : recordedSize(exif);
    if (w <= 0 || mmPerUnit == 0)
        //: Said of the focal-plane resolution, which gives the sensor's size
        return refuse(QCoreApplication::translate("PhotoReader", "recorded without the units or the size it needs"));
    const bool sameSize = (fileWidth == w && fileHeight == h) || (fileWidth == h && fileHeight == w);
    if (exifWidth > 0 && fileWidth > 0 && !sameSize)
        //: Said of the focal-plane resolution: the photo was resized or cropped
        return refuse(QCoreApplication::translate("PhotoReader",
                                                  "not used: the file is %1 x %2 pixels, the camera's image %3 x %4")
                          .arg(fileWidth)
                          .arg(fileHeight)
                          .arg(w)
                          .arg(h));
    const double xres = number(*xr);
    const double yres = yr ? number(*yr) : xres;
    const double width = xres > 0 ? w / xres * mmPerUnit : 0;
    const double height = yres > 0 && h > 0 ? h / yres * mmPerUnit : 0;
    if (!(width >= 1 && width <= 100))
        return refuse(
            QCoreApplication::translate("PhotoReader", "recorded with a resolution that gives no sensor size"));
    facts.sensorWidth.value = width;
    facts.sensorWidth.text = significant(width) + QStringLiteral(" mm");
    if (height >= 1 && height <= 100) {
        facts.sensorHeight.value = height;
        facts.sensorHeight.text = significant(height) + QStringLiteral(" mm");
    } else
        setNotRecorded(facts.sensorHeight);
}

QImage oriented(QImage image, const Exiv2::ExifData& exif)
{
    const int o = integerOf(find(exif, "Exif.Image.Orientation"));
    QTransform t;
    if (o == 3)
        t.rotate(180);
    else if (o == 6)
        t.rotate(90);
    else if (o == 8)
        t.rotate(270);
    return t.isIdentity() ? image : image.transformed(t);
}

QImage smallPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > 120'000'000)
        return {};
    // Decoding at a fraction of the size is much quicker for a JPEG; a small one stays as it is.
    if (size.width() > kPreviewSide || size.height() > kPreviewSide)
        reader.setScaledSize(size.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio));
    return reader.read();
}

// The small picture: the largest preview the file embeds (a raw file needs no raw decoder), or,
// where it embeds none, the image itself where Qt reads its type.
QImage previewOf(Exiv2::Image& image, const char* bytes, std::size_t size)
{
    const QImage embedded = guarded(
        [&] {
            Exiv2::PreviewManager previews(image);
            const Exiv2::PreviewPropertiesList list = previews.getPreviewProperties();
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                const Exiv2::PreviewImage p = previews.getPreviewImage(*it);
                const QImage picture = smallPicture(
                    QByteArray::fromRawData(reinterpret_cast<const char*>(p.pData()), qsizetype(p.size())));
                if (!picture.isNull())
                    return oriented(picture, image.exifData());
            }
            return QImage();
        },
        QImage());
    if (!embedded.isNull())
        return embedded;
    QImage own = smallPicture(QByteArray::fromRawData(bytes, qsizetype(size)));
    return own.isNull() ? own : oriented(own, image.exifData());
}

} // namespace

QStringList photoSuffixes()
{
    QStringList suffixes{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("tif"),
                         QStringLiteral("tiff"), QStringLiteral("dng"),  QStringLiteral("cr2"), QStringLiteral("crw"),
                         QStringLiteral("nef"),  QStringLiteral("nrw"),  QStringLiteral("arw"), QStringLiteral("srf"),
                         QStringLiteral("sr2"),  QStringLiteral("orf"),  QStringLiteral("rw2"), QStringLiteral("raf"),
                         QStringLiteral("pef"),  QStringLiteral("srw"),  QStringLiteral("mrw"), QStringLiteral("png"),
                         QStringLiteral("webp"), QStringLiteral("jp2")};
#ifdef EXV_ENABLE_BMFF
    suffixes << QStringLiteral("cr3") << QStringLiteral("heic") << QStringLiteral("heif") << QStringLiteral("hif")
             << QStringLiteral("avif");
#endif
    return suffixes;
}

void preparePhotoReading()
{
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    guarded(
        [] {
            Exiv2::XmpParser::initialize();
            return 0;
        },
        0);
    exiv::enableIsoMediaFiles();
}

PhotoFacts readPhoto(const char* bytes, std::size_t size, bool withPreview)
{
    PhotoFacts facts;
    exiv::ImagePtr image = guarded(
        [&] {
            exiv::ImagePtr i = exiv::openBytes(reinterpret_cast<const Exiv2::byte*>(bytes), size);
            if (i.get())
                i->readMetadata();
            return i;
        },
        exiv::ImagePtr());
    if (!image.get()) {
        //: Why a file could not be opened as a photo: "“x.jpg” could not be opened: it is ..."
        facts.problem =
            QCoreApplication::translate("PhotoReader", "it is not a photo Tavlor can read, or it is damaged");
        return facts;
    }
    const Exiv2::ExifData& exif = image->exifData();
    if (exif.empty()) {
        facts.problem =
            QCoreApplication::translate("PhotoReader", "it records no camera settings (it holds no Exif data)");
        return facts;
    }
    facts.pixelWidth = guarded([&] { return image->pixelWidth(); }, 0);
    facts.pixelHeight = guarded([&] { return image->pixelHeight(); }, 0);

    if (const Exiv2::Exifdatum* d = find(exif, "Exif.Image.Make"))
        facts.make = guarded([&] { return trimmed(d->toString()); }, QString());
    if (const Exiv2::Exifdatum* d = find(exif, "Exif.Image.Model"))
        facts.model = guarded([&] { return trimmed(d->toString()); }, QString());

    // A lens's numeric code can name the wrong lens where its own text names the right one.
    if (const Exiv2::Exifdatum* d = find(exif, "Exif.Photo.LensModel"))
        facts.lens = guarded([&] { return trimmed(d->toString()); }, QString());
    if (facts.lens.isEmpty())
        facts.lens = guarded(
            [&] {
                const auto it = Exiv2::lensName(exif);
                return it == exif.end() ? QString() : printed(*it, exif);
            },
            QString());
    if (facts.lens.size() > 80 || facts.lens.startsWith(QLatin1Char('(')))
        facts.lens.clear(); // a code exiv2 does not know, printed as "(123)"

    const auto easy = [&exif](auto finder) {
        return guarded(
            [&]() -> const Exiv2::Exifdatum* {
                const auto it = finder(exif);
                return it == exif.end() || it->count() == 0 ? nullptr : &*it;
            },
            static_cast<const Exiv2::Exifdatum*>(nullptr));
    };
    const Exiv2::Exifdatum* focal = easy(Exiv2::focalLength);
    facts.focal = positiveFigure(focal, focal ? sourceOf(focal->key()) : QString(), QStringLiteral(" mm"));
    if (focal && facts.focal.source == exifData())
        //: Where a value was read in a photo: "Focal length: 50 mm, from the Exif focal length"
        facts.focal.source = QCoreApplication::translate("PhotoReader", "the Exif focal length");

    const Exiv2::Exifdatum* fnumber = easy(Exiv2::fNumber);
    facts.aperture = positiveFigure(fnumber, fnumber ? sourceOf(fnumber->key()) : QString(), QString());
    if (fnumber && facts.aperture.source == exifData())
        facts.aperture.source = QCoreApplication::translate("PhotoReader", "the Exif f-number");
    if (!facts.aperture.value) {
        // The APEX aperture value: f-number = 2^(value / 2).
        if (const Exiv2::Exifdatum* av = easy(Exiv2::apertureValue)) {
            const double v = number(*av);
            if (std::isfinite(v) && v > -2 && v < 20) {
                facts.aperture.value = aRound(std::pow(2.0, v / 2), 1);
                facts.aperture.source = QCoreApplication::translate("PhotoReader", "the Exif aperture value");
                facts.aperture.absent.clear();
            }
        }
    }
    if (facts.aperture.value)
        facts.aperture.text = QStringLiteral("f/") + plainText(aRound(*facts.aperture.value, 1));

    facts.focal35 =
        positiveFigure(find(exif, "Exif.Photo.FocalLengthIn35mmFilm"),
                       QCoreApplication::translate("PhotoReader", "the Exif 35 mm equivalent"), QStringLiteral(" mm"));
    readDistance(exif, facts);
    readSensor(exif, facts.pixelWidth, facts.pixelHeight, facts);
    if (withPreview)
        facts.preview = previewOf(*image, bytes, size);
    return facts;
}

PhotoFacts readPhotoFile(const QString& path)
{
    // Read whole into memory and parsed from there: the library never opens the path itself (a
    // pipe put in the file's place would stop it for good), and a file cut short while it is read
    // gives a short read, where a mapping of it would kill the program on the first missing page.
    //: The kind of file in "it holds 300 MB, and a photo Tavlor reads holds at most 200 MB"
    const FileRead read =
        readWholeFile(path, kLargestPhoto, QCoreApplication::translate("PhotoReader", "a photo Tavlor reads"));
    if (!read.bytes) {
        PhotoFacts facts;
        facts.problem = read.problem;
        return facts;
    }
    return readPhoto(read.bytes->constData(), std::size_t(read.bytes->size()));
}

} // namespace tavlor
