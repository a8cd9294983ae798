#pragma once
// Alpha blending of 32-bit pixels (alpha in the top byte, then red, green and blue) over a target, with
// the very results of SDL's blended copy between two such surfaces (SDL_BLENDMODE_BLEND, ARGB8888 to
// ARGB8888): a clear pixel leaves the target as it is, an opaque one replaces it, and any other mixes
// each colour channel as (s * a >> 8) + (d * (255 - a) >> 8) and the target's alpha as
// (255 * a >> 8) + (d * (255 - a) >> 8). The software renderer's pictures are drawn with it straight
// into its surface, four or eight pixels at a time, rather than through SDL's copy, a pixel at a time.
// Internal to the renderer.
#include <cstdint>

namespace engine::blend {

// Pixels of 32 bits in rows `pitch` pixels apart, from the top left.
struct Target {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;
};

// A rectangle of pixels (x right, y down from the top left).
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// The part of a picture's row that is not clear: pixels from `from` up to `to` (none when equal).
struct Span {
    int from = 0, to = 0;
};

uint32_t Pixel(uint32_t dst, uint32_t src);
void Row(uint32_t* dst, const uint32_t* src, int count);

// Blends the w by h picture (rows `srcPitch` pixels apart) with its top left at (x, y) of the target,
// drawing only what falls inside both `clip` and the target; with spans (one a row, from Spans), only the
// part of each row they give, the rest of it being clear.
void Picture(const Target& target, const Area& clip, const uint32_t* src, int w, int h, int srcPitch, int x,
             int y, const Span* spans = nullptr);
// As Picture, with the picture's colours and alpha first scaled by a tint (alpha in the top byte), the
// very results of SDL's blended copy of a texture under a colour and alpha mod: each channel scaled as
// s * m / 255, the colour by the scaled alpha likewise, then over the target as s + d * (255 - a) / 255
// (alpha the same way), each quotient rounded down. An opaque white tint is Picture's plain copy.
void TintedPicture(const Target& target, const Area& clip, const uint32_t* src, int w, int h, int srcPitch,
                   int x, int y, uint32_t tint, const Span* spans = nullptr);
// Each row's span of pixels that are not clear, into spans[0..h).
void Spans(const uint32_t* src, int w, int h, int srcPitch, Span* spans);

// One colour (alpha in the top byte) over `count` pixels, with the very results of SDL's blended filled
// rect on an ARGB8888 surface: each colour channel becomes c * a / 255 + d * (255 - a) / 255 and the
// alpha a + d * (255 - a) / 255, each quotient rounded down; so a clear colour leaves the pixels as they
// are and an opaque one replaces them.
void FillRow(uint32_t* dst, int count, uint32_t colour);
// The colour over the pixels from (x0, y0) up to (x1, y1), y down, that fall inside both `clip` and the
// target (what the software renderer's filled rect does under its clip rect).
void Fill(const Target& target, const Area& clip, int x0, int y0, int x1, int y1, uint32_t colour);

// A corner of a mesh's triangle: where it is (x right, y down, in pixels) and its colour.
struct Corner {
    float x = 0, y = 0;
    uint32_t colour = 0;
};

// The mesh's triangles (three indices into `corners` each, `count` indices in all) under `clip`, with
// the very pixels SDL's software renderer gives for the same geometry without a texture: corners cut to
// whole pixels, the pixels whose centres fall inside (shared edges by the top-left rule), colours
// interpolated and blended as its blended copy blends, and two triangles that make an upright rect of
// one colour filled as its filled rect. Opaque colours are written as they are, so the same pixels come
// of the renderer's drawing without blending.
// Meshes it cannot draw as the renderer would (see the definition) are left to the renderer: false.
bool Geometry(const Target& target, const Area& clip, const Corner* corners, int cornerCount,
              const int* indices, int count);

}  // namespace engine::blend
