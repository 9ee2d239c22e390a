// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the configuration file reader: any bytes must read without a crash, a
// hang or undefined behaviour; a file that reads gives values within their limits, and writes
// back to a file that reads the same.

#include "Configuration.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tavlor;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ConfigurationRead read = readConfiguration(bytes);
    if (read.configuration.has_value() == !read.problem.isEmpty())
        std::abort();
    if (!read.configuration)
        return 0;
    const Configuration& c = *read.configuration;
    if (c.distance < kMinDistance || c.distance > kMaxDistance || c.cocMode < 0 || c.cocMode > 3 ||
        c.calculatedCoC < 0 || c.calculatedCoC > kMaxCalculatedCoC || c.camera.trimmed().isEmpty())
        std::abort();
    const ConfigurationRead again = readConfiguration(writeConfiguration(c));
    if (!again.configuration || !(*again.configuration == c))
        std::abort();
    return 0;
}
