// SPDX-License-Identifier: GPL-3.0-or-later
#include "Assets.h"
#include "DataFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

using namespace tavlor;

namespace {

using Accessor = QImage* (*)();

const QString kAssets = QStringLiteral(TAVLOR_SOURCE_DIR "/resources/assets");
const QString kBodies = QStringLiteral(TAVLOR_SOURCE_DIR "/resources/profiles/bodies");

QImage read(const QString& name)
{
    QImageReader reader(QDir(kAssets).filePath(name));
    return reader.read();
}

int alphaAt(const QImage& img, int x, int y) { return qAlpha(img.pixel(x, y)); }
int greyAt(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)); }

// Mean absolute difference between horizontal neighbours: how much fine detail a picture has.
double detail(const QImage& img)
{
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 1; x < img.width(); ++x)
            sum += std::abs(qGray(img.pixel(x, y)) - qGray(img.pixel(x - 1, y)));
    return sum / (double(img.height()) * (img.width() - 1));
}

QRgb meanColour(const QImage& img, const QRect& r)
{
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    const double n = double(r.width()) * r.height();
    return qRgb(int(red / n), int(green / n), int(blue / n));
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

bool copyAsset(const QString& name, const QDir& to)
{
    QFile::remove(to.filePath(name));
    return QFile::copy(QDir(kAssets).filePath(name), to.filePath(name));
}

} // namespace

Q_DECLARE_METATYPE(Accessor)

class TestAssets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAssetCacheForTesting();
        setResourcesFolderOverride(kAssets);
    }
    void cleanup()
    {
        resetAssetCacheForTesting();
        setResourcesFolderOverride(QString());
    }

    void everyPictureLoadsThroughItsAccessor_data();
    void everyPictureLoadsThroughItsAccessor();
    void theFolderHoldsExactlyTheCatalogue();
    void theClickIsAnMp3ThatLoads();
    void aClickFileWithoutAudioIsSilent_data();
    void aClickFileWithoutAudioIsSilent();

    void oneSharedObjectPerPicture();
    void aPictureThatFailedIsTriedAgain_data();
    void aPictureThatFailedIsTriedAgain();
    void aFailedPictureIsReadAgainOnlyOnceChanged();
    void theSoundIsTriedOnlyOnce();
    void noDataFolderMeansNothing();
    void picturesReadAheadAreThoseReadOnDemand_data() { everyPictureLoadsThroughItsAccessor_data(); }
    void picturesReadAheadAreThoseReadOnDemand();
    void aPictureReadAheadFailsAndRecoversAsOnDemand_data();
    void aPictureReadAheadFailsAndRecoversAsOnDemand();
    void picturesAskedForWhileReadingAheadAreWhole();

    void canvasSizes_data();
    void canvasSizes();
    void framePicturesCoverSceneAndRuler();
    void backdropIsLargeEnoughAndItsBlurIsReal();
    void rampsAreMaskRampsTallerThanTheBackdrop();
    void sliderAndSwitchGeometry();
    void diaphragmPictures();
    void realFrameIconIsDoubleResolution();
    void denseScreensGetThe2xVersions();
    void splashLeavesRoomForItsLabels();
    void figuresFitTheirPlacementRules();
    void bodyIllustrations();
};

void TestAssets::everyPictureLoadsThroughItsAccessor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Accessor>("accessor");
#define TAVLOR_ACCESSOR_ROW(accessor, file, dense, rank) {file, accessor},
    const std::pair<const char*, Accessor> rows[] = {TAVLOR_PICTURES(TAVLOR_ACCESSOR_ROW)};
#undef TAVLOR_ACCESSOR_ROW
    for (const auto& [file, accessor] : rows)
        QTest::newRow(file) << QString::fromUtf8(file) << accessor;
}

void TestAssets::everyPictureLoadsThroughItsAccessor()
{
    QFETCH(QString, file);
    QFETCH(Accessor, accessor);
    // The exact name is on disk (case included) and decodes; the accessor gives that picture.
    QVERIFY2(QDir(kAssets).entryList(QDir::Files).contains(file), qPrintable(file));
    const QImage onDisk = read(file);
    QVERIFY2(!onDisk.isNull(), qPrintable(file));
    const QImage* loaded = accessor();
    QVERIFY(loaded);
    QCOMPARE(loaded->size(), onDisk.size());
    QVERIFY(assetFileNames().contains(file));
}

