// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader over photos written by the test: what each camera's tags give, the missing
// and the odd values, and files that are no photo at all.
#include "PhotoFixtures.h"
#include "PhotoPlan.h"
#include "PhotoReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavlor;

// Registers PhotoTags as a metatype so it can serve as a QTest column and be read back by QFETCH.
Q_DECLARE_METATYPE(tavlor::PhotoTags)

namespace {

// The Exif keys the rows fill in, named as writePhoto takes them.
const QString kMake = QStringLiteral("Exif.Image.Make");
const QString kModel = QStringLiteral("Exif.Image.Model");
const QString kFocal = QStringLiteral("Exif.Photo.FocalLength");
const QString kFNumber = QStringLiteral("Exif.Photo.FNumber");
const QString kFocal35 = QStringLiteral("Exif.Photo.FocalLengthIn35mmFilm");
const QString kDistance = QStringLiteral("Exif.Photo.SubjectDistance");

// The listed Sony body at 85 mm and f/1.8, the f-number written as the rational 18/10, with the
// row's extra tags added.
PhotoTags sony(const PhotoTags& more)
{
    PhotoTags t{{kMake, QStringLiteral("SONY")},
                {kModel, QStringLiteral("ILCE-7M3")},
                {kFocal, QStringLiteral("85/1")},
                {kFNumber, QStringLiteral("18/10")}};
    return t + more;
}

// The focal-plane resolution of a 23.5 x 15.6 mm sensor whose image is the test's 96 x 64 pixels,
// in pixels per cm, and the image size the camera recorded.
PhotoTags focalPlane(int width, int height)
{
    // Exif unit 3 is centimetres, so the sensor is pixels over resolution: 96 / (9600/235) = 2.35
    // cm, 23.5 mm, and 64 / (6400/156) = 1.56 cm, 15.6 mm; with 960 pixels the same sum gives 235
    // mm.
    return {{QStringLiteral("Exif.Photo.FocalPlaneXResolution"), QStringLiteral("9600/235")},
            {QStringLiteral("Exif.Photo.FocalPlaneYResolution"), QStringLiteral("6400/156")},
            {QStringLiteral("Exif.Photo.FocalPlaneResolutionUnit"), QStringLiteral("3")},
            {QStringLiteral("Exif.Photo.PixelXDimension"), QString::number(width)},
            {QStringLiteral("Exif.Photo.PixelYDimension"), QString::number(height)}};
}

} // namespace

class PhotoReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The temporary folder must exist, and reading is prepared once before any photo is read.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        preparePhotoReading();
    }

    void figures_data()
    {
        QTest::addColumn<PhotoTags>("tags");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<double>("focal");
        QTest::addColumn<double>("aperture");
        QTest::addColumn<double>("crop");          // 0: none given
        QTest::addColumn<double>("distance");      // 0: none used
        QTest::addColumn<QString>("distanceSaid"); // the source of a distance, or why there is none
        // The two texts a distance column expects: the source when a value was read, and the
        // reason when none was.
        const QString exif = QStringLiteral("the Exif data");
        const QString none = QStringLiteral("not recorded by this camera");

        // 240/100 is read as 2.4 m from the standard tag.
        QTest::newRow("listed body, distance present")
            << sony({{kDistance, QStringLiteral("240/100")}}) << "SONY ILCE-7M3" << 85.0 << 1.8 << 0.0 << 2.4 << exif;
        // The spaces are trimmed, and the make, already the model's first word, is not repeated in
        // the name.
        QTest::newRow("make and model padded with spaces")
            << PhotoTags{{kMake, QStringLiteral("  Canon  ")}, {kModel, QStringLiteral("Canon EOS R5   ")}}
            << "Canon EOS R5" << 0.0 << 0.0 << 0.0 << 0.0 << none;
        // A zero distance gives no value and a reason saying it was unknown; the next row's
        // all-ones numerator likewise gives no value, said as infinity.
        QTest::newRow("distance 0 is unknown") << sony({{kDistance, QStringLiteral("0/1")}}) << "SONY ILCE-7M3" << 85.0
                                               << 1.8 << 0.0 << 0.0 << "recorded as 0 (unknown)";
        QTest::newRow("distance at infinity") << sony({{kDistance, QStringLiteral("4294967295/1")}}) << "SONY ILCE-7M3"
                                              << 85.0 << 1.8 << 0.0 << 0.0 << "recorded as infinity";
        QTest::newRow("distance absent") << sony({}) << "SONY ILCE-7M3" << 85.0 << 1.8 << 0.0 << 0.0 << none;
        // The crop is the 35 mm equivalent over the focal length, 53 / 35 ≈ 1.514.
        QTest::newRow("unlisted body with a 35 mm equivalent")
            << PhotoTags{{kMake, QStringLiteral("FUJIFILM")},
                         {kModel, QStringLiteral("X-E4")},
                         {kFocal, QStringLiteral("35/1")},
                         {kFNumber, QStringLiteral("2/1")},
                         {kFocal35, QStringLiteral("53")}}
            << "FUJIFILM X-E4" << 35.0 << 2.0 << 53.0 / 35 << 0.0 << none;
        // The expected crop is 43.2666, the diagonal of 36 x 24, over hypot(23.5, 15.6) ≈ 28.21,
        // about 1.534; with no aperture tag the aperture stays 0.
        QTest::newRow("unlisted body, sensor from the focal plane")
            << PhotoTags{{kMake, QStringLiteral("FUJIFILM")},
                         {kModel, QStringLiteral("X-E4")},
                         {kFocal, QStringLiteral("35/1")}} +
                   focalPlane(96, 64)
            << "FUJIFILM X-E4" << 35.0 << 0.0 << 43.2666 / std::hypot(23.5, 15.6) << 0.0 << none;
        // A resized copy keeps the camera's focal-plane resolution: its pixels give no sensor.
        QTest::newRow("resized copy, focal plane not used") << PhotoTags{{kMake, QStringLiteral("FUJIFILM")},
                                                                         {kModel, QStringLiteral("X-E4")},
                                                                         {kFocal, QStringLiteral("35/1")}} +
                                                                   focalPlane(960, 640)
                                                            << "FUJIFILM X-E4" << 35.0 << 0.0 << 0.0 << 0.0 << none;
        // A raw file gives no Exif pixel size: its main image is the largest it holds.
        QTest::newRow("raw layout, sensor from the main image's size")
            << PhotoTags{{kMake, QStringLiteral("FUJIFILM")},
                         {kModel, QStringLiteral("X-E4")},
                         {QStringLiteral("Exif.Image.ImageWidth"), QStringLiteral("192")},
                         {QStringLiteral("Exif.Image.ImageLength"), QStringLiteral("128")},
                         {QStringLiteral("Exif.Image.FocalPlaneXResolution"), QStringLiteral("19200/235")},
                         {QStringLiteral("Exif.Image.FocalPlaneYResolution"), QStringLiteral("12800/156")},
                         {QStringLiteral("Exif.Image.FocalPlaneResolutionUnit"), QStringLiteral("3")}}
            << "FUJIFILM X-E4" << 0.0 << 0.0 << 43.2666 / std::hypot(23.5, 15.6) << 0.0 << none;
        // The row expects exactly 2.8, not the unrounded 2^(3/2) ≈ 2.83 that the APEX value gives.
        QTest::newRow("aperture from the APEX value")
            << PhotoTags{{kMake, QStringLiteral("NIKON CORPORATION")},
                         {kModel, QStringLiteral("NIKON Z 6_2")},
                         {QStringLiteral("Exif.Photo.ApertureValue"), QStringLiteral("3/1")}}
            << "NIKON Z 6_2" << 0.0 << 2.8 << 0.0 << 0.0 << none;
        // The crop is 24 / 6.86 ≈ 3.499, and 120/100 gives 1.2 m.
        QTest::newRow("phone") << PhotoTags{{kMake, QStringLiteral("Apple")},
                                            {kModel, QStringLiteral("iPhone 15 Pro")},
                                            {kFocal, QStringLiteral("686/100")},
                                            {kFNumber, QStringLiteral("178/100")},
                                            {kFocal35, QStringLiteral("24")},
                                            {kDistance, QStringLiteral("120/100")}}
                               << "Apple iPhone 15 Pro" << 6.86 << 1.78 << 24 / 6.86 << 1.2 << exif;
        // Canon's maker note: the subject distance in centimetres, and the focus span.
        const QString canon = QStringLiteral("the Canon maker note");
        // A listed Canon body with no focal or aperture tags, so those columns stay 0.
        const PhotoTags canonBody{{kMake, QStringLiteral("Canon")}, {kModel, QStringLiteral("Canon EOS 6D")}};
        // 315 cm gives 3.15 m.
        QTest::newRow("Canon maker note distance")
            << canonBody + PhotoTags{{QStringLiteral("Exif.CanonSi.SubjectDistance"), QStringLiteral("315")}}
            << "Canon EOS 6D" << 0.0 << 0.0 << 0.0 << 3.15 << canon;
        // 6553 gives no value, said as infinity.
        QTest::newRow("Canon far marker")
            << canonBody + PhotoTags{{QStringLiteral("Exif.CanonSi.SubjectDistance"), QStringLiteral("6553")}}
            << "Canon EOS 6D" << 0.0 << 0.0 << 0.0 << 0.0 << "recorded as infinity";
        // Both tags are present, and the standard 1.24 m is used instead of the maker note's 12.36
        // m.
        QTest::newRow("the standard tag before the maker note")
            << canonBody + PhotoTags{{kDistance, QStringLiteral("124/100")},
                                     {QStringLiteral("Exif.CanonSi.SubjectDistance"), QStringLiteral("1236")}}
            << "Canon EOS 6D" << 0.0 << 0.0 << 0.0 << 1.24 << exif;
        // The standard tag's 0 is unknown, so the maker note's 250 cm, 2.5 m, is used.
        QTest::newRow("an unknown standard distance gives way to the maker note")
            << canonBody + PhotoTags{{kDistance, QStringLiteral("0/1")},
                                     {QStringLiteral("Exif.CanonSi.SubjectDistance"), QStringLiteral("250")}}
            << "Canon EOS 6D" << 0.0 << 0.0 << 0.0 << 2.5 << canon;
        // With no subject distance, the middle of the span is taken: (240 + 200) / 2 = 220 cm, 2.2
        // m.
        QTest::newRow("Canon focus span")
            << canonBody + PhotoTags{{QStringLiteral("Exif.CanonFi.FocusDistanceUpper"), QStringLiteral("240")},
                                     {QStringLiteral("Exif.CanonFi.FocusDistanceLower"), QStringLiteral("200")}}
            << "Canon EOS 6D" << 0.0 << 0.0 << 0.0 << 2.2 << canon;
    }

    void figures()
    {
        QFETCH(PhotoTags, tags);
        QFETCH(QString, camera);
        QFETCH(double, focal);
        QFETCH(double, aperture);
        QFETCH(double, crop);
        QFETCH(double, distance);
        QFETCH(QString, distanceSaid);
        // Every row writes to the same name, so the last row's file is removed first.
        const QString path = dir_.filePath(QStringLiteral("photo.jpg"));
        QFile::remove(path);
        QVERIFY(writePhoto(path, tags));

        const PhotoFacts facts = readPhotoFile(path);
        QCOMPARE(facts.problem, QString());
        QCOMPARE(cameraName(facts.make, facts.model), camera);
        // value_or(0) turns a missing figure into the table's 0.
        QCOMPARE(facts.focal.value.value_or(0), focal);
        QCOMPARE(facts.aperture.value.value_or(0), aperture);
        const std::optional<double> c = cropFactor(facts);
        // The tolerance of 1e-3 covers the rounded 43.2666 in the expected crops; a failure prints
        // the crop that was read.
        QVERIFY2(std::abs(c.value_or(0) - crop) < 1e-3, qPrintable(QString::number(c.value_or(0))));
        QVERIFY2(std::abs(facts.distance.value.value_or(0) - distance) < 1e-6,
                 qPrintable(QString::number(facts.distance.value.value_or(0))));
        // One column serves both cases: the source when a distance was read, otherwise the reason
        // it is absent.
        QCOMPARE(facts.distance.value ? facts.distance.source : facts.distance.absent, distanceSaid);
        // Every readable row must also give a preview no larger than kPreviewSide on either side.
        QVERIFY(!facts.preview.isNull());
        QVERIFY(facts.preview.width() <= kPreviewSide && facts.preview.height() <= kPreviewSide);
    }

    // The embedded preview is the small picture where there is one: its size says which it is.
    void embeddedPreview()
    {
        const QString path = dir_.filePath(QStringLiteral("preview.jpg"));
        // The photo is 640 x 480 and holds an embedded 160 x 120 preview.
        QVERIFY(writePhoto(path, sony({}), {640, 480}, {160, 120}));
        const PhotoFacts facts = readPhotoFile(path);
        // The preview keeps its own size, while pixelWidth still reports the main image's 640.
        QCOMPARE(facts.preview.size(), QSize(160, 120));
        QCOMPARE(facts.pixelWidth, 640);
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not an image") << "text.jpg"
                                      << "it is not a photo Tavlor can read, or it is damaged";
        QTest::newRow("no metadata") << "plain.jpg"
                                     << "it records no camera settings (it holds no Exif data)";
        QTest::newRow("truncated") << "cut.jpg"
                                   << "it is not a photo Tavlor can read, or it is damaged";
        QTest::newRow("hostile metadata") << "hostile.jpg"
                                          << "it is not a photo Tavlor can read, or it is damaged";
        QTest::newRow("folder") << "folder.jpg"
                                << "it is a folder";
        QTest::newRow("named pipe") << "pipe.jpg"
                                    << "it is a named pipe, not a file";
        QTest::newRow("over 2 GB") << "huge.jpg"
                                   << "it holds 2.0 GB, and a photo Tavlor reads holds at most 2.0 GB";
        // No file is made for this row, so the expected text is the standard ENOENT message.
        QTest::newRow("missing") << "missing.jpg"
                                 << "No such file or directory";
    }

    void badFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        const QString path = dir_.filePath(name);
        // mkfifo takes the path in the file system's encoding.
        const QByteArray native = QFile::encodeName(path);
        if (name == QLatin1String("text.jpg")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Not a photo at all, only words.\n");
        } else if (name == QLatin1String("plain.jpg")) {
            // A photo written with no tags, so it carries no Exif data.
            QVERIFY(writePhoto(path, {}));
        } else if (name == QLatin1String("cut.jpg") || name == QLatin1String("hostile.jpg")) {
            // A readable photo with Exif is written first, then rewritten in place below.
            QVERIFY(writePhoto(path, sony({{kDistance, QStringLiteral("240/100")}})));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            if (name == QLatin1String("cut.jpg")) {
                bytes.truncate(40); // inside the Exif block
            } else {
                // The Exif block claims an IFD with 65535 entries at an offset far past its end.
                const qsizetype tiff = bytes.indexOf("MM\0*", 0) >= 0 ? bytes.indexOf("MM\0*") : bytes.indexOf("II*");
                // A JPEG begins with its own marker, so the header cannot be at offset 0.
                QVERIFY(tiff > 0);
                // In the TIFF layout, bytes 4 to 7 from the header's start hold the offset of the
                // first IFD.
                bytes[tiff + 4] = char(0x7f);
                bytes[tiff + 5] = char(0xff);
                bytes[tiff + 6] = char(0xff);
                bytes[tiff + 7] = char(0xf0);
                // Only 16 bytes from the header's start are kept.
                bytes.truncate(tiff + 16);
            }
            // readAll left the position at the end, so the file is emptied and rewound before the
            // damaged bytes go back.
            f.resize(0);
            f.seek(0);
            f.write(bytes);
        } else if (name == QLatin1String("folder.jpg")) {
            QVERIFY(QDir().mkpath(path));
        } else if (name == QLatin1String("pipe.jpg")) {
            // 0600 gives read and write to the owner only.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (name == QLatin1String("huge.jpg")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // kLargestPhoto + 1 is one byte over the size the message names, and both round to 2.0
            // GB.
            QVERIFY(f.resize(kLargestPhoto + 1)); // sparse: nothing is written
        }
        // Each bad file must give exactly its problem text, with no figures and no preview.
        const PhotoFacts facts = readPhotoFile(path);
        QCOMPARE(facts.problem, problem);
        QVERIFY(!facts.focal.value && !facts.distance.value && facts.preview.isNull());
    }

private:
    // The folder and every file in it go when the test object is destroyed.
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(PhotoReaderTest)
#include "tst_photoreader.moc"
