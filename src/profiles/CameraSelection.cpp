// SPDX-License-Identifier: GPL-3.0-or-later
#include "CameraSelection.h"

#include "CocModes.h"
#include "EngineState.h"
#include "Formatting.h"
#include "Formulas.h"
#include "WindowFields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace tavlor {
namespace {

// Checks against the table's capacity kProfileRows, not against gTotalCameraProfile, so a row
// under the capacity passes even when it lies past the loaded count.
bool validRow(int row) { return row >= 0 && row < EngineModule::kProfileRows; }

// No bounds check here: the loops below stay under the clamped total, and applyCameraSelection
// checks validRow first.
const CameraProfile& profileAt(int row) { return Module_engines.CameraProfilesList[static_cast<std::size_t>(row)]; }

// Empty pieces are dropped, so "A||B" gives two names and an empty column gives none.
QStringList otherNames(const CameraProfile& p) { return p.otherNames.split(QLatin1Char('|'), Qt::SkipEmptyParts); }

} // namespace

std::vector<CameraMenuEntry> cameraMenuEntries()
{
    std::vector<CameraMenuEntry> entries;
    // The makers are gathered once for the whole menu rather than once per row.
    const QSet<QString> makers = cameraMakers();
    // Clamped so that a loaded count larger than the table's capacity never reads past it.
    const int total = std::min(Module_engines.gTotalCameraProfile, EngineModule::kProfileRows);
    for (int r = 0; r < total; ++r) {
        const CameraProfile& p = profileAt(r);
        // Unlisted rows leave no trace, not even a separator.
        if (!p.listed)
            continue;
        // A "--" row becomes a separator with empty text, tag -1 and no names. Every other listed
        // row carries its row index as its tag, and its names are the expanded model names
        // followed by its other names.
        if (p.modelName == QLatin1String("--"))
            entries.push_back({QString(), -1, true, {}});
        else
            entries.push_back({p.modelName, r, false, cameraNames(p.modelName, makers) + otherNames(p)});
    }
    return entries;
}

QStringList cameraNames(const QString& text, const QSet<QString>& makers)
{
    // Without SkipEmptyParts the split yields at least one element, so names.front() always
    // exists.
    QStringList names = text.split(QStringLiteral(" / "));
    const QStringList firstWords = names.front().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A first name that is empty or only spaces has no prefix to share, so the names come back as
    // split.
    if (firstWords.isEmpty())
        return names;
    // The shared words end where the model begins, at the first word holding a digit; a model
    // of letters alone ("Zf") is the last word.
    qsizetype shared = firstWords.size() - 1;
    // Example: "Canon EOS 250D" has a digit in word 2, so shared is 2 and the prefix is "Canon
    // EOS". "Nikon Zf" has no digit, so shared stays 1 and the prefix is "Nikon". When the first
    // word holds a digit, the prefix is empty and the later names are left alone.
    for (qsizetype i = 0; i < firstWords.size(); ++i) {
        if (std::any_of(firstWords[i].begin(), firstWords[i].end(), [](QChar c) { return c.isDigit(); })) {
            shared = i;
            break;
        }
    }
    const QString prefix = QStringList(firstWords.mid(0, shared)).join(QLatin1Char(' '));
    for (qsizetype i = 1; i < names.size(); ++i) {
        // Example: with the prefix "Canon EOS", "Rebel SL3" starts with "Rebel", which is not a
        // maker, so it becomes "Canon EOS Rebel SL3".
        const QString word = names[i].section(QLatin1Char(' '), 0, 0);
        if (!prefix.isEmpty() && !makers.contains(word))
            names[i] = prefix + QLatin1Char(' ') + names[i];
    }
    return names;
}

QSet<QString> cameraMakers()
{
    QSet<QString> makers;
    const int total = std::min(Module_engines.gTotalCameraProfile, EngineModule::kProfileRows);
    for (int r = 0; r < total; ++r) {
        const CameraProfile& p = profileAt(r);
        // Only listed rows whose kind is "num" count; the maker is the first word of the model
        // name.
        if (p.listed && p.kind == QLatin1String("num"))
            makers.insert(p.modelName.section(QLatin1Char(' '), 0, 0));
    }
    return makers;
}

// Returns a position in `entries`, not the profile row stored in the entry's tag.
int firstCameraEntry(const std::vector<CameraMenuEntry>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].separator)
            return static_cast<int>(i);
    }
    return -1;
}

QString sensorSize(int height, int width)
{
    // 64-bit product: the largest sensors are past the 32-bit range.
    const auto pixels = static_cast<std::int64_t>(height) * width;
    return formatString(static_cast<double>(pixels) / 1000 / 1000, QStringLiteral("##.00")) + QStringLiteral("MP");
}

