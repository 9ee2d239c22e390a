// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileFormat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace tavlor;
namespace pf = tavlor::profileformat;

namespace {

// A 6 x 4 ARGB picture, opaque except one half-transparent pixel, so a round trip that lost alpha
// or pixels would show up when pictures are compared.
QImage testPicture()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(1, 2, QColor(200, 100, 50, 128));
    return image;
}

// Encodes the image as PNG in memory. The bytes are used as a raw picture block in hand-made
// files.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds only the index entries: each id then its length as pf::hexText writes them, with no
// separator, like the worked example's 00030004 for id 3 of length 4. The caller writes the magic
// and the count before it.
QByteArray index(std::initializer_list<std::pair<int, int>> entries)
{
    QByteArray out;
    for (const auto& [id, length] : entries)
        out += pf::hexText(quint64(id)) + pf::hexText(quint64(length));
    return out;
}

// The fields of a profile as one comparable list (the picture as present or not).
QStringList fields(const CameraProfile& p)
{
    // The picture is reduced to present or absent, and roundTrip compares its pixels separately.
    // The row becomes text so that every field fits in one list and a single QCOMPARE covers them
    // all.
    return {p.listed ? QStringLiteral("listed") : QStringLiteral("unlisted"),
            p.kind,
            p.modelName,
            p.sensorHeightMm,
            p.sensorWidthMm,
            p.recordedModels,
            p.otherNames,
            p.spareValue7,
            p.picture.isNull() ? QStringLiteral("no picture") : QStringLiteral("picture"),
            p.fixedFocal,
            p.fixedAperture,
            p.pixelsHeight,
            p.pixelsWidth,
            QString::number(p.row)};
}

} // namespace

// Qt Test runs each private slot as a test. A slot named X_data supplies the rows, and X runs once
// per row.
class TestProfileFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexText_data();
    void hexText();
    void hundredths_data();
    void hundredths();
    void decimalToHundredths_data();
    void decimalToHundredths();
    void workedExample();
    void blocks_data();
    void blocks();
    void roundTrip_data();
    void roundTrip();
    void encoderRefusesWhatTheFormatCannotHold();
    void pictureDecodedWhenFirstAsked_data();
    void pictureDecodedWhenFirstAsked();
    void corpus_data();
    void corpus();
};

// parseHex reads hex digits of either case from the first byte and stops at the first non-hex
// byte. A first byte that is not hex, including a space, gives 0, and so does empty input; for
// example "12Z4" gives 0x12 = 18.
void TestProfileFormat::hexText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint64>("value");
    QTest::newRow("upper") << QByteArray("0DC0") << quint64(3520);
    QTest::newRow("lower") << QByteArray("0e10") << quint64(3600);
    QTest::newRow("stops at Z") << QByteArray("12Z4") << quint64(0x12);
    QTest::newRow("stops at space") << QByteArray("0F 1") << quint64(0xF);
    QTest::newRow("no digit") << QByteArray("Zed") << quint64(0);
    QTest::newRow("empty") << QByteArray() << quint64(0);
    QTest::newRow("leading space") << QByteArray(" 10") << quint64(0);
    QTest::newRow("long block") << QByteArray("0000000000000960") << quint64(2400);
    // Forty F digits are 160 bits; the result must stop at the largest quint64 instead of
    // wrapping.
    QTest::newRow("saturates") << QByteArray(40, 'F') << std::numeric_limits<quint64>::max();
}

void TestProfileFormat::hexText()
{
    QFETCH(QByteArray, text);
    QFETCH(quint64, value);
    QCOMPARE(pf::parseHex(text), value);
}

// Values are hundredths. 2400 prints as "24" with no point, 3520 as "35.2" with the trailing zero
// dropped, and 1305 as "13.05" with the inner zero kept.
void TestProfileFormat::hundredths_data()
{
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << quint64(2400) << QStringLiteral("24");
    QTest::newRow("one decimal") << quint64(3520) << QStringLiteral("35.2");
    QTest::newRow("two decimals") << quint64(617) << QStringLiteral("6.17");
    QTest::newRow("leading zero decimal") << quint64(1305) << QStringLiteral("13.05");
    QTest::newRow("below one") << quint64(18) << QStringLiteral("0.18");
    QTest::newRow("zero") << quint64(0) << QStringLiteral("0");
    // The largest quint64, 18446744073709551615 hundredths, must print with its last two digits as
    // the fraction.
    QTest::newRow("largest") << std::numeric_limits<quint64>::max() << QStringLiteral("184467440737095516.15");
}

