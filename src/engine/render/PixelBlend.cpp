#include "engine/render/PixelBlend.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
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

#if defined(__x86_64__)
namespace {

// Eight pixels at a time where the processor has AVX2: the same steps as the four below, each half of the
// register on its own (unpacking, shuffling and packing all stay within their half).
// Four pixels unpacked to 16 bits a channel (blue, green, red, alpha): each blended channel.
__attribute__((target("avx2"))) inline __m256i Mix8(__m256i s16, __m256i d16) {
    const __m256i a16 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xff), 0xff);
    // The alpha lane of each pixel: the source's alpha counts whole.
    const __m256i srcFactor =
        _mm256_or_si256(a16, _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0));
    const __m256i dstFactor = _mm256_xor_si256(a16, _mm256_set1_epi16(0xff));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, srcFactor), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d16, dstFactor), 8));
}

__attribute__((target("avx2"))) int RowAvx2(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ff32 = _mm256_set1_epi32(0xff);
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i sa = _mm256_srli_epi32(s, 24);
        const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i opaque = _mm256_cmpeq_epi32(sa, ff32);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i out = _mm256_packus_epi16(Mix8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                          Mix8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
        out = _mm256_blendv_epi8(out, s, opaque);
        out = _mm256_blendv_epi8(out, d, clear);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
    }
    if (i == count) return i;
    // The last one to seven pixels the same way, through masked loads and stores that leave the rest of
    // the eight lanes alone: the lanes left out read as clear and are never written.
    const __m256i lanes =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), lanes);
    const __m256i sa = _mm256_srli_epi32(s, 24);
    const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
    if (_mm256_movemask_epi8(clear) == -1) return count;
    const __m256i opaque = _mm256_cmpeq_epi32(sa, ff32);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), lanes);
    __m256i out = _mm256_packus_epi16(Mix8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                                      Mix8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    out = _mm256_blendv_epi8(out, s, opaque);
    out = _mm256_blendv_epi8(out, d, clear);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), lanes, out);
    return count;
}

const bool kHasAvx2 = [] {
    __builtin_cpu_init();  // may run before the runtime's own constructors
    return __builtin_cpu_supports("avx2") != 0;
}();

}  // namespace
#endif

void Row(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__x86_64__)
    if (kHasAvx2) i = RowAvx2(dst, src, count);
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
             int y, const Span* spans) {
    const int x0 = std::max({x, clip.x, 0});
    const int y0 = std::max({y, clip.y, 0});
    const int x1 = std::min({x + w, clip.x + clip.w, target.width});
    const int y1 = std::min({y + h, clip.y + clip.h, target.height});
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row) {
        int from = x0, to = x1;
        if (spans) {
            const Span& span = spans[row - y];
            from = std::max(from, x + span.from);
            to = std::min(to, x + span.to);
            if (to <= from) continue;
        }
        Row(target.pixels + static_cast<long>(row) * target.pitch + from,
            src + static_cast<long>(row - y) * srcPitch + (from - x), to - from);
    }
}

void Spans(const uint32_t* src, int w, int h, int srcPitch, Span* spans) {
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = src + static_cast<long>(y) * srcPitch;
        int from = 0, to = w;
        while (from < w && (row[from] >> 24) == 0) ++from;
        while (to > from && (row[to - 1] >> 24) == 0) --to;
        spans[y] = from < to ? Span{from, to} : Span{0, 0};
    }
}

namespace {

// x / 255 rounded down, for x up to 255 * 255.
constexpr uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

void FillRow(uint32_t* dst, int count, uint32_t colour) {
    const uint32_t a = colour >> 24;
    if (count <= 0 || a == 0) return;
    if (a == 255) {
        std::fill_n(dst, count, colour);
        return;
    }
    const uint32_t na = 255 - a;
    // The colour's share of each channel, the same for every pixel: channels stay apart, as each sum
    // is at most a + (255 - a).
    const uint32_t share = a << 24 | Div255(((colour >> 16) & 0xffu) * a) << 16 |
                           Div255(((colour >> 8) & 0xffu) * a) << 8 | Div255((colour & 0xffu) * a);
    int i = 0;
#if defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(na));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i add = _mm_set1_epi32(static_cast<int>(share));
    auto part = [&](__m128i d16) {
        const __m128i x = _mm_mullo_epi16(d16, keep);  // at most 255 * 254: fits 16 bits
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i kept =
            _mm_packus_epi16(part(_mm_unpacklo_epi8(d, zero)), part(_mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(kept, add));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t d = dst[i];
        dst[i] = share + (Div255((d >> 24) * na) << 24 | Div255(((d >> 16) & 0xffu) * na) << 16 |
                          Div255(((d >> 8) & 0xffu) * na) << 8 | Div255((d & 0xffu) * na));
    }
}

void Fill(const Target& target, const Area& clip, int x0, int y0, int x1, int y1, uint32_t colour) {
    x0 = std::max({x0, clip.x, 0});
    y0 = std::max({y0, clip.y, 0});
    x1 = std::min({x1, clip.x + clip.w, target.width});
    y1 = std::min({y1, clip.y + clip.h, target.height});
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row)
        FillRow(target.pixels + static_cast<long>(row) * target.pitch + x0, x1 - x0, colour);
}

}  // namespace engine::blend
