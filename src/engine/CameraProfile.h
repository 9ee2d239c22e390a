// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tavlor {

// One row of the profile table. The millimetre values are kept as the point-decimal text the
// loader writes ("23.6", "24"); readers turn them into numbers themselves.
struct CameraProfile {
    bool listed = false;    // false for a row taken by a file without the magic
    QString kind;           // "sensor", "argent" (film) or "num"; empty on separators
    QString modelName;      // "--" on a separator row
    QString sensorHeightMm; // short side of the image area
    QString sensorWidthMm;  // long side of the image area
    // The model names the camera writes into its pictures' Exif Model tag, separated by "|".
    QString recordedModels;
    // Other names, each whole, separated by "|", that the camera search and configurations
    // accept for this row without the menu showing them: a former spelling, or bodies left
    // out of a shared row's name to keep it short.
    QString otherNames;
    QString spareValue7;
    QImage picture;         // the decoded picture; null when the profile has none, it could
                            // not be decoded, or it is not decoded yet (see cameraPicture)
    QByteArray pictureData; // the picture as the file stores it, until cameraPicture decodes it
    QString fixedFocal;     // built-in lens: "35" or "24-70"; empty for interchangeable lenses
    QString fixedAperture;  // built-in lens: "2.8" or "2.8-5.6"; empty when not fixed
    QString pixelsHeight;
    QString pixelsWidth;
    int row = 0;

    bool isSeparator() const { return listed && modelName == QLatin1String("--"); }
};

// The row's picture, decoded from the file's bytes the first time it is asked for, so that a
// start-up decodes only the picture it shows; nullptr when the row has none or its bytes are no
// picture.
inline const QImage* cameraPicture(CameraProfile& p)
{
    if (p.picture.isNull() && !p.pictureData.isEmpty()) {
        p.picture.loadFromData(p.pictureData);
        p.pictureData.clear(); // tried once: bytes that are no picture stay none
    }
    return p.picture.isNull() ? nullptr : &p.picture;
}

} // namespace tavlor
