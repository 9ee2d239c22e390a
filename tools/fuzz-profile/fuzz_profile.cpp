// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the profile file reader: any bytes must read without a crash, a hang,
// undefined behaviour or a runaway allocation, and a file with the magic always gives a listed
// row of its group.

#include "ProfileFormat.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const tavlor::CameraProfile p = tavlor::profileformat::parseProfile(bytes, QStringLiteral("num"), 7);
    if (p.row != 7 || p.listed != tavlor::profileformat::hasMagic(bytes))
        std::abort();

    // What was read must write back and read the same (the picture aside: it is re-encoded).
    tavlor::CameraProfile fields = p;
    fields.picture = QImage();
    if (const auto encoded = tavlor::profileformat::encodeProfile(fields)) {
        const tavlor::CameraProfile again = tavlor::profileformat::parseProfile(*encoded, QStringLiteral("num"), 7);
        if (p.listed && (again.modelName != p.modelName || again.sensorHeightMm != p.sensorHeightMm ||
                         again.sensorWidthMm != p.sensorWidthMm || again.spareValue7 != p.spareValue7 ||
                         again.fixedFocal != p.fixedFocal || again.pixelsWidth != p.pixelsWidth))
            std::abort();
    }
    return 0;
}