QString photositeSize(double sensorHeight, double sensorWidth, double pixelsHeight, double pixelsWidth)
{
    const QString mask = QStringLiteral("##.00");
    // The shorter side is paired with the smaller pixel count, so the order of the sides doesn't
    // matter. Example: 24 x 36 mm at 4000 x 6000 gives 24/4000*1000 = 6 and 36/6000*1000 = 6, so
    // "6.00µm ≈ 6.00µm".
    const double shortPitch = std::min(sensorHeight, sensorWidth) / std::min(pixelsHeight, pixelsWidth) * 1000;
    const double longPitch = std::max(sensorHeight, sensorWidth) / std::max(pixelsHeight, pixelsWidth) * 1000;
    return formatString(shortPitch, mask) + QStringLiteral("\u00B5m \u2248 ") + formatString(longPitch, mask) +
           QStringLiteral("\u00B5m");
}

// The format and pixel lines come from the engine's current values, so applyCameraSelection must
// store them before calling this. The row supplies only the name and the exact millimetres.
QString cameraInfosText(int row)
{
    const CameraProfile& p = profileAt(row);
    const EngineModule& e = Module_engines;
    const QChar nl = QLatin1Char('\n');
    //: The camera's name in the camera panel
    QString text = QCoreApplication::translate("CameraSelection", "Model : %1").arg(p.modelName) + nl;
    //: The sensor's sides in the camera panel
    text += QCoreApplication::translate("CameraSelection", "Format : %1 x %2 mm")
                .arg(QString::number(e.sensorHeight), QString::number(e.sensorWidth)) +
            nl;
    //: The number of pixels in the camera panel: "24.00MP", or "--" when the profile gives none
    const QString pixels = QCoreApplication::translate("CameraSelection", "Pixels Size : %1");
    //: The image's size in pixels in the camera panel ("6000 x 4000 pixels"), or "--"
    const QString definition = QCoreApplication::translate("CameraSelection", "Definition : %1");
    //: The pitch of the sensor's photosites in the camera panel ("3.92µm ≈ 3.92µm"), or "--"
    const QString photosites = QCoreApplication::translate("CameraSelection", "Photosites : %1");
    const QString none = QStringLiteral("--");
    // If either pixel count is zero, all three lines show "--". This also keeps photositeSize from
    // dividing by zero.
    if (e.resoHeight == 0 || e.resoWidth == 0) {
        text += pixels.arg(none) + nl + definition.arg(none) + nl + photosites.arg(none) + nl;
        return text;
    }
    text += pixels.arg(sensorSize(wholePart(e.resoHeight), wholePart(e.resoWidth))) + nl;
    text += definition.arg(QCoreApplication::translate("CameraSelection", "%1 x %2 pixels")
                               .arg(plainText(e.resoHeight), plainText(e.resoWidth))) +
            nl;
    // The pitch comes from the exact sides: whole millimetres would be up to a quarter off on
    // small sensors.
    const double h = profileMillimetres(p.sensorHeightMm);
    const double w = profileMillimetres(p.sensorWidthMm);
    text += photosites.arg(photositeSize(h, w, e.resoHeight, e.resoWidth)) + nl;
    return text;
}

void applyCameraSelection(WindowFields& window, int row)
{
    if (!validRow(row))
        return;
    const CameraProfile& p = profileAt(row);
    EngineModule& e = Module_engines;

    // The engine fields are written before the panel text is built and before the calculation,
    // since both read them.
    const CocFormat f = cocFormat(p);
    e.support_CoC = f.support;
    e.sensorWidth = f.sensorWidth;
    e.sensorHeight = f.sensorHeight;
    e.resoWidth = f.resoWidth;
    e.resoHeight = f.resoHeight;

    window.setCameraInfos(cameraInfosText(row));
    window.setCameraPicture(cameraPicture(Module_engines.CameraProfilesList[static_cast<std::size_t>(row)]));

    // The current circle-of-confusion choice is applied again so that it follows the new format.
    MenuCoCtype_check(window, mainWindowState.gCoC_type);

    // A fixed focal fills the box and locks it. Otherwise the box is unlocked, so a previous
    // fixed-lens profile doesn't leave it locked.
    if (!p.fixedFocal.isEmpty()) {
        window.setFocalBoxText(p.fixedFocal);
        window.setFocalBoxEnabled(false);
    } else {
        window.setFocalBoxEnabled(true);
    }
    // Only the part before the first '-' is used: "2.8-4" gives "2.8". Without a fixed aperture
    // the box keeps its text, and it stays enabled either way.
    if (!p.fixedAperture.isEmpty())
        window.setApertureBoxText(withLocaleSeparator(p.fixedAperture.section(QLatin1Char('-'), 0, 0)));
    window.setApertureBoxEnabled(true);

    // The calculation runs after the boxes are set. The viewfinder is initialised before it is
    // refreshed.
    calculation(window);
    window.initViseur();
    window.refreshViseur();
    window.refreshDistanceSlider();
}

} // namespace tavlor
