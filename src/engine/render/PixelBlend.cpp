#include "engine/render/PixelBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::blend {

uint32_t Pixel(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t na = 255 - a;
    // Red and blue side by side, each product under 16 bits; green and alpha on their own.
    const uint32_t rb =
        ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * na) >> 8) & 0xff00ffu);
    const uint32_t g = ((((s >> 8) & 0xffu) * a) >> 8) + ((((d >> 8) & 0xffu) * na) >> 8);
    const uint32_t alpha = ((255 * a) >> 8) + (((d >> 24) * na) >> 8);
    return (alpha << 24) | (g << 8) | rb;
}

void Row(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff16 = _mm_set1_epi16(0xff);
    const __m128i ff32 = _mm_set1_epi32(0xff);
    // The alpha lane of each unpacked pixel (blue, green, red, alpha): the source's alpha counts whole.
    const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sa = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(sa, zero);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xffff) continue;
        const __m128i opaque = _mm_cmpeq_epi32(sa, ff32);
        if (_mm_movemask_epi8(opaque) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        auto mix = [&](__m128i s16, __m128i d16) {
            const __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
            const __m128i srcFactor = _mm_or_si128(a16, alphaLanes);
            const __m128i dstFactor = _mm_xor_si128(a16, ff16);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, srcFactor), 8),
                                 _mm_srli_epi16(_mm_mullo_epi16(d16, dstFactor), 8));
        };
        __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
        out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < count; ++i) dst[i] = Pixel(dst[i], src[i]);
}

void Picture(const Target& target, const Area& clip, const uint32_t* src, int w, int h, int srcPitch, int x,
             int y) {
    const int x0 = std::max({x, clip.x, 0});
    const int y0 = std::max({y, clip.y, 0});
    const int x1 = std::min({x + w, clip.x + clip.w, target.width});
    const int y1 = std::min({y + h, clip.y + clip.h, target.height});
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row)
        Row(target.pixels + static_cast<long>(row) * target.pitch + x0,
            src + static_cast<long>(row - y) * srcPitch + (x0 - x), x1 - x0);
}

}  // namespace engine::blend
