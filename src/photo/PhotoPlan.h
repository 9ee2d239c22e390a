// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoReader.h"

#include <QString>

#include <optional>

namespace tavlor {

// What a photo sets in the main window: the camera's row, the lens settings and the focus
// distance it recorded, each only where the file gives it.
struct PhotoPlan {
    int cameraRow = -1;         // the profile row to select; -1 leaves the camera as it is
    QString camera;             // the camera the file names, as shown: "SONY ILCE-7M3"
    QString cameraLine;         // what the window says of the camera and of the row used
    QString cameraNote;         // told once the photo is applied: the body is not in the list
    std::optional<double> crop; // the crop factor the file gives, where the row came from it
    std::optional<int> focal;   // mm, whole as the focal-length box takes it
    std::optional<double> aperture;
    std::optional<double> distance; // m
};

// The camera a file names, as a person reads it: the model alone where it already starts with
// the maker ("Canon EOS R5"), the maker's first word before it otherwise ("SONY ILCE-7M3").
QString cameraName(const QString& make, const QString& model);

// The crop factor the file gives, and how: its 35 mm equivalent over its focal length, or the
// sensor's sides from the focal-plane resolution. Nothing where it gives neither.
std::optional<double> cropFactor(const PhotoFacts& facts, QString* how = nullptr);

PhotoPlan photoPlan(const PhotoFacts& facts);

} // namespace tavlor
