#pragma once

#include <QImage>
#include <QString>

namespace tavlor {

// One row of the profile table. The millimetre values are kept as the point-decimal text the
// loader writes ("23.6", "24"); readers turn them into numbers themselves.
struct CameraProfile {
    bool listed = false;       // false for a row taken by a file without the magic
    QString kind;              // "sensor", "argent" (film) or "num"; empty on separators
    QString modelName;         // "--" on a separator row
    QString sensorHeightMm;    // short side of the image area
    QString sensorWidthMm;     // long side of the image area
    QString spareText5;
    QString spareText6;
    QString spareValue7;
    QImage picture;            // null when the profile has none or it could not be decoded
    QString fixedFocal;        // built-in lens: "35" or "24-70"; empty for interchangeable lenses
    QString fixedAperture;     // built-in lens: "2.8" or "2.8-5.6"; empty when not fixed
    QString pixelsHeight;
    QString pixelsWidth;
    int row = 0;

    bool isSeparator() const { return listed && modelName == QLatin1String("--"); }
};

} // namespace tavlor
