// tavlor-assetgen: draws every picture the application ships, the camera-body illustrations
// and a contact sheet, and makes the toggle click. Run it on the source tree:
//
//     tavlor-assetgen <source root>
//
// or `cmake --build <build> --target assets`. The output is the same, byte for byte, on every
// run on the same system: fixed seeds, no clock, fixed PNG and JPEG settings. The click is
// encoded to MP3 with Debian's `lame`; without it the committed MP3 is left as it is.

#include "AssetGen.h"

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
};

// Every picture of the catalogue under its exact file name; the extension decides the format.
std::vector<Output> catalogue() {
    using S = ButtonState;
    return {
        {QStringLiteral("background_grey.png"), windowBackground},
        {QStringLiteral("zone_black.png"), panelBackground},
        {QStringLiteral("aperture_new_icon_bague_full.png"), diaphragmClosed},
        {QStringLiteral("detail_angle_OK.png"), iconAngle},
        {QStringLiteral("noCamera.png"), noCameraPicture},
        {QStringLiteral("icon_APN.png"), iconCamera},
        {QStringLiteral("icon_FOCAL.png"), iconFocal},
        {QStringLiteral("icon_APERTURE.png"), iconAperture},
        {QStringLiteral("detail_focus_icon_st.png"), iconFocusPoint},
        {QStringLiteral("detail_focus_limitRight_OK.png"), iconFarLimit},
        {QStringLiteral("detail_focus_limitLeft_OK.png"), iconNearLimit},
        {QStringLiteral("detail_focus_limit_OK.png"), iconDepth},
        {QStringLiteral("proxy_over@2x.png"), iconRealFrame},
        {QStringLiteral("detail_focus_hyperfocale_OK.png"), iconHyperfocal},
        {QStringLiteral("separator_distance.png"), iconSeparator},
        {QStringLiteral("Next.png"), [] { return pagingButton(true, S::Normal); }},
        {QStringLiteral("NextOver.png"), [] { return pagingButton(true, S::Over); }},
        {QStringLiteral("NextDown.png"), [] { return pagingButton(true, S::Down); }},
        {QStringLiteral("NextDisabled.png"), [] { return pagingButton(true, S::Disabled); }},
        {QStringLiteral("Previous.png"), [] { return pagingButton(false, S::Normal); }},
        {QStringLiteral("PreviousOver.png"), [] { return pagingButton(false, S::Over); }},
        {QStringLiteral("PreviousDown.png"), [] { return pagingButton(false, S::Down); }},
        {QStringLiteral("PreviousDisabled.png"), [] { return pagingButton(false, S::Disabled); }},
        {QStringLiteral("aperture_new_icon_halo.png"), diaphragmHalo},
        {QStringLiteral("aperture_new_icon_lamelles-01.png"), [] { return diaphragmBlades(1); }},
        {QStringLiteral("aperture_new_icon_lamelles-02.png"), [] { return diaphragmBlades(2); }},
        {QStringLiteral("aperture_new_icon_lamelles-03.png"), [] { return diaphragmBlades(3); }},
        {QStringLiteral("aperture_new_icon_lamelles-04.png"), [] { return diaphragmBlades(4); }},
        {QStringLiteral("aperture_new_icon_lamelles-05.png"), [] { return diaphragmBlades(5); }},
        {QStringLiteral("aperture_new_icon_bague.png"), diaphragmRing},
        {QStringLiteral("background_grey_screen_03.png"), screenFrame},
        {QStringLiteral("background_grey_screen_mask_03.png"), screenFrameMask},
        {QStringLiteral("fonddecor.jpg"), landscape},
        {QStringLiteral("fonddecorFlou.jpg"), landscapeBlurred},
        {QStringLiteral("gradient_left.jpg"), [] { return gradientRamp(true); }},
        {QStringLiteral("gradient_right.jpg"), [] { return gradientRamp(false); }},
        {QStringLiteral("background_3D_effect.jpg"), studioBackdrop},
        {QStringLiteral("photographe.png"), photographer},
        {QStringLiteral("modele.png"), subject},
        {QStringLiteral("regle.jpg"), rulerBackground},
        {QStringLiteral("backgroundViseur.png"), viewfinderLandscape},
        {QStringLiteral("background_checkBox_03.png"), toggleTrack},
        {QStringLiteral("background_checkBox_Button_03.png"), toggleKnob},
        {QStringLiteral("Slider_background_07.png"), sliderTrack},
        {QStringLiteral("slider_cursor_08.png"), sliderCursor},
        {QStringLiteral("pointeurHaut.png"), [] { return hyperfocalPointer(true); }},
        {QStringLiteral("pointeurBas.png"), [] { return hyperfocalPointer(false); }},
        {QStringLiteral("background_bubble_grey.png"), bubbleBackground},
        {QStringLiteral("PrefApp_32.png"), prefsGeneral},
        {QStringLiteral("ImageCapture_32.png"), prefsCameras},
        {QStringLiteral("apertureicon_32.png"), prefsLens},
        {QStringLiteral("splashScreeen.jpg"), splash},
        {QStringLiteral("splashScreeen-pask.jpg"), splashMask},
    };
}

