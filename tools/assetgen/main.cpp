// SPDX-License-Identifier: GPL-3.0-or-later
// tavlor-assetgen: draws every picture the application ships, the camera-body illustrations
// and a contact sheet, and makes the toggle click. Run it on the source tree:
//
//     tavlor-assetgen <source root>
//
// or `cmake --build <build> --target assets`. The output is the same, byte for byte, on every
// run on the same system: fixed seeds, no clock, fixed PNG and JPEG settings. The click is
// encoded to MP3 with Debian's `lame`; without it the committed MP3 is left as it is.

#include "AssetGen.h"
#include "PictureCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <vector>

using namespace assetgen;

namespace {

struct Output {
    QString fileName;
    std::function<QImage()> draw;
    bool dense = false; // drawn once more at twice the pixels
};

// How each picture of the catalogue is drawn, under its accessor's name there
// (src/assets/PictureCatalogue.h): a picture the catalogue lists and no painter draws does not
// compile.
namespace paint {
using S = ButtonState;
const auto background_grey = windowBackground;
const auto zone_black = panelBackground;
const auto aperture_new_icon_bague_full = diaphragmClosed;
const auto detail_angle_OK = iconAngle;
const auto noCamera = noCameraPicture;
const auto icon_APN = iconCamera;
const auto icon_FOCAL = iconFocal;
const auto icon_APERTURE = iconAperture;
const auto detail_focus_icon_st = iconFocusPoint;
const auto detail_focus_limitRight_OK = iconFarLimit;
const auto detail_focus_limitLeft_OK = iconNearLimit;
const auto detail_focus_limit_OK = iconDepth;
const auto proxy_over2x = iconRealFrame;
const auto detail_focus_hyperfocale_OK = iconHyperfocal;
const auto separator_distance = iconSeparator;
const auto Next1 = [] { return pagingButton(true, S::Normal); };
const auto NextOver = [] { return pagingButton(true, S::Over); };
const auto NextDown = [] { return pagingButton(true, S::Down); };
const auto NextDisabled = [] { return pagingButton(true, S::Disabled); };
const auto Previous = [] { return pagingButton(false, S::Normal); };
const auto PreviousOver = [] { return pagingButton(false, S::Over); };
const auto PreviousDown = [] { return pagingButton(false, S::Down); };
const auto PreviousDisabled = [] { return pagingButton(false, S::Disabled); };
const auto aperture_new_icon_halo = diaphragmHalo;
const auto aperture_new_icon_lamelles01 = [] { return diaphragmBlades(1); };
const auto aperture_new_icon_lamelles02 = [] { return diaphragmBlades(2); };
const auto aperture_new_icon_lamelles03 = [] { return diaphragmBlades(3); };
const auto aperture_new_icon_lamelles04 = [] { return diaphragmBlades(4); };
const auto aperture_new_icon_lamelles05 = [] { return diaphragmBlades(5); };
const auto aperture_new_icon_bague = diaphragmRing;
const auto background_grey_screen = screenFrame;
const auto background_grey_screen_mask = screenFrameMask;
const auto fonddecor = landscape;
const auto fonddecorFlou = landscapeBlurred;
const auto gradient_left = [] { return gradientRamp(true); };
const auto gradient_right = [] { return gradientRamp(false); };
const auto background_3D_effect = studioBackdrop;
const auto photographe = photographer;
const auto modele = subject;
const auto regle = rulerBackground;
const auto backgroundViseur = viewfinderLandscape;
const auto background_checkBox_03 = toggleTrack;
const auto background_checkBox_Button_03 = toggleKnob;
const auto Slider_background_07 = sliderTrack;
const auto slider_cursor_08 = sliderCursor;
const auto pointeurHaut = [] { return hyperfocalPointer(true); };
const auto pointeurBas = [] { return hyperfocalPointer(false); };
const auto background_bubble_grey = bubbleBackground;
const auto PrefApp_32 = prefsGeneral;
const auto ImageCapture_32 = prefsCameras;
const auto apertureicon_32 = prefsLens;
const auto splashScreeen = splash;
const auto splashScreeenpask = splashMask;
} // namespace paint

// Every picture of the catalogue under its exact file name; the extension decides the format.
std::vector<Output> catalogue()
{
#define TAVLOR_DRAWN(accessor, file, twice, rank) {QStringLiteral(file), paint::accessor, tavlor::catalogue::twice},
    return {TAVLOR_PICTURES(TAVLOR_DRAWN)};
#undef TAVLOR_DRAWN
}

// The pictures a dense screen would otherwise show scaled up: drawn once more at twice the
// pixels under the same name with "@2x" before the extension. Pictures that the program scales
// to a size of its own (the landscapes, the figures) or shows at 1x only (the splash) have none.
std::vector<Output> denseCatalogue()
{
    std::vector<Output> versions;
    for (Output& o : catalogue()) {
        if (!o.dense)
            continue;
        const qsizetype dot = o.fileName.lastIndexOf(QLatin1Char('.'));
        o.fileName.insert(dot, QLatin1String("@2x"));
        versions.push_back(std::move(o));
    }
    return versions;
}

const QString kSoundFile = QStringLiteral("Button Click 3.mp3");

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// Encodes with fixed settings. PNG at the highest compression, JPEG at a fixed quality with
// no progressive or optimised tables; 72 dpi everywhere so no machine setting leaks in.
QByteArray encode(QImage image, const QString& fileName)
{
    const bool jpeg = fileName.endsWith(QLatin1String(".jpg"));
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.setDevicePixelRatio(1.0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
    if (jpeg) {
        writer.setQuality(fileName.contains(QLatin1String("pask")) ? 100 : 92);
        if (image.format() != QImage::Format_Grayscale8)
            image = image.convertToFormat(QImage::Format_RGB32);
    } else {
        writer.setQuality(0); // for PNG: the strongest zlib compression
    }
    if (!writer.write(image)) {
        err() << "cannot encode " << fileName << ": " << writer.errorString() << Qt::endl;
        return {};
    }
    return bytes;
}

// Writes only when the bytes differ, so an unchanged picture keeps its date and the build's
// copy step has nothing to do.
bool writeIfChanged(const QString& path, const QByteArray& bytes, bool* changed = nullptr)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        if (changed)
            *changed = false;
        return true;
    }
    existing.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    if (changed)
        *changed = true;
    return true;
}

