// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoPlan.h"

#include "CloseUp.h"
#include "EngineState.h"
#include "Formulas.h"
#include "RecordedCameras.h"

#include <QCoreApplication>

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
                //: What gave a photo's crop factor: "the crop factor of 1.5 given by its 35 mm equivalent focal length"
                *how = QCoreApplication::translate("PhotoPlan", "its 35 mm equivalent focal length");
            return crop;
        }
    }
    if (facts.sensorWidth.value) {
        const double w = *facts.sensorWidth.value;
        const double crop =
            facts.sensorHeight.value ? kFullFrameDiagonal / std::hypot(w, *facts.sensorHeight.value) : 36 / w;
        if (how)
            *how = QCoreApplication::translate("PhotoPlan", "its focal-plane resolution");
        return crop;
    }
    return std::nullopt;
}

PhotoPlan photoPlan(const PhotoFacts& facts)
{
    PhotoPlan plan;
    plan.camera = cameraName(facts.make, facts.model);
    plan.cameraRow = profileRowForRecordedModel(facts.make, facts.model);
    if (plan.cameraRow >= 0) {
        //: %1 is the camera a photo names, %2 the camera menu's row chosen for it
        plan.cameraLine = QCoreApplication::translate("PhotoPlan", "Camera: %1, the \u201C%2\u201D row")
                              .arg(plan.camera, rowName(plan.cameraRow));
    } else {
        QString how;
        plan.crop = cropFactor(facts, &how);
        plan.cameraRow = plan.crop ? sensorRowForCrop(*plan.crop) : -1;
        QString listed = QCoreApplication::translate("PhotoPlan", "The file names no camera");
        if (!plan.camera.isEmpty()) {
            //: %1 is the camera named in a photo, which has no row in the camera menu
            listed = QCoreApplication::translate("PhotoPlan",
                                                 "The file names the camera \u201C%1\u201D, which is not in the list")
                         .arg(plan.camera);
        }
        if (plan.cameraRow >= 0) {
            //: %1 says which camera the photo names, %2 is a sensor format's row in the camera menu, %3 a
            //: crop factor, %4 what gave it ("its focal-plane resolution")
            plan.cameraNote =
                QCoreApplication::translate("PhotoPlan", "%1: the \u201C%2\u201D format, the closest to the crop "
                                                         "factor of %3 given by %4, is used instead.")
                    .arg(listed, rowName(plan.cameraRow), significant(*plan.crop), how);
        } else {
            //: %1 says which camera the photo names
            plan.cameraNote =
                QCoreApplication::translate("PhotoPlan", "%1, and it gives nothing to tell the size of its sensor "
                                                         "by: the camera was left as it was.")
                    .arg(listed);
        }
        //: %1 is a sentence on the camera the photo names and the row used in its place
        plan.cameraLine = QCoreApplication::translate("PhotoPlan", "Camera: %1").arg(plan.cameraNote);
    }
    if (facts.focal.value)
        plan.focal = std::max(1, int(std::lround(*facts.focal.value)));
    plan.aperture = facts.aperture.value;
    plan.distance = facts.distance.value;
    return plan;
}

} // namespace tavlor