// Each row is checked both ways, so every text hundredthsToText produces must read back to the
// same value.
void TestProfileFormat::hundredths()
{
    QFETCH(quint64, value);
    QFETCH(QString, text);
    QCOMPARE(pf::hundredthsToText(value), text);
    QCOMPARE(pf::textToHundredths(text), std::optional<quint64>(value));
}

void TestProfileFormat::decimalToHundredths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value"); // -1: refused
    QTest::newRow("whole") << QStringLiteral("24") << qint64(2400);
    QTest::newRow("one decimal") << QStringLiteral("35.2") << qint64(3520);
    QTest::newRow("two decimals") << QStringLiteral("6.17") << qint64(617);
    QTest::newRow("trailing zero") << QStringLiteral("23.60") << qint64(2360);
    QTest::newRow("half rounds up") << QStringLiteral("1.005") << qint64(101);
    QTest::newRow("below half rounds down") << QStringLiteral("1.0049") << qint64(100);
    QTest::newRow("carry") << QStringLiteral("1.999") << qint64(200);
    // Refused: empty text, a missing whole or fraction part, a sign, a comma, an exponent, a
    // second point, and anything above the largest quint64, which "...516.16" exceeds by one
    // hundredth.
    QTest::newRow("empty") << QString() << qint64(-1);
    QTest::newRow("no whole part") << QStringLiteral(".5") << qint64(-1);
    QTest::newRow("no fraction") << QStringLiteral("5.") << qint64(-1);
    QTest::newRow("negative") << QStringLiteral("-1") << qint64(-1);
    QTest::newRow("comma") << QStringLiteral("23,6") << qint64(-1);
    QTest::newRow("exponent") << QStringLiteral("1e3") << qint64(-1);
    QTest::newRow("two points") << QStringLiteral("1.2.3") << qint64(-1);
    QTest::newRow("overflow") << QString(30, QLatin1Char('9')) << qint64(-1);
    QTest::newRow("overflow by one") << QStringLiteral("184467440737095516.16") << qint64(-1);
}

void TestProfileFormat::decimalToHundredths()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    const std::optional<quint64> got = pf::textToHundredths(text);
    if (value < 0) {
        // A negative expectation means no value at all, not a zero.
        QVERIFY(!got);
    } else {
        QVERIFY(got);
        QCOMPARE(*got, quint64(value));
    }
}

// The 77-byte file of a 24 x 36 mm camera with 3744 x 5616 pixels, byte for byte both ways.
void TestProfileFormat::workedExample()
{
    // The magic, count 0005, then five entries of id and length (2:8, 3:4, 4:4, 11:4, 12:4), then
    // the blocks in that order. Height 0960 is 2400 hundredths, i.e. 24; width 0E10 is 3600, i.e.
    // 36. The pixel counts are stored as their text.
    const QByteArray file = "KROV/DATA0005"
                            "00020008"
                            "00030004"
                            "00040004"
                            "000B0004"
                            "000C0004"
                            "Model XY"
                            "0960"
                            "0E10"
                            "3744"
                            "5616";
    // 13 header bytes, 5 entries of 8 bytes each (40), and 8 + 4 + 4 + 4 + 4 = 24 block bytes make
    // 77.
    QCOMPARE(file.size(), 77);

    CameraProfile p;
    p.modelName = QStringLiteral("Model XY");
    p.sensorHeightMm = QStringLiteral("24");
    p.sensorWidthMm = QStringLiteral("36");
    p.pixelsHeight = QStringLiteral("3744");
    p.pixelsWidth = QStringLiteral("5616");
    // Only the five fields set here appear as blocks; empty fields leave no block behind.
    const std::optional<QByteArray> encoded = pf::encodeProfile(p);
    QVERIFY(encoded);
    QCOMPARE(*encoded, file);

    // listed, kind and row are not in the bytes: kind and row come from the arguments and listed
    // from a good magic, so the expected profile gets them set before comparing.
    const CameraProfile read = pf::parseProfile(file, QStringLiteral("num"), 7);
    p.listed = true;
    p.kind = QStringLiteral("num");
    p.row = 7;
    QCOMPARE(fields(read), fields(p));
}