// The pictures a dense screen would otherwise show scaled up: drawn once more at twice the
// pixels under the same name with "@2x" before the extension. Pictures that the program scales
// to a size of its own (the landscapes, the figures) or shows at 1x only (the splash) have none.
std::vector<Output> denseCatalogue() {
    static const QStringList dense = {
        QStringLiteral("background_grey.png"),
        QStringLiteral("zone_black.png"),
        QStringLiteral("aperture_new_icon_bague_full.png"),
        QStringLiteral("detail_angle_OK.png"),
        QStringLiteral("noCamera.png"),
        QStringLiteral("icon_APN.png"),
        QStringLiteral("icon_FOCAL.png"),
        QStringLiteral("icon_APERTURE.png"),
        QStringLiteral("detail_focus_icon_st.png"),
        QStringLiteral("detail_focus_limitRight_OK.png"),
        QStringLiteral("detail_focus_limitLeft_OK.png"),
        QStringLiteral("detail_focus_limit_OK.png"),
        QStringLiteral("detail_focus_hyperfocale_OK.png"),
        QStringLiteral("separator_distance.png"),
        QStringLiteral("Next.png"),
        QStringLiteral("NextOver.png"),
        QStringLiteral("NextDown.png"),
        QStringLiteral("NextDisabled.png"),
        QStringLiteral("Previous.png"),
        QStringLiteral("PreviousOver.png"),
        QStringLiteral("PreviousDown.png"),
        QStringLiteral("PreviousDisabled.png"),
        QStringLiteral("aperture_new_icon_halo.png"),
        QStringLiteral("aperture_new_icon_lamelles-01.png"),
        QStringLiteral("aperture_new_icon_lamelles-02.png"),
        QStringLiteral("aperture_new_icon_lamelles-03.png"),
        QStringLiteral("aperture_new_icon_lamelles-04.png"),
        QStringLiteral("aperture_new_icon_lamelles-05.png"),
        QStringLiteral("aperture_new_icon_bague.png"),
        QStringLiteral("background_grey_screen_03.png"),
        QStringLiteral("background_grey_screen_mask_03.png"),
        QStringLiteral("background_3D_effect.jpg"),
        QStringLiteral("background_checkBox_03.png"),
        QStringLiteral("background_checkBox_Button_03.png"),
        QStringLiteral("Slider_background_07.png"),
        QStringLiteral("slider_cursor_08.png"),
        QStringLiteral("pointeurHaut.png"),
        QStringLiteral("pointeurBas.png"),
        QStringLiteral("PrefApp_32.png"),
        QStringLiteral("ImageCapture_32.png"),
        QStringLiteral("apertureicon_32.png"),
    };
    std::vector<Output> versions;
    for (Output& o : catalogue()) {
        if (!dense.contains(o.fileName))
            continue;
        const qsizetype dot = o.fileName.lastIndexOf(QLatin1Char('.'));
        o.fileName.insert(dot, QLatin1String("@2x"));
        versions.push_back(std::move(o));
    }
    return versions;
}

const QString kSoundFile = QStringLiteral("Button Click 3.mp3");

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// Encodes with fixed settings. PNG at the highest compression, JPEG at a fixed quality with
// no progressive or optimised tables; 72 dpi everywhere so no machine setting leaks in.
QByteArray encode(QImage image, const QString& fileName) {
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
bool writeIfChanged(const QString& path, const QByteArray& bytes, bool* changed = nullptr) {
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

bool makeClick(const QDir& assets) {
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (lame.isEmpty()) {
        err() << "lame not found (apt-get install lame): \"" << kSoundFile << "\" left as it is"
              << Qt::endl;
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
    proc.start(lame, {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                      QStringLiteral("-b"), QStringLiteral("96"), QStringLiteral("--noreplaygain"),
                      QStringLiteral("--cbr"), wav, mp3});
    if (!proc.waitForFinished(30000) || proc.exitStatus() != QProcess::NormalExit ||
        proc.exitCode() != 0) {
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

QImage checker(int w, int h) {
    QImage img = opaqueImage(w, h, QColor(0xcc, 0xcc, 0xcc));
    QPainter p(&img);
    for (int y = 0; y < h; y += 8)
        for (int x = (y / 8) % 2 ? 8 : 0; x < w; x += 16)
            p.fillRect(x, y, 8, 8, QColor(0x99, 0x99, 0x99));
    return img;
}

// One sheet with every picture twice, over a checkerboard (to judge transparency) and over the
// window grey (to judge it in place), each captioned with its name and size.
QImage contactSheet(const std::vector<std::pair<QString, QImage>>& pictures) {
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
        cells.push_back({QStringLiteral("%1  %2×%3").arg(name).arg(img.width()).arg(img.height()),
                         img, shown, QRect(x, y, cellW, cellH)});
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

int main(int argc, char** argv) {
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
    if (!root.mkpath(assets.path()) || !root.mkpath(bodies.path()) ||
        !root.mkpath(QStringLiteral("tools/assetgen"))) {
        err() << "cannot create the output folders under " << root.path() << Qt::endl;
        return 1;
    }

    bool ok = true;
    std::vector<std::pair<QString, QImage>> drawn;
    auto save = [&](const QDir& dir, const QString& name, const QImage& img) {
        const QByteArray bytes = encode(img, name);
        bool changed = false;
        ok = !bytes.isEmpty() && writeIfChanged(dir.filePath(name), bytes, &changed) && ok;
        out() << (changed ? "wrote   " : "same    ") << dir.dirName() << '/' << name << "  "
              << img.width() << "x" << img.height() << Qt::endl;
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