void TestAssets::theFolderHoldsExactlyTheCatalogue()
{
    // Nothing missing and nothing extra ships: 53 pictures and the click, and beside each picture
    // the catalogue calls dense its @2x version for dense screens, beside no other.
    QStringList onDisk = QDir(kAssets).entryList(QDir::Files);
    onDisk.removeAll(QStringLiteral("CMakeLists.txt"));
    const QStringList catalogue = assetFileNames();
#define TAVLOR_DENSE_ROW(accessor, file, twice, rank) {file, tavlor::catalogue::twice},
    const std::pair<const char*, bool> pictures[] = {TAVLOR_PICTURES(TAVLOR_DENSE_ROW)};
#undef TAVLOR_DENSE_ROW
    for (const auto& [file, dense] : pictures) {
        QString twice = QString::fromUtf8(file);
        twice.insert(twice.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QVERIFY2(onDisk.removeAll(twice) == (dense ? 1 : 0), qPrintable(twice));
    }
    QCOMPARE(QSet<QString>(onDisk.begin(), onDisk.end()), QSet<QString>(catalogue.begin(), catalogue.end()));
    QCOMPARE(catalogue.size(), 54);
    QCOMPARE(catalogue.last(), QStringLiteral("Button Click 3.mp3"));
}

void TestAssets::theClickIsAnMp3ThatLoads()
{
    QFile f(QDir(kAssets).filePath(QStringLiteral("Button Click 3.mp3")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(4);
    // An MPEG audio frame starts with 11 set sync bits; an ID3 tag would come first otherwise.
    const bool frame = uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0;
    QVERIFY(frame || head.startsWith("ID3"));
    QVERIFY(f.size() > 400);
    Sound* click = ButtonClick3();
    QVERIFY(click);
    QCOMPARE(ButtonClick3(), click);

    // Decoded once into what the audio device is handed: 40 ms of 16-bit samples, the
    // encoder's padding trimmed, and a sound, not silence.
    const QAudioFormat format = click->format();
    QCOMPARE(format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(format.sampleRate(), 44100);
    const qint64 frames = click->pcm().size() / format.bytesPerFrame();
    QCOMPARE(frames, qint64(44100 * 40 / 1000));
    const auto* samples = reinterpret_cast<const qint16*>(click->pcm().constData());
    int peak = 0;
    for (qint64 i = 0; i < frames * format.channelCount(); ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    QVERIFY2(peak > 3000, qPrintable(QString::number(peak)));

    // Twice in a row restarts it; without an audio device it is silent and never an error.
    click->play();
    click->play();
}

void TestAssets::aClickFileWithoutAudioIsSilent_data()
{
    QTest::addColumn<QByteArray>("content");
    QFile f(QDir(kAssets).filePath(QStringLiteral("Button Click 3.mp3")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray mp3 = f.readAll();
    QByteArray noise(4096, '\0');
    quint32 x = 2463534242u; // xorshift: the same noise on every run
    for (char& c : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    QFile png(QDir(kAssets).filePath(QStringLiteral("icon_APN.png")));
    QVERIFY(png.open(QIODevice::ReadOnly));
    QTest::newRow("a picture") << png.readAll();
    QTest::newRow("noise") << noise;
    QTest::newRow("first frame cut short") << mp3.left(100);
    QTest::newRow("ID3 tag and nothing else") << QByteArray("ID3\x04\0\0\0\0\0\x0a", 10) + QByteArray(10, '\0');
}

void TestAssets::aClickFileWithoutAudioIsSilent()
{
    // A click file that holds no audio is an unreadable sound: the accessor answers nothing,
    // so every toggle stays silent, and nothing else changes.
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Button Click 3.mp3")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    setResourcesFolderOverride(dir.path());
    QCOMPARE(ButtonClick3(), nullptr);

    QByteArray pcm("left over");
    QAudioFormat format;
    format.setSampleRate(8000);
    QVERIFY(!decodeMp3(content, pcm, format));
    QVERIFY(pcm.isEmpty());
    QVERIFY(!format.isValid());
}

void TestAssets::oneSharedObjectPerPicture()
{
    QImage* first = modele();
    QVERIFY(first);
    QCOMPARE(modele(), first);
    // The scene recolours the figure in place: the next caller sees the new colour.
    const QPoint inside(first->width() * 5 / 12, first->height() / 2);
    QVERIFY(qAlpha(first->pixel(inside)) == 255);
    first->setPixelColor(inside, QColor(1, 2, 3));
    QCOMPARE(modele()->pixelColor(inside), QColor(1, 2, 3));
    // Other accessors have slots of their own.
    QVERIFY(photographe() != first);
}

void TestAssets::aPictureThatFailedIsTriedAgain_data()
{
    QTest::addColumn<QByteArray>("firstContent");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("unreadable") << QByteArray("not a picture at all");
}

void TestAssets::aPictureThatFailedIsTriedAgain()
{
    QFETCH(QByteArray, firstContent);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setResourcesFolderOverride(dir.path());
    const QString name = QStringLiteral("icon_APN.png");
    if (!firstContent.isNull()) {
        QFile f(QDir(dir.path()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(firstContent);
    }
    QCOMPARE(icon_APN(), nullptr);
    QCOMPARE(icon_APN(), nullptr);
    QVERIFY(copyAsset(name, QDir(dir.path())));
    QImage* later = icon_APN();
    QVERIFY(later);
    QCOMPARE(later->size(), QSize(45, 38));
    QCOMPARE(icon_APN(), later);
}

namespace {
QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}
} // namespace

void TestAssets::aFailedPictureIsReadAgainOnlyOnceChanged()
{
    // A backdrop too large for Qt's allocation limit: each pass asks for it again, and it must
    // not be read, and warned about, every time.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setResourcesFolderOverride(dir.path());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("fonddecor.jpg"));
    QImage large(1200, 1000, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    QVERIFY(large.save(path, "JPG"));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // megabytes: 1200 x 1000 x 4 bytes is more
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    QCOMPARE(fonddecor(), nullptr);
    const qsizetype afterFirst = warnings.size();
    for (int pass = 0; pass < 20; ++pass)
        QCOMPARE(fonddecor(), nullptr);
    const QStringList seen = warnings;
    qInstallMessageHandler(previous);
    QImageReader::setAllocationLimit(limit);
    QVERIFY(afterFirst >= 1);
    QCOMPARE(seen.size(), afterFirst);
    QVERIFY2(seen.filter(QStringLiteral("fonddecor.jpg")).size() == 1, qPrintable(seen.join(QLatin1Char('\n'))));
    // Unchanged, the file is still not read, even with a limit it would pass now.
    QCOMPARE(fonddecor(), nullptr);
    // Changed, it is read again.
    QVERIFY(large.scaled(600, 500).save(path, "JPG"));
    QImage* later = fonddecor();
    QVERIFY(later);
    QCOMPARE(later->size(), QSize(600, 500));
}

void TestAssets::picturesReadAheadAreThoseReadOnDemand()
{
    // Whether start-up has read it on its thread or the accessor reads it itself, a picture has
    // the same pixels, form in memory and device pixel ratio.
    QFETCH(Accessor, accessor);
    decodeStartupPicturesAhead();
    finishDecodingAheadForTesting();
    const QImage* ahead = accessor();
    QVERIFY(ahead);
    const QImage taken = *ahead;
    resetAssetCacheForTesting();
    const QImage* onDemand = accessor();
    QVERIFY(onDemand);
    QCOMPARE(taken.format(), onDemand->format());
    QCOMPARE(taken.devicePixelRatio(), onDemand->devicePixelRatio());
    QVERIFY(taken == *onDemand);
}

namespace {
QByteArray jpeg(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile::remove(path);
    if (content.isNull())
        return true;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Warnings, and whether each came from the thread the test runs on.
QStringList aheadWarnings;
bool warnedElsewhere = false;
void keepAheadWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtWarningMsg)
        return;
    aheadWarnings << text;
    warnedElsewhere = warnedElsewhere || QThread::currentThread() != QCoreApplication::instance()->thread();
}
} // namespace

void TestAssets::aPictureReadAheadFailsAndRecoversAsOnDemand_data()
{
    // What the file held when it was read ahead; what it holds when the accessor first asks
    // (null: missing), and whether that answer is the picture; then the file is made readable
    // and the accessor must read it again.
    QTest::addColumn<QByteArray>("readAhead");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("warnings");
    const QByteArray small = jpeg({300, 200});
    const QByteArray broken("not a picture at all");
    QTest::newRow("missing") << QByteArray() << QByteArray() << false << 0;
    QTest::newRow("not a picture") << broken << broken << false << 1;
    QTest::newRow("broken since") << small << broken << false << 1;
    QTest::newRow("replaced since") << small << jpeg({400, 300}) << true << 0;
    QTest::newRow("there since") << QByteArray() << small << true << 0;
}

void TestAssets::aPictureReadAheadFailsAndRecoversAsOnDemand()
{
    QFETCH(QByteArray, readAhead);
    QFETCH(QByteArray, asked);
    QFETCH(bool, answers);
    QFETCH(int, warnings);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setResourcesFolderOverride(dir.path());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("fonddecor.jpg"));
    QVERIFY(writeFile(path, readAhead));
    decodeStartupPicturesAhead();
    finishDecodingAheadForTesting();
    QVERIFY(writeFile(path, asked));

    aheadWarnings.clear();
    warnedElsewhere = false;
    const QtMessageHandler previous = qInstallMessageHandler(keepAheadWarning);
    const QImage* first = fonddecor();
    const QImage* again = fonddecor();
    qInstallMessageHandler(previous);
    QCOMPARE(aheadWarnings.size(), warnings);
    QVERIFY(!warnedElsewhere);
    if (answers) {
        QVERIFY(first);
        QCOMPARE(first, again);
        QCOMPARE(first->size(), QImageReader(path).read().size());
        return;
    }
    QCOMPARE(first, nullptr);
    QCOMPARE(again, nullptr);
    QVERIFY(writeFile(path, jpeg({600, 500})));
    const QImage* later = fonddecor();
    QVERIFY(later);
    QCOMPARE(later->size(), QSize(600, 500));
}

void TestAssets::picturesAskedForWhileReadingAheadAreWhole()
{
    // Asked for at once, in catalogue order, the start-up pictures meet the read-ahead before it
    // reaches them, while it reads them and after: each comes out whole, as read on demand, and
    // stopping the read-ahead halfway (a reset) neither hangs nor leaves a picture half taken.
#define TAVLOR_ACCESSOR(accessor, file, twice, rank) accessor,
    const Accessor accessors[] = {TAVLOR_PICTURES(TAVLOR_ACCESSOR)};
#undef TAVLOR_ACCESSOR
    std::vector<QImage> onDemand;
    for (const Accessor accessor : accessors) {
        QVERIFY(accessor());
        onDemand.push_back(*accessor());
    }
    for (int round = 0; round < 8; ++round) {
        resetAssetCacheForTesting();
        decodeStartupPicturesAhead();
        const std::size_t asked = round % 2 ? std::size(accessors) / 2 : std::size(accessors);
        for (std::size_t i = 0; i < asked; ++i) {
            const QImage* picture = accessors[i]();
            QVERIFY(picture);
            QVERIFY2(*picture == onDemand[i], qPrintable(QString::number(i)));
        }
    }
}

void TestAssets::theSoundIsTriedOnlyOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setResourcesFolderOverride(dir.path());
    QCOMPARE(ButtonClick3(), nullptr);
    QVERIFY(copyAsset(QStringLiteral("Button Click 3.mp3"), QDir(dir.path())));
    QCOMPARE(ButtonClick3(), nullptr);
    resetAssetCacheForTesting();
    QVERIFY(ButtonClick3() != nullptr);
}

void TestAssets::noDataFolderMeansNothing()
{
    // An override naming a folder that does not exist: every accessor answers nothing.
    setResourcesFolderOverride(QStringLiteral("/nonexistent/tavlor-data"));
    QCOMPARE(fonddecor(), nullptr);
    QCOMPARE(ButtonClick3(), nullptr);
}

void TestAssets::canvasSizes_data()
{
    // Pictures shown at their own size as a canvas backdrop match that canvas.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const std::pair<const char*, QSize> rows[] = {
        {"zone_black.png", {271, 161}},
        {"icon_APN.png", {45, 38}},
        {"icon_FOCAL.png", {33, 33}},
        {"icon_APERTURE.png", {33, 33}},
        {"detail_angle_OK.png", {24, 24}},
        {"detail_focus_icon_st.png", {24, 24}},
        {"detail_focus_limitLeft_OK.png", {24, 24}},
        {"detail_focus_limitRight_OK.png", {24, 24}},
        {"detail_focus_limit_OK.png", {24, 24}},
        {"detail_focus_hyperfocale_OK.png", {24, 24}},
        {"separator_distance.png", {24, 28}},
        {"noCamera.png", {139, 111}},
        {"Next.png", {28, 40}},
        {"NextOver.png", {28, 40}},
        {"NextDown.png", {28, 40}},
        {"NextDisabled.png", {28, 40}},
        {"Previous.png", {28, 40}},
        {"PreviousOver.png", {28, 40}},
        {"PreviousDown.png", {28, 40}},
        {"PreviousDisabled.png", {28, 40}},
        {"background_bubble_grey.png", {184, 100}},
        {"background_3D_effect.jpg", {836, 175}},
        {"PrefApp_32.png", {32, 32}},
        {"ImageCapture_32.png", {32, 32}},
        {"apertureicon_32.png", {32, 32}},
        {"splashScreeen.jpg", {567, 250}},
        {"splashScreeen-pask.jpg", {567, 250}},
    };
    for (const auto& [file, size] : rows)
        QTest::newRow(file) << QString::fromUtf8(file) << size;
}

void TestAssets::canvasSizes()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QCOMPARE(read(file).size(), size);
}

void TestAssets::framePicturesCoverSceneAndRuler()
{
    const QImage frame = read(QStringLiteral("background_grey_screen_03.png"));
    const QImage mask = read(QStringLiteral("background_grey_screen_mask_03.png"));
    // Scene canvas 836 x 175 over the ruler canvas 836 x 54.
    QCOMPARE(frame.size(), QSize(836, 229));
    QCOMPARE(mask.size(), QSize(836, 229));
    QVERIFY(mask.isGrayscale());
    // The middle of both canvases shows: the mask is opaque (black) and the frame clear there.
    for (const QPoint pt : {QPoint(418, 87), QPoint(30, 60), QPoint(418, 205), QPoint(800, 215)}) {
        QVERIFY2(greyAt(mask, pt.x(), pt.y()) < 8, qPrintable(QString::number(pt.y())));
        QVERIFY(alphaAt(frame, pt.x(), pt.y()) < 16);
    }
    // The rounded outer corners are cut away, above the scene and below the ruler.
    for (const QPoint pt : {QPoint(0, 0), QPoint(835, 0), QPoint(0, 228), QPoint(835, 228)})
        QVERIFY(greyAt(mask, pt.x(), pt.y()) > 247);
}

void TestAssets::backdropIsLargeEnoughAndItsBlurIsReal()
{
    const QImage sharp = read(QStringLiteral("fonddecor.jpg"));
    const QImage blurred = read(QStringLiteral("fonddecorFlou.jpg"));
    // At least twice the scene's width, and at the scene's width taller than the canvas plus
    // the 20 pixels that are always hidden below it.
    QVERIFY(sharp.width() >= 2 * 836);
    QVERIFY(sharp.height() * 836.0 / sharp.width() > 175 + 20);
    QCOMPARE(blurred.size(), sharp.size());
    // The same view: equal average colour region by region; blurred: far less fine detail.
    for (int i = 0; i < 4; ++i) {
        const QRect r(i * sharp.width() / 4, sharp.height() / 2, sharp.width() / 4, sharp.height() / 2);
        QVERIFY(colourDistance(meanColour(sharp, r), meanColour(blurred, r)) < 12);
    }
    QVERIFY2(detail(blurred) < 0.3 * detail(sharp),
             qPrintable(QStringLiteral("%1 vs %2").arg(detail(blurred)).arg(detail(sharp))));
}

void TestAssets::rampsAreMaskRampsTallerThanTheBackdrop()
{
    const int backdropHeight = read(QStringLiteral("fonddecor.jpg")).height();
    for (const bool left : {true, false}) {
        const QImage ramp = read(left ? QStringLiteral("gradient_left.jpg") : QStringLiteral("gradient_right.jpg"));
        QVERIFY(ramp.height() >= backdropHeight);
        const int last = ramp.width() - 1;
        for (const int y : {0, ramp.height() / 2, ramp.height() - 1}) {
            // White where it touches the sharp zone (the right end of the left ramp, the left
            // end of the right ramp), black at the far end, and never darker on the way in.
            const int sharpEnd = greyAt(ramp, left ? last : 0, y);
            const int farEnd = greyAt(ramp, left ? 0 : last, y);
            QVERIFY(sharpEnd > 248);
            QVERIFY(farEnd < 8);
            int previous = -1;
            for (int i = 0; i <= last; ++i) {
                const int g = greyAt(ramp, left ? i : last - i, y);
                QVERIFY(g >= previous - 3); // JPEG may wobble by a level or two
                previous = std::max(previous, g);
            }
        }
    }
}

void TestAssets::sliderAndSwitchGeometry()
{
    // The distance slider's scale: 800 wide with 30-point margins; the cursor's centre is under
    // the pointer only if half its width plus the margin equals the control's left (46).
    QCOMPARE(read(QStringLiteral("Slider_background_07.png")).width(), 800);
    QCOMPARE(read(QStringLiteral("slider_cursor_08.png")).width() / 2 + 30, 46);
    QVERIFY(read(QStringLiteral("Slider_background_07.png")).height() <= 55 - 12);
    QCOMPARE(read(QStringLiteral("pointeurHaut.png")).size(), read(QStringLiteral("pointeurBas.png")).size());

    // The knob sits at x 0 (on), 9 (pressed) or 18 (off): it is 18 narrower than the track.
    const QImage track = read(QStringLiteral("background_checkBox_03.png"));
    const QImage knob = read(QStringLiteral("background_checkBox_Button_03.png"));
    QCOMPARE(knob.width(), track.width() - 18);
    QVERIFY(knob.height() <= track.height());
    QVERIFY(track.height() <= 26);
    // What the knob leaves uncovered reads differently in the two states.
    const QRect onShows(knob.width(), 2, 18 - 2, track.height() - 4);
    const QRect offShows(2, 2, 18 - 2, track.height() - 4);
    QVERIFY(colourDistance(meanColour(track, onShows), meanColour(track, offShows)) > 150);
}

void TestAssets::diaphragmPictures()
{
    const QStringList dial = {
        QStringLiteral("aperture_new_icon_bague_full.png"),  QStringLiteral("aperture_new_icon_bague.png"),
        QStringLiteral("aperture_new_icon_lamelles-01.png"), QStringLiteral("aperture_new_icon_lamelles-02.png"),
        QStringLiteral("aperture_new_icon_lamelles-03.png"), QStringLiteral("aperture_new_icon_lamelles-04.png"),
        QStringLiteral("aperture_new_icon_lamelles-05.png")};
    for (const QString& name : dial)
        QCOMPARE(read(name).size(), QSize(142, 138));
    // The dial centres its opening on (68, 68), up to 44 points wide in radius, and draws
    // the halo scaled to a square.
    const QImage closed = read(dial[0]);
    const QImage ring = read(dial[1]);
    for (const int r : {0, 20, 44, 60})
        QCOMPARE(alphaAt(closed, 68 + r, 68), 255);
    QCOMPARE(alphaAt(closed, 0, 0), 0);
    QCOMPARE(alphaAt(ring, 68, 68), 0);
    QCOMPARE(alphaAt(ring, 68 + 44, 68), 0);
    QCOMPARE(alphaAt(ring, 68 + 60, 68), 255);
    // The blade pictures differ from each other: they turn as the f-number changes.
    QVERIFY(read(dial[2]) != read(dial[3]));
    const QImage halo = read(QStringLiteral("aperture_new_icon_halo.png"));
    QCOMPARE(halo.width(), halo.height());
    QCOMPARE(alphaAt(halo, 0, 0), 0);
}

void TestAssets::realFrameIconIsDoubleResolution()
{
    QImage* icon = proxy_over2x();
    QVERIFY(icon);
    QCOMPARE(icon->size(), QSize(92, 76));
    QCOMPARE(icon->devicePixelRatio(), 2.0);
    QCOMPARE(icon->deviceIndependentSize(), QSizeF(46, 38));
}

// Each @2x version is its picture at twice the pixels, and forScreen hands it out only to a
// dense screen; a picture without one, or one that is dense already, is its own version.
void TestAssets::denseScreensGetThe2xVersions()
{
    const QStringList dense = QDir(kAssets).entryList({QStringLiteral("*@2x.*")}, QDir::Files);
    QVERIFY(dense.size() >= 12);
    for (const QString& name : dense) {
        if (name.startsWith(QLatin1String("proxy_over")))
            continue;
        const QImage base = read(QString(name).remove(QStringLiteral("@2x")));
        QCOMPARE(read(name).size(), base.size() * 2);
    }
    QImage* track = Slider_background_07();
    QVERIFY(track);
    QCOMPARE(forScreen(track, 1.0), track);
    QImage* denseTrack = forScreen(track, 2.0);
    QVERIFY(denseTrack && denseTrack != track);
    QCOMPARE(denseTrack->devicePixelRatio(), 2.0);
    QCOMPARE(denseTrack->deviceIndependentSize(), QSizeF(track->size()));
    QCOMPARE(forScreen(track, 1.5), denseTrack);
    QCOMPARE(forScreen(regle(), 2.0), regle());
    QCOMPARE(forScreen(proxy_over2x(), 2.0), proxy_over2x());
    QCOMPARE(forScreen(nullptr, 2.0), nullptr);
}

void TestAssets::splashLeavesRoomForItsLabels()
{
    const QImage mask = read(QStringLiteral("splashScreeen-pask.jpg"));
    // The version (234, 187, 100 x 20) and credit (204, 209, 334 x 20) labels sit on the shown
    // part of the shape.
    for (const QRect& r : {QRect(234, 187, 100, 20), QRect(204, 209, 334, 20)})
        for (int y = r.top(); y <= r.bottom(); y += 4)
            for (int x = r.left(); x <= r.right(); x += 4)
                QVERIFY2(greyAt(mask, x, y) < 24, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    QVERIFY(greyAt(mask, 566, 0) > 230); // and the shape is not a plain rectangle
}

void TestAssets::figuresFitTheirPlacementRules()
{
    auto rowsWithFigure = [](const QImage& img) {
        int top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (alphaAt(img, x, y) > 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::pair(top, bottom);
    };
    // Both figures stand 1.75 m tall from the top to the bottom edge of their pictures.
    const QImage photographer = read(QStringLiteral("photographe.png"));
    const QImage subject = read(QStringLiteral("modele.png"));
    for (const QImage* img : {&photographer, &subject}) {
        const auto [top, bottom] = rowsWithFigure(*img);
        QVERIFY(top <= img->height() / 100);
        QVERIFY(bottom >= img->height() - 2);
        QCOMPARE(alphaAt(*img, 0, 0), 0);
    }
    // The scene places the photographer 71 % of its width left of the camera position and
    // starts the angle of view at 1.53 m: with this picture's aspect that point is the front
    // of the lens, so the lines leave the camera and not the air or the face.
    const double asp = double(photographer.width()) / photographer.height();
    const double apexX = (0.4 / asp - 0.16) * photographer.width();
    const double apexY = (1.75 - 1.53) / 1.75 * photographer.height();
    QVERIFY(std::abs(apexX / photographer.width() - 1 / 1.4) < 0.01);
    QCOMPARE(alphaAt(photographer, int(apexX) - 3, int(apexY)), 255);
    QCOMPARE(alphaAt(photographer, int(apexX + 0.03 * photographer.width()), int(apexY)), 0);
    // The subject's body axis, 1/2.4 of the width from the left, runs through the figure.
    for (const double h : {0.05, 0.3, 0.5})
        QCOMPARE(alphaAt(subject, int(subject.width() / 2.4), int(h * subject.height())), 255);
}

// Every body has its drawing at 139 x 111 and the same drawing at twice the pixels: reduced to
// 139 x 111, the 2x one differs from the 1x one only by its finer edges.
void TestAssets::bodyIllustrations()
{
    for (const char* kind :
         {"sensor", "film", "dslr", "mirrorless", "rangefinder", "medium", "compact", "bridge", "phone", "instant"}) {
        const QString name = QString::fromUtf8(kind);
        const QImage img = QImageReader(QDir(kBodies).filePath(name + QStringLiteral(".png"))).read();
        QVERIFY2(!img.isNull(), kind);
        QCOMPARE(img.size(), QSize(139, 111));
        QCOMPARE(alphaAt(img, 0, 0), 0);
        QCOMPARE(alphaAt(img, 69, 55), 255);

        const QImage dense = QImageReader(QDir(kBodies).filePath(name + QStringLiteral("@2x.png"))).read();
        QVERIFY2(!dense.isNull(), kind);
        QCOMPARE(dense.size(), QSize(278, 222));
        const QImage reduced = dense.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage single = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        double difference = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb a = single.pixel(x, y);
                const QRgb b = reduced.pixel(x, y);
                difference += std::abs(qGray(a) - qGray(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        difference /= double(img.width()) * img.height();
        // About 1 for the same drawing; a drawing moved by 2 pixels gives about 8.
        QVERIFY2(difference < 4, qPrintable(QStringLiteral("%1: %2").arg(name).arg(difference)));
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