// Hand-made files that exercise the reading rules one at a time.
void TestProfileFormat::blocks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected"); // name, height, width, focal, picture

    const QByteArray png = pngBytes(testPicture());
    const QString none = QStringLiteral("no picture");
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    // Ids 3 and 4 are hex hundredths: 0DC0 = 3520 reads as 35.2 and 0269 = 617 as 6.17.
    QTest::newRow("hundredths forms") << QByteArray("KROV/DATA0002" + index({{3, 4}, {4, 4}}) + "0DC00269")
                                      << QStringList{{}, s("35.2"), s("6.17"), {}, none};
    // A two-digit block "60" = 96 reads as 0.96, so hex blocks need not have four digits.
    QTest::newRow("hex block of any length")
        << QByteArray("KROV/DATA0001" + index({{3, 2}}) + "60") << QStringList{{}, s("0.96"), {}, {}, none};
    QTest::newRow("hex field of length 0 reads as 0")
        << QByteArray("KROV/DATA0002" + index({{2, 1}, {3, 0}}) + "A") << QStringList{s("A"), s("0"), {}, {}, none};
    // The length 8 counts the bytes of the UTF-8 text, not its characters.
    QTest::newRow("utf-8 name") << QByteArray("KROV/DATA0001" + index({{2, 8}}) + "Caf\xc3\xa9 \xce\xb1")
                                << QStringList{s("Caf\xc3\xa9 \xce\xb1"), {}, {}, {}, none};
    // Id 16 holds the picture's PNG bytes.
    QTest::newRow("picture") << QByteArray("KROV/DATA0002" + index({{2, 1}, {16, int(png.size())}}) + "P" + png)
                             << QStringList{s("P"), {}, {}, {}, s("picture")};
    // An empty picture block yields no picture, and reading still moves on correctly past it to id
    // 17's three bytes.
    QTest::newRow("picture of length 0, later block follows")
        << QByteArray("KROV/DATA0003" + index({{2, 1}, {16, 0}, {17, 3}}) + "Pabc")
        << QStringList{s("P"), {}, {}, {}, none};
    // The index lists id 9 first, yet "Abc" goes to id 2 and "50" to id 9 (fixed focal): the data
    // is laid out in ascending id order.
    QTest::newRow("ids read in ascending order, not index order")
        << QByteArray("KROV/DATA0002" + index({{9, 2}, {2, 3}}) + "Abc50")
        << QStringList{s("Abc"), {}, {}, s("50"), none};
    // Blocks: id 0 "0", id 1 "11", id 2 "N", id 8 "888", id 9 "35", id 13 "dddd".
    QTest::newRow("unknown ids 0, 1, 8, 13 skipped by length")
        << QByteArray("KROV/DATA0006" + index({{0, 1}, {1, 2}, {2, 1}, {8, 3}, {9, 2}, {13, 4}}) + "011N88835dddd")
        << QStringList{s("N"), {}, {}, s("35"), none};
    // Two entries both for id 2 and only two data bytes still give the name "Ok", taken from the
    // bytes right after the index.
    QTest::newRow("blocks start right after the index, whatever N says")
        << QByteArray("KROV/DATA0002" + index({{2, 2}, {2, 2}}) + "Ok") << QStringList{s("Ok"), {}, {}, {}, none};
}

void TestProfileFormat::blocks()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    // Every file here has a good magic, so each must come back listed, carrying the kind and row
    // passed in whatever its blocks hold.
    const CameraProfile p = pf::parseProfile(file, QStringLiteral("sensor"), 3);
    QVERIFY(p.listed);
    QCOMPARE(p.kind, QStringLiteral("sensor"));
    QCOMPARE(p.row, 3);
    const QStringList got{p.modelName, p.sensorHeightMm, p.sensorWidthMm, p.fixedFocal,
                          p.picture.isNull() ? QStringLiteral("no picture") : QStringLiteral("picture")};
    QCOMPARE(got, expected);
}

void TestProfileFormat::roundTrip_data()
{
    QTest::addColumn<CameraProfile>("profile");

    // Non-ASCII name, ranges in focal and aperture, and a picture.
    CameraProfile camera;
    camera.modelName = QStringLiteral("Compact Z 12 \u00e9");
    camera.sensorHeightMm = QStringLiteral("5.55");
    camera.sensorWidthMm = QStringLiteral("7.4");
    camera.fixedFocal = QStringLiteral("6.1-30.5");
    camera.fixedAperture = QStringLiteral("2.8-5.6");
    camera.pixelsHeight = QStringLiteral("3000");
    camera.pixelsWidth = QStringLiteral("4000");
    camera.picture = testPicture();
    QTest::newRow("compact with picture") << camera;

    // No pixel counts, so those blocks must stay absent and read back empty.
    CameraProfile film;
    film.modelName = QStringLiteral("6x7");
    film.sensorHeightMm = QStringLiteral("56");
    film.sensorWidthMm = QStringLiteral("69.5");
    QTest::newRow("film, no pixels") << film;

    CameraProfile spare;
    spare.modelName = QStringLiteral("Spare");
    spare.recordedModels = QStringLiteral("ILCE-7M3|Five");
    spare.otherNames = QStringLiteral("Six");
    spare.spareValue7 = QStringLiteral("0.07");
    QTest::newRow("recorded models, other names, spare value") << spare;

    // An empty profile must also encode and read back with every field empty.
    QTest::newRow("nothing at all") << CameraProfile{};
}

