// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every difference between the exiv2 releases Tavlor builds with (0.27 on Debian 12, 0.28 on
// Debian 13) is settled here; the reader uses the names below and nothing version-bound.

#include <exiv2/exiv2.hpp>

#include <cstddef>
#include <cstdint>

namespace tavlor::exiv {

#if EXIV2_TEST_VERSION(0, 28, 0)
using ImagePtr = Exiv2::Image::UniquePtr;
using ByteCount = std::size_t; // what the calls taking a buffer and its size take as the size
inline std::int64_t integer(const Exiv2::Metadatum& m, std::size_t n = 0) { return m.toInt64(n); }
inline ImagePtr openBytes(const Exiv2::byte* data, std::size_t size) { return Exiv2::ImageFactory::open(data, size); }
#else
using ImagePtr = Exiv2::Image::AutoPtr;
using ByteCount = long;
inline std::int64_t integer(const Exiv2::Metadatum& m, std::size_t n = 0) { return m.toLong(static_cast<long>(n)); }
inline ImagePtr openBytes(const Exiv2::byte* data, std::size_t size)
{
    return Exiv2::ImageFactory::open(data, static_cast<long>(size));
}
#endif

inline float decimal(const Exiv2::Metadatum& m, std::size_t n = 0)
{
#if EXIV2_TEST_VERSION(0, 28, 0)
    return m.toFloat(n);
#else
    return m.toFloat(static_cast<long>(n));
#endif
}

inline Exiv2::Rational rational(const Exiv2::Metadatum& m, std::size_t n = 0)
{
#if EXIV2_TEST_VERSION(0, 28, 0)
    return m.toRational(n);
#else
    return m.toRational(static_cast<long>(n));
#endif
}

// Lets exiv2 read the ISO base media files (CR3, HEIF, AVIF): without the call a 0.27 library
// opens them and finds no metadata at all; from 0.28 on they are read by default (the call is
// deprecated there).
inline void enableIsoMediaFiles()
{
#if defined(EXV_ENABLE_BMFF) && !EXIV2_TEST_VERSION(0, 28, 0)
    Exiv2::enableBMFF(true);
#endif
}

} // namespace tavlor::exiv
