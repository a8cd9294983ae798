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

namespace {

// Each row of a w x h picture placed at (x, y) that falls inside the target and the clip, and inside the
// row's inked span when spans are given: row(target pixels, picture row, first picture column, count).
template <typename RowFn>
void EachClippedRow(const Target& target, const Area& clip, int w, int h, int x, int y, const Span* spans,
                    RowFn&& row) {
    const int x0 = std::max({x, clip.x, 0});
    const int y0 = std::max({y, clip.y, 0});
    const int x1 = std::min({x + w, clip.x + clip.w, target.width});
    const int y1 = std::min({y + h, clip.y + clip.h, target.height});
    if (x1 <= x0 || y1 <= y0) return;
    for (int r = y0; r < y1; ++r) {
        int from = x0, to = x1;
        if (spans) {
            const Span& span = spans[r - y];
            from = std::max(from, x + span.from);
            to = std::min(to, x + span.to);
            if (to <= from) continue;
        }
        row(target.pixels + static_cast<long>(r) * target.pitch + from, r - y, from - x, to - from);
    }
}

}  // namespace

void Picture(const Target& target, const Area& clip, const uint32_t* src, int w, int h, int srcPitch, int x,
             int y, const Span* spans) {
    EachClippedRow(target, clip, w, h, x, y, spans, [&](uint32_t* dst, int sy, int sx, int n) {
        Row(dst, src + static_cast<long>(sy) * srcPitch + sx, n);
    });
}

namespace {

void TintedRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    const uint32_t mr = (tint >> 16) & 0xffu, mg = (tint >> 8) & 0xffu, mb = tint & 0xffu, ma = tint >> 24;
    for (int i = 0; i < count; ++i) {
        const uint32_t s = src[i];
        const uint32_t a = (s >> 24) * ma / 255;
        if (a == 0) continue;  // leaves the target as it is
        uint32_t r = ((s >> 16) & 0xffu) * mr / 255, g = ((s >> 8) & 0xffu) * mg / 255,
                 b = (s & 0xffu) * mb / 255;
        if (a < 255) {
            r = r * a / 255;
            g = g * a / 255;
            b = b * a / 255;
        }
        const uint32_t d = dst[i], na = 255 - a;
        dst[i] = (a + (d >> 24) * na / 255) << 24 | (r + ((d >> 16) & 0xffu) * na / 255) << 16 |
                 (g + ((d >> 8) & 0xffu) * na / 255) << 8 | (b + (d & 0xffu) * na / 255);
    }
}

}  // namespace

