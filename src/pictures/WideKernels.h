// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tavlor::pictures {

// The blends' inner loops eight pixels at a time with 256-bit vectors (AVX2), for processors
// that have them. Each takes the same arguments as the loop it stands in for, does the leading
// multiple of eight pixels and returns how many it did; the caller's own loop does the rest.
// Every pixel comes out as from the caller's loop: the same integer arithmetic, wider.
struct WideKernels {
    using Pixel = std::uint32_t;
    int (*blendRun)(Pixel* dst, const Pixel* below, const Pixel* src, int count, std::uint32_t cover);
    int (*blendVarying)(Pixel* dst, const Pixel* below, const Pixel* src, const std::uint8_t* keep, int count);
    int (*blendPremixed)(Pixel* dst, const std::uint16_t* pre, const std::uint16_t* keep, int count);
    int (*makeOpaque)(Pixel* dst, const Pixel* src, int count);
    // ANDs the pixels into *all.
    int (*andRow)(const Pixel* row, int count, Pixel* all);
};

// The wide loops when this build has them and the processor runs them, else null.
const WideKernels* wideKernels();

// Turns the wide loops off (or back on, where there are any), so that both paths can be
// compared on one machine.
void useWideKernels(bool use);

// The AVX2 build of the loops; defined only where the build compiles it.
const WideKernels& avx2Kernels();

} // namespace tavlor::pictures
