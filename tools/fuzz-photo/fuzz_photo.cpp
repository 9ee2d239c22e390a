// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the photo reader: any bytes must read without a crash, a hang or undefined
// behaviour, and whatever is read is either a reason or figures a window can take.

#include "PhotoPlan.h"
#include "PhotoReader.h"

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const tavlor::PhotoFigure& f)
{
    if (f.value && !(std::isfinite(*f.value) && *f.value > 0))
        std::abort();
    if (f.value.has_value() == !f.absent.isEmpty()) // a value, or why there is none: one of them
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's image readers warn of every damaged picture; the fuzzer feeds little else.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    tavlor::preparePhotoReading();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavlor;
    const PhotoFacts facts = readPhoto(reinterpret_cast<const char*>(data), size);
    if (!facts.problem.isEmpty()) {
        if (facts.focal.value || facts.distance.value || !facts.preview.isNull())
            std::abort();
        return 0;
    }
    for (const PhotoFigure* f : {&facts.focal, &facts.aperture, &facts.focal35, &facts.distance, &facts.sensorWidth})
        check(*f);
    if (facts.preview.width() > kPreviewSide || facts.preview.height() > kPreviewSide)
        std::abort();
    const std::optional<double> crop = cropFactor(facts);
    if (crop && !(std::isfinite(*crop) && *crop > 0))
        std::abort();
    return 0;
}
