// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled for AVX2 alone: nothing here may be shared with the rest of the program (no inline
// function of a library header), or the linker could hand AVX2 code to a processor without it.
// Only the table at the end leaves this file, and it is used only after a check of the processor.
#include "WideKernels.h"

#include <immintrin.h>

#include <cstring>

namespace tavlor::pictures {

namespace {

using Pixel = WideKernels::Pixel;

inline __m256i load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
inline void store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

// (s * a + d * (255 - a) + 128) / 255 per 16-bit channel, rounded as the narrow loops round.
inline __m256i mix(__m256i s, __m256i d, __m256i a, __m256i notA, __m256i half)
{
    __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, notA)), half);
    t = _mm256_add_epi16(t, _mm256_srli_epi16(t, 8));
    return _mm256_srli_epi16(t, 8);
}

int blendRun(Pixel* dst, const Pixel* below, const Pixel* src, int count, std::uint32_t cover)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = _mm256_set1_epi16(static_cast<short>(cover));
    const __m256i notA = _mm256_set1_epi16(static_cast<short>(255 - cover));
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i s = load(src + x);
        const __m256i d = load(below + x);
        const __m256i lo = mix(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), a, notA, half);
        const __m256i hi = mix(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), a, notA, half);
        store(dst + x, _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return x;
}

int blendVarying(Pixel* dst, const Pixel* below, const Pixel* src, const std::uint8_t* keep, int count)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        // Unpacking works within each 128-bit half: the low channels are those of pixels 0, 1
        // (first half) and 4, 5 (second half), the high ones those of 2, 3 and 6, 7. Each
        // pixel's keep is spread over its four channels in that order.
        long long eight = 0;
        std::memcpy(&eight, keep + x, sizeof eight);
        const __m128i keeps = _mm_cvtepu8_epi16(_mm_cvtsi64_si128(eight));
        const __m128i first = _mm_unpacklo_epi16(keeps, keeps);  // pixels 0-3, each twice
        const __m128i second = _mm_unpackhi_epi16(keeps, keeps); // pixels 4-7
        const __m256i keepLo = _mm256_set_m128i(_mm_unpacklo_epi32(second, second), _mm_unpacklo_epi32(first, first));
        const __m256i keepHi = _mm256_set_m128i(_mm_unpackhi_epi32(second, second), _mm_unpackhi_epi32(first, first));
        const __m256i s = load(src + x);
        const __m256i d = load(below + x);
        const __m256i lo = mix(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                               _mm256_sub_epi16(full, keepLo), keepLo, half);
        const __m256i hi = mix(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero),
                               _mm256_sub_epi16(full, keepHi), keepHi, half);
        store(dst + x, _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return x;
}

// One half of the premixed blend: the row ahead holds four channels per pixel in order, and the
// halves of an unpacked target vector want pixels 0, 1 with 4, 5 (Select 0x20) and 2, 3 with 6, 7
// (Select 0x31). The selector is a template argument: the instruction takes it as an immediate.
template <int Select> __m256i premixedHalf(__m256i d, const std::uint16_t* pre, const std::uint16_t* keep)
{
    const __m256i preSide = _mm256_permute2x128_si256(load(pre), load(pre + 16), Select);
    const __m256i keepSide = _mm256_permute2x128_si256(load(keep), load(keep + 16), Select);
    __m256i t = _mm256_add_epi16(preSide, _mm256_mullo_epi16(d, keepSide));
    t = _mm256_add_epi16(t, _mm256_srli_epi16(t, 8));
    return _mm256_srli_epi16(t, 8);
}

int blendPremixed(Pixel* dst, const std::uint16_t* pre, const std::uint16_t* keep, int count)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i d = load(dst + x);
        const __m256i lo = premixedHalf<0x20>(_mm256_unpacklo_epi8(d, zero), pre + 4 * x, keep + 4 * x);
        const __m256i hi = premixedHalf<0x31>(_mm256_unpackhi_epi8(d, zero), pre + 4 * x, keep + 4 * x);
        store(dst + x, _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
    }
    return x;
}

int makeOpaque(Pixel* dst, const Pixel* src, int count)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8)
        store(dst + x, _mm256_or_si256(load(src + x), opaque));
    return x;
}

int andRow(const Pixel* row, int count, Pixel* all)
{
    __m256i every = _mm256_set1_epi32(-1);
    int x = 0;
    for (; x + 8 <= count; x += 8)
        every = _mm256_and_si256(every, load(row + x));
    const __m128i folded = _mm_and_si128(_mm256_castsi256_si128(every), _mm256_extracti128_si256(every, 1));
    Pixel lanes[4];
    std::memcpy(lanes, &folded, sizeof lanes);
    *all &= lanes[0] & lanes[1] & lanes[2] & lanes[3];
    return x;
}

} // namespace

const WideKernels& avx2Kernels()
{
    static const WideKernels kernels{blendRun, blendVarying, blendPremixed, makeOpaque, andRow};
    return kernels;
}

} // namespace tavlor::pictures
