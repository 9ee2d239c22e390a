// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tavlor {

// The profile row (the row number CameraSelection's functions take) of the body whose files
// record `model` as their Exif Model, or -1. Both are trimmed of spaces and NULs and compared
// without regard to case; `make` settles a model name two makers share.
int profileRowForRecordedModel(const QString& make, const QString& model);

// The sensor-format row (group "sensors") whose crop factor is closest to `crop`, or -1 when
// `crop` is not a positive finite number.
int sensorRowForCrop(double crop);

} // namespace tavlor