void TestProfileFormat::roundTrip()
{
    QFETCH(CameraProfile, profile);
    const std::optional<QByteArray> bytes = pf::encodeProfile(profile);
    QVERIFY(bytes);
    const CameraProfile read = pf::parseProfile(*bytes, QStringLiteral("num"), 42);

    // The expected copy takes listed, kind and row from the parse call, since those are not stored
    // in the bytes.
    CameraProfile expected = profile;
    expected.listed = true;
    expected.kind = QStringLiteral("num");
    expected.row = 42;
    QCOMPARE(fields(read), fields(expected));
    // Both pictures are converted to ARGB32 because the decoded PNG may come back in another
    // format than the original.
    if (!profile.picture.isNull()) {
        QCOMPARE(read.picture.convertToFormat(QImage::Format_ARGB32),
                 profile.picture.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestProfileFormat::encoderRefusesWhatTheFormatCannotHold()
{
    QString error;
    // A block length must fit in four hex digits: 0x10000 is refused with an error naming 65536,
    // 0xFFFF is accepted, and an id of 0x10000 is refused the same way.
    QVERIFY(!pf::encodeBlocks({{2, QByteArray(0x10000, 'x')}}, &error));
    QVERIFY2(error.contains(QStringLiteral("65536")), qPrintable(error));
    QVERIFY(pf::encodeBlocks({{2, QByteArray(0xFFFF, 'x')}}));
    QVERIFY(!pf::encodeBlocks({{0x10000, QByteArray("x")}}));

    CameraProfile p;
    // "36 mm" is not a decimal textToHundredths accepts, so encodeProfile refuses the whole
    // profile and its error quotes the value.
    p.sensorWidthMm = QStringLiteral("36 mm");
    QVERIFY(!pf::encodeProfile(p, &error));
    QVERIFY2(error.contains(QStringLiteral("36 mm")), qPrintable(error));
}

// Mangled files kept in corpus/ (also the fuzzer's seeds). Each must read without harm and
// give exactly what the reading rules say.
void TestProfileFormat::pictureDecodedWhenFirstAsked_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("decodes");
    // Both rows are put into the same file layout below: name "P" plus a picture block of id 16.
    QTest::newRow("png") << pngBytes(testPicture()) << true;
    QTest::newRow("bytes that are no picture") << QByteArray("not a picture at all") << false;
}

// The loader keeps a picture's bytes and the camera selection decodes them when it shows the
// picture: the same picture as decoding at once, once, and none for bytes that are no picture;
// writing the profile again keeps the picture either way.
void TestProfileFormat::pictureDecodedWhenFirstAsked()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, decodes);
    const QByteArray file("KROV/DATA0002" + index({{2, 1}, {16, int(block.size())}}) + "P" + block);

    // The false fourth argument leaves the picture undecoded: picture stays null and the bytes are
    // kept in pictureData.
    tavlor::CameraProfile deferred = pf::parseProfile(file, QStringLiteral("num"), 1, false);
    QVERIFY(deferred.picture.isNull());
    // cameraPicture decodes on its first call and gives null when the bytes are not a picture.
    const QImage* first = tavlor::cameraPicture(deferred);
    QCOMPARE(first != nullptr, decodes);
    // The second call must return the same pointer, so decoding happens once and the result stays
    // in the profile.
    QCOMPARE(tavlor::cameraPicture(deferred), first);
    // pictureData is emptied after the first attempt, whether decoding worked or not.
    QVERIFY(deferred.pictureData.isEmpty());
    if (decodes) {
        const tavlor::CameraProfile eager = pf::parseProfile(file, QStringLiteral("num"), 1);
        QCOMPARE(first->convertToFormat(QImage::Format_ARGB32), eager.picture.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(first, &deferred.picture); // the row's own picture, shared with the canvas
    }

    // A fresh deferred parse still holds undecoded bytes; encodeProfile must carry them through,
    // and an eager read of the result has a picture exactly when the bytes decode.
    tavlor::CameraProfile again = pf::parseProfile(file, QStringLiteral("num"), 1, false);
    const std::optional<QByteArray> written = pf::encodeProfile(again);
    QVERIFY(written);
    QCOMPARE(pf::parseProfile(*written, QStringLiteral("num"), 1).picture.isNull(), !decodes);
}

void TestProfileFormat::corpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected"); // listed, name, height, width, focal, pixels h, w

    const QString l = QStringLiteral("listed");
    const QString u = QStringLiteral("unlisted");
    const QString zero = QStringLiteral("0");
    // Keys are the file names in the corpus directory. Files without the right magic must read as
    // unlisted with every field empty.
    const QMap<QString, QStringList> cases{
        {QStringLiteral("example"),
         {l,
          QStringLiteral("Model XY"),
          QStringLiteral("24"),
          QStringLiteral("36"),
          {},
          QStringLiteral("3744"),
          QStringLiteral("5616")}},
        // Cut two bytes into the height block: the name is whole, the rest parses as far as it
        // goes.
        {QStringLiteral("truncated-block"), {l, QStringLiteral("Model XY"), QStringLiteral("0.09"), zero, {}, {}, {}}},
        // Cut inside the index: id 2 with a length of "00", nothing else.
        {QStringLiteral("truncated-index"), {l, {}, {}, {}, {}, {}, {}}},
        // N = FFFF: the blocks are read as index entries and the data starts past the end.
        {QStringLiteral("count-larger"), {l, {}, zero, zero, {}, {}, {}}},
        // The name claims FF bytes and swallows every later block.
        {QStringLiteral("length-larger"), {l, QStringLiteral("Model XY09600E1037445616"), zero, zero, {}, {}, {}}},
        {QStringLiteral("ffff-lengths"), {l, QStringLiteral("Big"), zero, {}, {}, {}, {}}},
        {QStringLiteral("bad-hex"), {l, QStringLiteral("Hex"), QStringLiteral("0.18"), zero, {}, {}, {}}},
        // A count that is no number reads as 0 entries.
        {QStringLiteral("bad-count"), {l, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("duplicate-ids"), {l, QStringLiteral("Hello"), {}, {}, {}, {}, {}}},
        {QStringLiteral("unknown-ids"), {l, QStringLiteral("Name"), {}, {}, QStringLiteral("50"), {}, {}}},
        {QStringLiteral("not-a-picture"), {l, QStringLiteral("Name"), {}, {}, {}, {}, {}}},
        {QStringLiteral("empty"), {u, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("short-magic"), {u, {}, {}, {}, {}, {}, {}}},
        {QStringLiteral("wrong-magic"), {u, {}, {}, {}, {}, {}, {}}},
    };

    // Every file of the corpus has its expectation, so none is left unchecked.
    const QStringList present = QDir(QStringLiteral(TAVLOR_PROFILE_CORPUS)).entryList(QDir::Files);
    // The whole list is compared in order, so a corpus file without a case, or a case without its
    // file, fails here before any row runs.
    QCOMPARE(present, QStringList(cases.keys()));
    for (auto it = cases.cbegin(); it != cases.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestProfileFormat::corpus()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QFile in(QDir(QStringLiteral(TAVLOR_PROFILE_CORPUS)).filePath(file));
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Kind "num" and row 5 are passed to every file; the row must be set even for unlisted files,
    // as the next check shows.
    const CameraProfile p = pf::parseProfile(in.readAll(), QStringLiteral("num"), 5);
    QCOMPARE(p.row, 5);
    // No corpus file carries a decodable picture, including not-a-picture, whose picture block
    // must read as none.
    QVERIFY(p.picture.isNull());
    const QStringList got{p.listed ? QStringLiteral("listed") : QStringLiteral("unlisted"),
                          p.modelName,
                          p.sensorHeightMm,
                          p.sensorWidthMm,
                          p.fixedFocal,
                          p.pixelsHeight,
                          p.pixelsWidth};
    QCOMPARE(got, expected);
    // An unlisted file must leave kind empty even though "num" was passed in.
    if (!p.listed)
        QVERIFY(p.kind.isEmpty());
}

// Builds main around a QCoreApplication, so the tests need no display; the moc include supplies
// the Q_OBJECT code for this class, which is declared in this .cpp.
QTEST_GUILESS_MAIN(TestProfileFormat)
#include "tst_profileformat.moc"