void TintedPicture(const Target& target, const Area& clip, const uint32_t* src, int w, int h, int srcPitch,
                   int x, int y, uint32_t tint, const Span* spans) {
    if (tint == 0xffffffffu) return Picture(target, clip, src, w, h, srcPitch, x, y, spans);
    if ((tint >> 24) == 0) return;
    EachClippedRow(target, clip, w, h, x, y, spans, [&](uint32_t* dst, int sy, int sx, int n) {
        TintedRow(dst, src + static_cast<long>(sy) * srcPitch + sx, n, tint);
    });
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

namespace {

// Corners in fixed point: the software renderer's one bit below the pixel.
constexpr int kFixedBits = 1;
constexpr float kFar = 1 << 20;

struct FixedPoint {
    int64_t x, y;
};

int64_t Cross(FixedPoint a, FixedPoint b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Whether the edge from a to b is a top or a left one, whose pixels the triangle owns.
bool TopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The colour over `count` pixels as the blended copy of pixels of that colour gives it.
void SolidRow(uint32_t* dst, int count, uint32_t colour) {
    const uint32_t a = colour >> 24;
    if (a == 255) {
        std::fill_n(dst, count, colour);
        return;
    }
    if (a == 0) return;
    uint32_t row[64];
    std::fill_n(row, std::min(count, 64), colour);
    for (int i = 0; i < count; i += 64) Row(dst + i, row, std::min(64, count - i));
}

void Triangle(const Target& target, const Area& clip, const Corner& c0, const Corner& c1, const Corner& c2) {
    // Cut to whole pixels as the renderer does (towards zero), then to its fixed point.
    // Corners far off the target (or not numbers) are held within a range where the sums cannot
    // overflow; their triangles are cut by the target's edges all the same.
    auto cut = [](float v) {
        return static_cast<int64_t>(static_cast<int>(v == v ? std::clamp(v, -kFar, kFar) : 0.0f))
               << kFixedBits;
    };
    auto fixed = [&](const Corner& c) { return FixedPoint{cut(c.x), cut(c.y)}; };
    const FixedPoint d0 = fixed(c0), d1 = fixed(c1), d2 = fixed(c2);
    int64_t area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const int64_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int64_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    const int64_t boxX = minX >> kFixedBits, boxY = minY >> kFixedBits;
    const int64_t x0 = std::max<int64_t>({boxX, 0, clip.x}), y0 = std::max<int64_t>({boxY, 0, clip.y});
    const int64_t x1 = std::min<int64_t>(
        {boxX + ((maxX - minX) >> kFixedBits), target.width, static_cast<int64_t>(clip.x) + clip.w});
    const int64_t y1 = std::min<int64_t>(
        {boxY + ((maxY - minY) >> kFixedBits), target.height, static_cast<int64_t>(clip.y) + clip.h});
    if (x1 <= x0 || y1 <= y0) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    // Each edge function's step along a row and down a column, and its value at the first pixel's centre.
    const int64_t stepX[3] = {sign * ((d1.y - d2.y) << kFixedBits), sign * ((d2.y - d0.y) << kFixedBits),
                              sign * ((d0.y - d1.y) << kFixedBits)};
    const int64_t stepY[3] = {sign * ((d2.x - d1.x) << kFixedBits), sign * ((d0.x - d2.x) << kFixedBits),
                              sign * ((d1.x - d0.x) << kFixedBits)};
    const int64_t px = (x0 << kFixedBits) + (1 << kFixedBits) / 2,
                  py = (y0 << kFixedBits) + (1 << kFixedBits) / 2;
    int64_t rowStart[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py),
                           sign * Cross(d0, d1, px, py)};
    area *= sign;
    const int64_t bias[3] = {TopLeft(d1, d2, clockwise) ? 0 : -1, TopLeft(d2, d0, clockwise) ? 0 : -1,
                             TopLeft(d0, d1, clockwise) ? 0 : -1};
    const bool uniform = c0.colour == c1.colour && c1.colour == c2.colour;
    const int64_t width = x1 - x0;
    for (int64_t y = y0; y < y1; ++y) {
        // The pixels of the row where every edge function (with its bias) is at least 0.
        int64_t from = 0, to = width;
        for (int e = 0; e < 3; ++e) {
            const int64_t at = rowStart[e] + bias[e];
            if (stepX[e] > 0) {
                from = std::max(from, -FloorDiv(at, stepX[e]));  // the least n with at + n * step >= 0
            } else if (stepX[e] < 0) {
                to = std::min(to, FloorDiv(at, -stepX[e]) + 1);
            } else if (at < 0) {
                to = 0;
            }
        }
        if (from < to) {
            uint32_t* row = target.pixels + y * target.pitch + x0;
            if (uniform) {
                SolidRow(row + from, static_cast<int>(to - from), c0.colour);
            } else {
                for (int64_t n = from; n < to; ++n) {
                    const int64_t w0 = rowStart[0] + n * stepX[0], w1 = rowStart[1] + n * stepX[1],
                                  w2 = rowStart[2] + n * stepX[2];
                    auto channel = [&](int shift) {
                        return static_cast<uint32_t>((w0 * ((c0.colour >> shift) & 0xffu) +
                                                      w1 * ((c1.colour >> shift) & 0xffu) +
                                                      w2 * ((c2.colour >> shift) & 0xffu)) /
                                                     area);
                    };
                    const uint32_t colour =
                        channel(24) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
                    row[n] = Pixel(row[n], colour);
                }
            }
        }
        for (int e = 0; e < 3; ++e) rowStart[e] += stepY[e];
    }
}

// The renderer's filled rect from float edges: its corner and its size each cut towards zero, at least a
// pixel, blended as its fill blends.
void FillRect(const Target& target, const Area& clip, float x0, float y0, float x1, float y1,
              uint32_t colour) {
    const int x = static_cast<int>(std::clamp(x0, -kFar, kFar)),
              y = static_cast<int>(std::clamp(y0, -kFar, kFar));
    const int w = std::max(static_cast<int>(std::min(x1 - x0, kFar)), 1);
    const int h = std::max(static_cast<int>(std::min(y1 - y0, kFar)), 1);
    Fill(target, clip, x, y, x + w, y + h, colour);
}

enum class Pair { Triangles, Rect, Unsure };

// Whether triangle q after triangle p is filled as an upright rect of one colour by the renderer, and
// that rect: the two share two corners, q has a right angle between upright sides, p's other corner is
// the rect's fourth, and the corners of q opposite its right angle run down and right (or up and
// left). When q has such a right angle but p's other corner lies elsewhere, the renderer may fill a rect
// all the same: unsure.
Pair UprightRect(const Corner* v, const int* p, const int* q, float& x0, float& y0, float& x1, float& y1) {
    int count = 0, ownP = -1;
    for (int j = 0; j < 3; ++j) {
        if (p[j] == q[0] || p[j] == q[1] || p[j] == q[2]) {
            ++count;
        } else {
            ownP = p[j];
        }
    }
    if (count != 2 || ownP < 0) return Pair::Triangles;
    const Corner& c2 = v[ownP];
    for (int j = 0; j < 3; ++j)
        if (v[q[j]].colour != c2.colour) return Pair::Triangles;
    // Two of the four corners at one place: the renderer's search reads such a pair its own way.
    const Corner* four[4] = {&c2, &v[q[0]], &v[q[1]], &v[q[2]]};
    for (int j = 0; j < 4; ++j)
        for (int k = j + 1; k < 4; ++k)
            if (four[j]->x == four[k]->x && four[j]->y == four[k]->y) return Pair::Unsure;
    for (int r = 0; r < 3; ++r) {
        const Corner &right = v[q[r]], &a = v[q[(r + 1) % 3]], &b = v[q[(r + 2) % 3]];
        const bool corner = (right.x == a.x && right.y == b.y) || (right.x == b.x && right.y == a.y);
        if (!corner) continue;
        x0 = std::min(a.x, b.x);
        x1 = std::max(a.x, b.x);
        y0 = std::min(a.y, b.y);
        y1 = std::max(a.y, b.y);
        auto at = [&](const Corner& k) { return c2.x == k.x && c2.y == k.y; };
        const bool fourth =
            (c2.x == x0 || c2.x == x1) && (c2.y == y0 || c2.y == y1) && !at(right) && !at(a) && !at(b);
        if (!fourth) return Pair::Unsure;
        const bool downRight = (a.x < b.x && a.y < b.y) || (a.x > b.x && a.y > b.y);
        return downRight ? Pair::Rect : Pair::Triangles;
    }
    return Pair::Triangles;
}

}  // namespace

bool Geometry(const Target& target, const Area& clip, const Corner* corners, int cornerCount,
              const int* indices, int count) {
    // What the renderer would refuse, and triangles that repeat a corner: none drawn here.
    if (count % 3 != 0) return false;
    for (int i = 0; i < count; ++i)
        if (indices[i] < 0 || indices[i] >= cornerCount) return false;
    for (int i = 0; i < count; i += 3)
        if (indices[i] == indices[i + 1] || indices[i + 1] == indices[i + 2] || indices[i] == indices[i + 2])
            return false;
    // A triangle waits for the next, with which it may make a rect; first without drawing, to find
    // whether any pair is one the renderer may read its own way.
    for (int pass = 0; pass < 2; ++pass) {
        const int* waiting = nullptr;
        for (int i = 0; i < count; i += 3) {
            const int* t = indices + i;
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            const Pair pair = waiting ? UprightRect(corners, waiting, t, x0, y0, x1, y1) : Pair::Triangles;
            if (pair == Pair::Unsure) return false;
            if (pair == Pair::Rect) {
                if (pass == 1) FillRect(target, clip, x0, y0, x1, y1, corners[t[0]].colour);
                waiting = nullptr;
                continue;
            }
            if (waiting && pass == 1)
                Triangle(target, clip, corners[waiting[0]], corners[waiting[1]], corners[waiting[2]]);
            waiting = t;
        }
        if (waiting && pass == 1)
            Triangle(target, clip, corners[waiting[0]], corners[waiting[1]], corners[waiting[2]]);
    }
    return true;
}

}  // namespace engine::blend