bool makeClick(const QDir& assets)
{
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (lame.isEmpty()) {
        err() << "lame not found (apt-get install lame): \"" << kSoundFile << "\" left as it is" << Qt::endl;
        return assets.exists(kSoundFile);
    }
    QTemporaryDir tmp;
    const QString wav = tmp.filePath(QStringLiteral("click.wav"));
    const QString mp3 = tmp.filePath(QStringLiteral("click.mp3"));
    if (!writeIfChanged(wav, clickWav()))
        return false;
    // Constant bit rate, mono, no ReplayGain analysis and no ID3 tag: nothing in the file
    // depends on when or where it was made.
    QProcess proc;
    proc.start(lame, {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                      QStringLiteral("96"), QStringLiteral("--noreplaygain"), QStringLiteral("--cbr"), wav, mp3});
    if (!proc.waitForFinished(30000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        err() << "lame failed: " << proc.readAllStandardError() << Qt::endl;
        return false;
    }
    QFile f(mp3);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bool changed = false;
    const bool ok = writeIfChanged(assets.filePath(kSoundFile), f.readAll(), &changed);
    out() << (changed ? "wrote   " : "same    ") << kSoundFile << Qt::endl;
    return ok;
}

QImage checker(int w, int h)
{
    QImage img = opaqueImage(w, h, QColor(0xcc, 0xcc, 0xcc));
    QPainter p(&img);
    for (int y = 0; y < h; y += 8)
        for (int x = (y / 8) % 2 ? 8 : 0; x < w; x += 16)
            p.fillRect(x, y, 8, 8, QColor(0x99, 0x99, 0x99));
    return img;
}

// One sheet with every picture twice, over a checkerboard (to judge transparency) and over the
// window grey (to judge it in place), each captioned with its name and size.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures)
{
    const int sheetW = 2000, gap = 14, captionH = 18;
    struct Cell {
        QString caption;
        QImage image;
        QSizeF shown;
        QRect box;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowH = 0;
    for (const auto& [name, img] : pictures) {
        const QSizeF logical = QSizeF(img.size()) / img.devicePixelRatio();
        double scale = std::min({1.0, 440.0 / logical.width(), 260.0 / logical.height()});
        if (logical.width() <= 48 && logical.height() <= 48)
            scale = 2.0; // small icons doubled so their pixels can be judged
        const QSizeF shown = logical * scale;
        const int cellW = std::max(int(shown.width()) * 2 + 3 * 6, 230);
        const int cellH = int(shown.height()) + 12 + captionH;
        if (x + cellW > sheetW - gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        cells.push_back({QStringLiteral("%1  %2×%3").arg(name).arg(img.width()).arg(img.height()), img, shown,
                         QRect(x, y, cellW, cellH)});
        x += cellW + gap;
        rowH = std::max(rowH, cellH);
    }
    QImage sheet = opaqueImage(sheetW, y + rowH + gap, QColor(0x26, 0x26, 0x26));
    QPainter p(&sheet);
    antialiased(p);
    p.setFont(uiFont(12));
    for (const Cell& c : cells) {
        p.fillRect(c.box, theme::window);
        const int w = int(c.shown.width()), h = int(c.shown.height());
        const QRect left(c.box.x() + 6, c.box.y() + 6, w, h);
        const QRect right(left.right() + 7, left.y(), w, h);
        p.drawImage(left, checker(w, h));
        p.setRenderHint(QPainter::SmoothPixmapTransform, c.shown.width() < c.image.width());
        QImage img = c.image;
        img.setDevicePixelRatio(1.0);
        p.drawImage(left, img);
        p.drawImage(right, img);
        p.setPen(theme::text);
        p.drawText(QRect(c.box.x() + 6, c.box.bottom() - captionH, c.box.width() - 8, captionH),
                   Qt::AlignLeft | Qt::AlignVCenter, c.caption);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err() << "usage: tavlor-assetgen <source root>" << Qt::endl;
        return 2;
    }
    const QDir root(args.at(1));
    const QDir assets(root.filePath(QStringLiteral("resources/assets")));
    const QDir bodies(root.filePath(QStringLiteral("resources/profiles/bodies")));
    if (!root.mkpath(assets.path()) || !root.mkpath(bodies.path()) || !root.mkpath(QStringLiteral("tools/assetgen"))) {
        err() << "cannot create the output folders under " << root.path() << Qt::endl;
        return 1;
    }

    bool ok = true;
    std::vector<std::pair<QString, QImage>> drawn;
    auto save = [&](const QDir& dir, const QString& name, const QImage& img) {
        const QByteArray bytes = encode(img, name);
        bool changed = false;
        ok = !bytes.isEmpty() && writeIfChanged(dir.filePath(name), bytes, &changed) && ok;
        out() << (changed ? "wrote   " : "same    ") << dir.dirName() << '/' << name << "  " << img.width() << "x"
              << img.height() << Qt::endl;
        QImage shown = img;
        if (name.contains(QLatin1String("@2x")))
            shown.setDevicePixelRatio(2.0);
        drawn.emplace_back(name, shown);
    };

    for (const Output& o : catalogue())
        save(assets, o.fileName, o.draw());
    setDensity(2);
    for (const Output& o : denseCatalogue())
        save(assets, o.fileName, o.draw());
    setDensity(1);
    for (const QString& kind : bodyKinds()) {
        save(bodies, kind + QStringLiteral(".png"), bodyIllustration(kind));
        save(bodies, kind + QStringLiteral("@2x.png"), bodyIllustration(kind, 2));
    }
    ok = makeClick(assets) && ok;

    const QString sheetPath = root.filePath(QStringLiteral("tools/assetgen/contact-sheet.png"));
    bool changed = false;
    ok = writeIfChanged(sheetPath, encode(contactSheet(drawn), sheetPath), &changed) && ok;
    out() << (changed ? "wrote   " : "same    ") << "contact sheet " << sheetPath << Qt::endl;
    return ok ? 0 : 1;
}
