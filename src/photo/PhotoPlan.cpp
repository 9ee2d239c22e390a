// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoPlan.h"

#include "CloseUp.h"
#include "EngineState.h"
#include "Formulas.h"
#include "RecordedCameras.h"

#include <cmath>

namespace tavlor {
namespace {

constexpr double kFullFrameDiagonal = 43.2666; // mm, of the 36 x 24 mm frame

QString rowName(int row)
{
    const auto& list = Module_engines.CameraProfilesList;
    return row >= 0 && std::size_t(row) < list.size() ? list[std::size_t(row)].modelName : QString();
}

} // namespace

QString cameraName(const QString& make, const QString& model)
{
    const QString maker = make.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (model.isEmpty())
        return make;
    if (maker.isEmpty() || model.startsWith(maker, Qt::CaseInsensitive))
        return model;
    return maker + QLatin1Char(' ') + model;
}

std::optional<double> cropFactor(const PhotoFacts& facts, QString* how)
{
    if (facts.focal35.value && facts.focal.value) {
        const double crop = *facts.focal35.value / *facts.focal.value;
        if (crop >= 0.2 && crop <= 20) {
            if (how)
                *how = QStringLiteral("its 35 mm equivalent focal length");
            return crop;
        }
    }
    if (facts.sensorWidth.value) {
        const double w = *facts.sensorWidth.value;
        const double crop =
            facts.sensorHeight.value ? kFullFrameDiagonal / std::hypot(w, *facts.sensorHeight.value) : 36 / w;
        if (how)
            *how = QStringLiteral("its focal-plane resolution");
        return crop;
    }
    return std::nullopt;
}

PhotoPlan photoPlan(const PhotoFacts& facts)
{
    PhotoPlan plan;
    plan.camera = cameraName(facts.make, facts.model);
    const QString named = plan.camera.isEmpty()
                              ? QStringLiteral("The file names no camera")
                              : QStringLiteral("The file names the camera \u201C%1\u201D").arg(plan.camera);
    plan.cameraRow = profileRowForRecordedModel(facts.make, facts.model);
    if (plan.cameraRow >= 0) {
        plan.cameraLine =
            QStringLiteral("Camera: %1, the \u201C%2\u201D row").arg(plan.camera, rowName(plan.cameraRow));
    } else {
        QString how;
        plan.crop = cropFactor(facts, &how);
        plan.cameraRow = plan.crop ? sensorRowForCrop(*plan.crop) : -1;
        const QString listed = plan.camera.isEmpty() ? named : named + QStringLiteral(", which is not in the list");
        if (plan.cameraRow >= 0) {
            plan.cameraNote = QStringLiteral("%1: the \u201C%2\u201D format, the closest to the crop factor of %3 "
                                             "given by %4, is used instead.")
                                  .arg(listed, rowName(plan.cameraRow), significant(*plan.crop), how);
        } else {
            plan.cameraNote = QStringLiteral("%1, and it gives nothing to tell the size of its sensor by: the "
                                             "camera was left as it was.")
                                  .arg(listed);
        }
        plan.cameraLine = QStringLiteral("Camera: ") + plan.cameraNote;
    }
    if (facts.focal.value)
        plan.focal = std::max(1, int(std::lround(*facts.focal.value)));
    plan.aperture = facts.aperture.value;
    plan.distance = facts.distance.value;
    return plan;
}

} // namespace tavlor
