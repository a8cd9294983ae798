#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/DrawCollector.h"
#include "engine/render/Fonts.h"
#include "engine/render/PanelGeometry.h"
#include "engine/render/PictureBook.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Rasterizer.h"
#include "support/TestWorld.h"

namespace blend = engine::blend;

namespace {

// SDL's own functions, looked up in the library the engine opens too (the same one, loaded once), so the
// blender is held to what SDL's blended copy gives for the same pixels.
struct Sdl {
    struct Surface {  // the leading fields of SDL_Surface
        uint32_t flags;
        void* format;
        int w, h, pitch;
        void* pixels;
    };
    struct Rect {
        int x, y, w, h;
    };
    struct Vertex {  // SDL_Vertex
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    template <class F>
    F Get(const char* name) const {
        return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
    }
    Surface* (*createFrom)(void*, int, int, int, int, uint32_t) =
        Get<Surface* (*)(void*, int, int, int, int, uint32_t)>("SDL_CreateRGBSurfaceWithFormatFrom");
    Surface* (*create)(uint32_t, int, int, int, uint32_t) =
        Get<Surface* (*)(uint32_t, int, int, int, uint32_t)>("SDL_CreateRGBSurfaceWithFormat");
    void (*freeSurface)(Surface*) = Get<void (*)(Surface*)>("SDL_FreeSurface");
    int (*setBlend)(Surface*, int) = Get<int (*)(Surface*, int)>("SDL_SetSurfaceBlendMode");
    int (*blit)(Surface*, const Rect*, Surface*,
                Rect*) = Get<int (*)(Surface*, const Rect*, Surface*, Rect*)>("SDL_UpperBlit");
    void* (*softwareRenderer)(Surface*) = Get<void* (*)(Surface*)>("SDL_CreateSoftwareRenderer");
    void (*destroyRenderer)(void*) = Get<void (*)(void*)>("SDL_DestroyRenderer");
    int (*flush)(void*) = Get<int (*)(void*)>("SDL_RenderFlush");
    int (*drawColor)(void*, uint8_t, uint8_t, uint8_t, uint8_t) =
        Get<int (*)(void*, uint8_t, uint8_t, uint8_t, uint8_t)>("SDL_SetRenderDrawColor");
    int (*drawBlend)(void*, int) = Get<int (*)(void*, int)>("SDL_SetRenderDrawBlendMode");
    int (*fillRect)(void*, const Rect*) = Get<int (*)(void*, const Rect*)>("SDL_RenderFillRect");
    int (*setClip)(void*, const Rect*) = Get<int (*)(void*, const Rect*)>("SDL_RenderSetClipRect");
    int (*geometry)(void*, void*, const Vertex*, int, const int*, int) =
        Get<int (*)(void*, void*, const Vertex*, int, const int*, int)>("SDL_RenderGeometry");
    int (*colorMod)(Surface*, uint8_t, uint8_t,
                    uint8_t) = Get<int (*)(Surface*, uint8_t, uint8_t, uint8_t)>("SDL_SetSurfaceColorMod");
    int (*alphaMod)(Surface*, uint8_t) = Get<int (*)(Surface*, uint8_t)>("SDL_SetSurfaceAlphaMod");
    bool ok() const {
        return createFrom && create && freeSurface && setBlend && blit && softwareRenderer &&
               destroyRenderer && flush && drawColor && drawBlend && fillRect && setClip && geometry &&
               colorMod && alphaMod;
    }
    static constexpr uint32_t kArgb8888 = 0x16362004;  // SDL_PIXELFORMAT_ARGB8888
    static constexpr int kBlend = 1;                   // SDL_BLENDMODE_BLEND

    // SDL's blended copy of the w by h source over the destination, both tightly packed.
    void Blit(std::vector<uint32_t>& src, std::vector<uint32_t>& dst, int w, int h) const {
        Surface* s = createFrom(src.data(), w, h, 32, w * 4, kArgb8888);
        Surface* d = createFrom(dst.data(), w, h, 32, w * 4, kArgb8888);
        ASSERT_TRUE(s && d);
        setBlend(s, kBlend);
        blit(s, nullptr, d, nullptr);
        freeSurface(s);
        freeSurface(d);
    }
};

const Sdl& TheSdl() {
    static const Sdl sdl;
    return sdl;
}

// A spread of pixels with every alpha, channels varying apart from each other and from the target's.
uint32_t Source(int i) {
    const uint32_t a = static_cast<uint32_t>(i * 37) & 0xff;
    const uint32_t r = static_cast<uint32_t>(i * 11 + 3) & 0xff, g = static_cast<uint32_t>(255 - i) & 0xff;
    const uint32_t b = static_cast<uint32_t>(i * i) & 0xff;
    return a << 24 | r << 16 | g << 8 | b;
}
uint32_t Backdrop(int i) {
    const uint32_t a = (i % 3 == 0) ? 255 : static_cast<uint32_t>(i * 53) & 0xff;
    return a << 24 | (static_cast<uint32_t>(i * 29) & 0xff) << 16 |
           (static_cast<uint32_t>(i * 7 + 90) & 0xff) << 8 | (static_cast<uint32_t>(200 - i) & 0xff);
}

// Every pixel of the w x h surface drawn straight alike to the one SDL drew; the first few that are not
// are reported.
void ExpectSamePixels(const Sdl::Surface* direct, const Sdl::Surface* copied, int w, int h) {
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(direct->pixels) +
                                                          y * direct->pitch);
        const auto* b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(copied->pixels) +
                                                          y * copied->pitch);
        for (int x = 0; x < w; ++x)
            if (a[x] != b[x] && ++wrong <= 3)
                ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << a[x] << " against SDL's "
                              << b[x];
    }
    EXPECT_EQ(wrong, 0);
}

// Draws `steps` frames, made by `frameAt` from the step's number, with a rasterizer writing straight into
// a software renderer's surface and with one going through SDL's textures and geometry, and expects the
// very same pixels after each.
void ExpectSameFramesBothWays(TestWorld& w, int width, int height, int steps,
                              const std::function<engine::DrawFrame(int)>& frameAt) {
    const Sdl& sdl = TheSdl();
    engine::Fonts& fonts = w.engine().Module<engine::Fonts>();
    engine::PictureBook& book = w.engine().Module<engine::PictureBook>();
    Sdl::Surface* direct = sdl.create(0, width, height, 32, Sdl::kArgb8888);
    Sdl::Surface* copied = sdl.create(0, width, height, 32, Sdl::kArgb8888);
    ASSERT_TRUE(direct && copied);
    void* directRenderer = sdl.softwareRenderer(direct);
    void* copiedRenderer = sdl.softwareRenderer(copied);
    ASSERT_TRUE(directRenderer && copiedRenderer);
    {
        engine::Rasterizer straight(static_cast<SDL_Renderer*>(directRenderer), fonts, &book,
                                    reinterpret_cast<SDL_Surface*>(direct));
        engine::Rasterizer throughSdl(static_cast<SDL_Renderer*>(copiedRenderer), fonts, &book);
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE("frame " + std::to_string(step));
            straight.Draw(frameAt(step));
            throughSdl.Draw(frameAt(step));
            sdl.flush(directRenderer);
            sdl.flush(copiedRenderer);
            ExpectSamePixels(direct, copied, width, height);
        }
    }
    sdl.destroyRenderer(directRenderer);
    sdl.destroyRenderer(copiedRenderer);
    sdl.freeSurface(direct);
    sdl.freeSurface(copied);
}

TEST(PixelBlend, KnownPixels) {
    struct Case {
        uint32_t dst, src, want;
        const char* what;
    };
    const Case cases[] = {
        {0xff102030, 0x00ffffff, 0xff102030, "a clear pixel leaves the target"},
        {0xff102030, 0xff405060, 0xff405060, "an opaque one replaces it"},
        {0x00000000, 0xff405060, 0xff405060, "even over nothing"},
        // (200 * 128 >> 8) + (10 * 127 >> 8) = 104; alpha (255 * 128 >> 8) + (255 * 127 >> 8) = 253.
        {0xff0a0a0a, 0x80c8c8c8, 0xfd686868, "half over opaque: each side floored"},
        {0xff000000, 0x01ffffff, 0xfd000000, "a trace of white over black: no colour, alpha drops by two"},
        {0xffffffff, 0xfe000000, 0xfd000000, "nearly opaque black over white"},
        {0x00000000, 0x80ffffff, 0x7f7f7f7f, "half white over nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(blend::Pixel(c.dst, c.src), c.want);
        uint32_t row[5] = {c.dst, c.dst, c.dst, c.dst, c.dst};
        const uint32_t src[5] = {c.src, c.src, c.src, c.src, c.src};
        blend::Row(row, src, 5);  // four at once and one alone
        for (uint32_t p : row) EXPECT_EQ(p, c.want);
    }
}

// Every alpha, over targets of every kind, in rows of every length up to a few blocks of eight and four
// (the blocks and the pixels left over): the same pixels as SDL's blended copy.
TEST(PixelBlend, RowsMatchSdlsBlendedCopy) {
    const Sdl& sdl = TheSdl();
    if (!sdl.ok()) GTEST_SKIP() << "SDL cannot be opened";
    for (int length = 1; length <= 21; ++length) {
        const int rows = 4096 / length + 1;
        std::vector<uint32_t> src(static_cast<size_t>(length * rows)), mine(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            src[i] = Source(static_cast<int>(i));
            mine[i] = Backdrop(static_cast<int>(i));
        }
        // Runs of clear and of opaque pixels take the blocks' shortcuts.
        for (size_t i = 0; i < src.size(); ++i)
            if (i / 64 % 4 == 1)
                src[i] &= 0x00ffffff;
            else if (i / 64 % 4 == 2)
                src[i] |= 0xff000000;
        std::vector<uint32_t> theirs = mine;
        sdl.Blit(src, theirs, length, rows);
        for (int y = 0; y < rows; ++y) blend::Row(mine.data() + y * length, src.data() + y * length, length);
        int wrong = 0;
        for (size_t i = 0; i < src.size(); ++i)
            if (mine[i] != theirs[i] && ++wrong <= 3)
                ADD_FAILURE() << "rows of " << length << ", pixel " << i << ": " << std::hex << src[i]
                              << " over " << Backdrop(static_cast<int>(i)) << " gives " << mine[i] << ", SDL "
                              << theirs[i];
        EXPECT_EQ(wrong, 0) << "rows of " << length;
    }
}

// Every alpha of colours of every kind, over rows of targets of every kind and of every length up to a
// few blocks of four (the blocks and the pixels left over): the same pixels as SDL's blended filled rect.
TEST(PixelBlend, FilledRowsMatchSdlsBlendedFill) {
    const Sdl& sdl = TheSdl();
    if (!sdl.ok()) GTEST_SKIP() << "SDL cannot be opened";
    constexpr int kW = 11;  // two blocks of four and three left over
    constexpr int kRows = 256 * 8;
    std::vector<uint32_t> theirs(kW * kRows), mine(theirs.size());
    for (size_t i = 0; i < theirs.size(); ++i) theirs[i] = mine[i] = Backdrop(static_cast<int>(i));
    Sdl::Surface* surface = sdl.createFrom(theirs.data(), kW, kRows, 32, kW * 4, Sdl::kArgb8888);
    ASSERT_TRUE(surface);
    void* renderer = sdl.softwareRenderer(surface);
    ASSERT_TRUE(renderer);
    sdl.drawBlend(renderer, Sdl::kBlend);
    for (int y = 0; y < kRows; ++y) {
        // Each alpha eight times, in colours unlike each other; rows of every length from the left.
        const uint32_t a = static_cast<uint32_t>(y / 8), colour = Source(y * 13 + 5) & 0x00ffffff;
        const int length = 1 + y % kW;
        sdl.drawColor(renderer, static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                      static_cast<uint8_t>(colour), static_cast<uint8_t>(a));
        const Sdl::Rect rect{0, y, length, 1};
        sdl.fillRect(renderer, &rect);
        blend::FillRow(mine.data() + y * kW, length, a << 24 | colour);
    }
    sdl.flush(renderer);
    sdl.destroyRenderer(renderer);
    sdl.freeSurface(surface);
    int wrong = 0;
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i] != theirs[i] && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << i % kW << " of row " << i / kW << ": " << std::hex << mine[i]
                          << ", SDL " << theirs[i] << " over " << Backdrop(static_cast<int>(i));
    EXPECT_EQ(wrong, 0);
}

// Filled rects placed across each edge of the target and of the clip, wholly outside, and empty: inside
// all three, each pixel filled as a row of one is; elsewhere, and in the rows' gap, the target untouched.
TEST(PixelBlend, FillsAreClippedAtEveryEdge) {
    constexpr int kW = 23, kH = 17, kPitch = kW + 3;
    struct Case {
        int x0, y0, x1, y1;
        blend::Area clip;
        uint32_t colour;
        const char* what;
    };
    const blend::Area all{0, 0, 1 << 30, 1 << 30};
    const blend::Area box{4, 3, 12, 9};
    const uint32_t half = 0x80c02040, opaque = 0xff3060a0;
    const Case cases[] = {
        {3, 2, 15, 9, all, half, "inside"},
        {-6, 4, 5, 8, all, half, "over the left edge"},
        {18, 4, 40, 8, all, opaque, "over the right edge"},
        {2, -5, 9, 3, all, half, "over the top"},
        {2, 15, 9, 30, all, opaque, "over the bottom"},
        {-100, -100, 100, 100, all, half, "over the whole target"},
        {-9, -9, 1, 1, all, half, "one pixel in at the top left"},
        {kW - 1, kH - 1, kW + 4, kH + 4, all, opaque, "one pixel in at the bottom right"},
        {-8, 2, 0, 9, all, half, "just outside on the left"},
        {kW, 2, kW + 5, 9, all, half, "just outside on the right"},
        {2, kH, 9, kH + 2, all, half, "just below"},
        {6, 5, 6, 9, all, opaque, "no width"},
        {6, 9, 10, 5, all, opaque, "upside down"},
        {1, 1, 8, 6, box, half, "over the clip's top left"},
        {12, 9, 22, 16, box, opaque, "over the clip's bottom right"},
        {-3, -2, 30, 30, box, half, "over the whole clip"},
        {16, 3, 20, 9, box, half, "just right of the clip"},
        {5, 4, 12, 9, blend::Area{6, 5, 0, 3}, half, "an empty clip"},
        {0, 0, 30, 30, blend::Area{-5, -5, 100, 100}, opaque, "a clip larger than the target"},
        {3, 2, 15, 9, all, 0x00ffffff, "a clear colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> pitched(kPitch * kH, 0xdeadbeef);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pitched[static_cast<size_t>(y * kPitch + x)] = Backdrop(y * kW + x);
        blend::Fill(blend::Target{pitched.data(), kW, kH, kPitch}, c.clip, c.x0, c.y0, c.x1, c.y1, c.colour);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const bool inRect = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                const bool inClip =
                    x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                uint32_t want = Backdrop(y * kW + x);
                if (inRect && inClip) blend::FillRow(&want, 1, c.colour);
                ASSERT_EQ(pitched[static_cast<size_t>(y * kPitch + x)], want) << "at " << x << ", " << y;
            }
            for (int x = kW; x < kPitch; ++x)
                ASSERT_EQ(pitched[static_cast<size_t>(y * kPitch + x)], 0xdeadbeefu);
        }
    }
}

// A picture placed across each edge of the target and of the clip, and wholly outside: inside both, each
// pixel blended with its own source pixel; outside, the target untouched.
TEST(PixelBlend, PicturesAreClippedAtEveryEdge) {
    constexpr int kW = 23, kH = 17;
    constexpr int kPw = 9, kPh = 7;
    std::vector<uint32_t> picture(kPw * kPh);
    for (int i = 0; i < kPw * kPh; ++i) picture[static_cast<size_t>(i)] = Source(i * 5 + 1) | 0x10000000;
    struct Case {
        int x, y;
        blend::Area clip;
        const char* what;
    };
    const blend::Area all{0, 0, 1 << 30, 1 << 30};
    const blend::Area box{4, 3, 12, 9};
    const Case cases[] = {
        {7, 5, all, "inside"},
        {-4, 5, all, "over the left edge"},
        {kW - 5, 5, all, "over the right edge"},
        {7, -3, all, "over the top"},
        {7, kH - 2, all, "over the bottom"},
        {-8, -6, all, "one pixel in at the top left"},
        {kW - 1, kH - 1, all, "one pixel in at the bottom right"},
        {-kPw, 2, all, "just outside on the left"},
        {kW, 2, all, "just outside on the right"},
        {2, kH, all, "just below"},
        {1, 1, box, "over the clip's top left"},
        {11, 8, box, "over the clip's bottom right"},
        {-3, -2, box, "over the target's and clip's corner"},
        {16, 3, box, "just right of the clip"},
        {5, 4, blend::Area{6, 5, 0, 3}, "an empty clip"},
        {0, 0, blend::Area{-5, -5, 100, 100}, "a clip larger than the target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> target(kW * kH);
        for (int i = 0; i < kW * kH; ++i) target[static_cast<size_t>(i)] = Backdrop(i);
        // Rows farther apart than the width, as a surface's pitch may be: the gap is never written.
        constexpr int kPitch = kW + 3;
        std::vector<uint32_t> pitched(kPitch * kH, 0xdeadbeef);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                pitched[static_cast<size_t>(y * kPitch + x)] = target[static_cast<size_t>(y * kW + x)];
        blend::Picture(blend::Target{pitched.data(), kW, kH, kPitch}, c.clip, picture.data(), kPw, kPh, kPw,
                       c.x, c.y);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const bool inPicture = x >= c.x && x < c.x + kPw && y >= c.y && y < c.y + kPh;
                const bool inClip =
                    x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                const uint32_t before = target[static_cast<size_t>(y * kW + x)];
                const uint32_t want =
                    inPicture && inClip
                        ? blend::Pixel(before, picture[static_cast<size_t>((y - c.y) * kPw + (x - c.x))])
                        : before;
                ASSERT_EQ(pitched[static_cast<size_t>(y * kPitch + x)], want) << "at " << x << ", " << y;
            }
            for (int x = kW; x < kPitch; ++x)
                ASSERT_EQ(pitched[static_cast<size_t>(y * kPitch + x)], 0xdeadbeefu);
        }
    }
}

// The rasterizer drawing straight into a software renderer's surface and the same one going through
// SDL's textures give the very same frames: pictures upright, turned, mirrored, rimmed, half clear, across
// the edges, under a clip rect, over shapes and under text and shapes; the lane's still layer made and then
// put back where the last frame's pictures, shapes and text went while they move over it.
TEST(PixelBlend, DrawingStraightIntoTheSurfaceLooksAsSdlsCopies) {
    const Sdl& sdl = TheSdl();
    if (!sdl.ok()) GTEST_SKIP() << "SDL cannot be opened";
    TestWorld w;
    constexpr int kW = 320, kH = 200;
    auto frameAt = [&](int step) {
        engine::DrawFrame f;
        f.width = kW;
        f.height = kH;
        f.background = engine::Color{0.2f, 0.3f, 0.4f, 1};
        auto add = [&](engine::DrawItem item, bool clipped = false) {
            engine::PreparedItem p;
            p.item = std::move(item);
            p.clipped = clipped;
            p.clip = engine::Rect{40, 30, 150, 90};
            f.items.push_back(std::move(p));
        };
        // The still part: bands of ground and props, enough of them to be kept as a layer.
        for (int k = 0; k < 30; ++k) {
            engine::DrawItem band;
            band.kind = k % 3 == 2 ? engine::DrawItem::Kind::Picture : engine::DrawItem::Kind::FilledRect;
            band.a = {static_cast<float>(k * 11 % kW) - 20, static_cast<float>(k * 7 % kH) - 10};
            band.b = {60, 24};
            band.color = engine::Color{0.1f * static_cast<float>(k % 10), 0.5f, 0.3f, k % 4 ? 1.0f : 0.6f};
            band.text = "Bullet/SlimeBall";
            add(band);
        }
        // The moving part.
        for (int k = 0; k < 24; ++k) {
            engine::DrawItem pic;
            pic.kind = engine::DrawItem::Kind::Picture;
            pic.text = k % 2 ? "Bullet/Arrow" : "Bullet/SlimeBall";
            pic.a = {static_cast<float>((k * 47 + step * 13) % (kW + 80)) - 50,
                     static_cast<float>((k * 31 + step * 5) % (kH + 60)) - 40};
            pic.b = {static_cast<float>(20 + k * 3), static_cast<float>(20 + k * 3)};
            pic.color = engine::Color{1, 0.8f, 0.6f, k % 5 == 0 ? 0.5f : 1.0f};
            pic.rotationDeg = static_cast<float>(k * 40);
            pic.flipX = k % 3 == 0;
            if (k % 4 == 1) pic.outline = engine::Color{0, 0, 0, 0.8f};
            if (k % 6 == 5) pic.pictureFlags = engine::DrawItem::Flat;
            add(pic, k % 7 == 3);
            if (k % 5 == 2) {
                engine::DrawItem over;
                over.kind = engine::DrawItem::Kind::FilledCircle;
                over.a = pic.a + pic.b / 2;
                over.b = {8, 0};
                over.color = engine::Color{1, 0, 0, 0.5f};
                add(over);
            }
        }
        // Shapes moving over the layer too, each kind SDL draws its own way.
        const float at = static_cast<float>(step * 23);
        engine::DrawItem turned;
        turned.kind = engine::DrawItem::Kind::FilledRect;
        turned.a = {20 + at, 140};
        turned.b = {40, 12};
        turned.rotationDeg = 30;
        turned.color = engine::Color{0.9f, 0.9f, 0.1f, 0.7f};
        add(turned);
        // Upright fills, see-through and opaque, over every edge and the clip's, and discs and
        // ellipses cut by them: drawn straight into the surface too.
        for (int k = 0; k < 8; ++k) {
            engine::DrawItem fill;
            fill.kind = k % 2 ? engine::DrawItem::Kind::FilledCircle : engine::DrawItem::Kind::FilledRect;
            fill.a = {static_cast<float>((k * 71 + step * 29) % (kW + 60)) - 30.4f,
                      static_cast<float>((k * 43 + step * 17) % (kH + 40)) - 20.6f};
            fill.b = k % 2 ? engine::Vector2{9.5f + static_cast<float>(k), k % 4 == 1 ? 0 : 4.3f}
                           : engine::Vector2{35.3f, 7.7f + static_cast<float>(k)};
            fill.color = engine::Color{0.2f * static_cast<float>(k % 5), 0.9f, 0.4f, k % 3 ? 0.45f : 1.0f};
            add(fill, k % 4 == 2);
        }
        engine::DrawItem ring = turned;
        ring.kind = engine::DrawItem::Kind::Circle;
        ring.a = {250 - at, 60};
        ring.b = {18, 0};
        ring.thickness = 3;
        add(ring);
        engine::DrawItem thin = turned;
        thin.kind = engine::DrawItem::Kind::Line;
        thin.a = {10 + at, 20};
        thin.b = {90 + at, 70};
        thin.thickness = 1;
        add(thin);
        engine::DrawItem thick = thin;
        thick.a = {200 - at, 180};
        thick.b = {260 - at, 120};
        thick.thickness = 5;
        add(thick);
        engine::DrawItem panel;
        panel.kind = engine::DrawItem::Kind::Panel;
        panel.a = {at * 2, 10};
        panel.b = {70, 30};
        panel.radius = 6;
        panel.color = engine::Color{0.1f, 0.1f, 0.3f, 0.8f};
        panel.color2 = engine::Color{0.3f, 0.3f, 0.6f, 0.8f};
        panel.outlineWidth = 2;
        panel.outlineColor = engine::Color::White();
        add(panel);
        engine::DrawItem text;
        text.kind = engine::DrawItem::Kind::Text;
        text.text = "Lane 3";
        text.a = {100, 100};
        text.color = engine::Color::White();
        add(text);
        return f;
    };
    ExpectSameFramesBothWays(w, kW, kH, 4, frameAt);
}

// SDL's software renderer drawing a mesh without a texture over the pixels (tightly packed), blended,
// under the clip when one is given.
void SdlMesh(std::vector<uint32_t>& pixels, int w, int h, const std::vector<blend::Corner>& corners,
             const std::vector<int>& indices, const blend::Area* clip) {
    const Sdl& sdl = TheSdl();
    Sdl::Surface* surface = sdl.createFrom(pixels.data(), w, h, 32, w * 4, Sdl::kArgb8888);
    ASSERT_TRUE(surface);
    void* renderer = sdl.softwareRenderer(surface);
    ASSERT_TRUE(renderer);
    sdl.drawBlend(renderer, Sdl::kBlend);
    const Sdl::Rect area = clip ? Sdl::Rect{clip->x, clip->y, clip->w, clip->h} : Sdl::Rect{};
    sdl.setClip(renderer, clip ? &area : nullptr);
    std::vector<Sdl::Vertex> v;
    for (const blend::Corner& c : corners)
        v.push_back(Sdl::Vertex{c.x, c.y, static_cast<uint8_t>(c.colour >> 16),
                                static_cast<uint8_t>(c.colour >> 8), static_cast<uint8_t>(c.colour),
                                static_cast<uint8_t>(c.colour >> 24), 0, 0});
    sdl.geometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                 static_cast<int>(indices.size()));
    sdl.flush(renderer);
    sdl.destroyRenderer(renderer);
    sdl.freeSurface(surface);
}

// The mesh through the blender and through SDL over the same backdrop: the same pixels, or, when the
// blender leaves the mesh to SDL, nothing written. Whether the blender drew it.
bool MeshLooksAsSdls(const std::vector<blend::Corner>& corners, const std::vector<int>& indices,
                     const blend::Area* clip, int w = 61, int h = 47) {
    std::vector<uint32_t> mine(static_cast<size_t>(w * h));
    for (size_t i = 0; i < mine.size(); ++i) mine[i] = Backdrop(static_cast<int>(i) * 7 + 1);
    std::vector<uint32_t> theirs = mine;
    const std::vector<uint32_t> before = mine;
    const bool drawn = blend::Geometry(
        blend::Target{mine.data(), w, h, w}, clip ? *clip : blend::Area{0, 0, 1 << 30, 1 << 30},
        corners.data(), static_cast<int>(corners.size()), indices.data(), static_cast<int>(indices.size()));
    SdlMesh(theirs, w, h, corners, indices, clip);
    const std::vector<uint32_t>& want = drawn ? theirs : before;
    int wrong = 0;
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i] != want[i] && ++wrong <= 3)
            ADD_FAILURE() << (drawn ? "" : "(left to SDL) ") << "at " << i % static_cast<size_t>(w) << ", "
                          << i / static_cast<size_t>(w) << ": " << std::hex << mine[i] << ", want "
                          << want[i];
    EXPECT_EQ(wrong, 0);
    return drawn;
}

// Triangles and upright rects placed across each edge of the target and of the clip, in both windings,
// of one colour and shaded, clear, opaque and between, on whole pixels and off them: SDL's pixels.
TEST(PixelBlend, MeshesAreClippedAtEveryEdgeAsSdlsGeometry) {
    if (!TheSdl().ok()) GTEST_SKIP() << "SDL cannot be opened";
    struct Case {
        std::vector<blend::Corner> corners;
        std::vector<int> indices;
        bool clipped;
        const char* what;
    };
    const uint32_t half = 0x80c02040, opaque = 0xff3060a0, clear = 0x0040ff40;
    const std::vector<int> one{0, 1, 2}, reversed{0, 2, 1}, quad{0, 1, 2, 0, 2, 3};
    auto tri = [](float x0, float y0, float x1, float y1, float x2, float y2, uint32_t c0, uint32_t c1,
                  uint32_t c2) {
        return std::vector<blend::Corner>{{x0, y0, c0}, {x1, y1, c1}, {x2, y2, c2}};
    };
    auto rect = [](float x0, float y0, float x1, float y1, uint32_t c) {
        return std::vector<blend::Corner>{{x0, y0, c}, {x1, y0, c}, {x1, y1, c}, {x0, y1, c}};
    };
    const Case cases[] = {
        {tri(5, 5, 40, 9, 17, 38, half, half, half), one, false, "inside, one colour"},
        {tri(5, 5, 40, 9, 17, 38, half, half, half), reversed, false, "the other winding"},
        {tri(5.7f, 4.2f, 40.5f, 9.9f, 17.1f, 38.6f, opaque, 0x20ffffff, 0xc0102030), one, false,
         "off whole pixels, shaded"},
        {tri(-20, 3, 14, 12, -5, 40, half, opaque, clear), one, false, "over the left edge"},
        {tri(50, 3, 90, 20, 55, 44, opaque, opaque, opaque), one, false, "over the right edge"},
        {tri(10, -30, 50, 8, 3, 20, half, 0xff000000, half), reversed, false, "over the top"},
        {tri(10, 30, 50, 70, 3, 60, half, half, half), one, false, "over the bottom"},
        {tri(-100, -100, 300, -50, -80, 300, opaque, half, clear), one, false, "over the whole target"},
        {tri(-30, -30, -1, -30, -15, -2, opaque, opaque, opaque), one, false, "wholly outside"},
        {tri(5, 5, 40, 9, 17, 38, clear, clear, clear), one, false, "clear"},
        {tri(5, 5, 40, 5, 60, 5, opaque, opaque, opaque), one, false, "no area"},
        {tri(2, 2, 58, 10, 20, 45, half, opaque, 0x40ffff00), one, true, "over every edge of the clip"},
        {tri(22, 15, 30, 18, 26, 25, opaque, opaque, opaque), reversed, true, "inside the clip"},
        {rect(8, 6, 33, 29, half), quad, false, "a rect, down and right"},
        {rect(33, 29, 8, 6, half), quad, false, "a rect, up and left"},
        {rect(33, 6, 8, 29, half), quad, false, "a rect, down and left"},
        {rect(8, 29, 33, 6, opaque), quad, false, "a rect, up and right"},
        {rect(8.6f, 6.2f, 33.9f, 29.5f, half), quad, false, "a rect off whole pixels"},
        {rect(-9.5f, -4.5f, 20.2f, 70.7f, half), quad, false, "a rect over the left, top and bottom"},
        {rect(20, 10, 20.4f, 30, opaque), quad, false, "a rect thinner than a pixel"},
        {rect(-5, -5, 70, 70, 0x01ffffff), quad, true, "a rect over the whole clip, nearly clear"},
        {rect(8, 6, 33, 29, clear), quad, false, "a clear rect"},
    };
    const blend::Area clip{12, 9, 30, 22};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshLooksAsSdls(c.corners, c.indices, c.clipped ? &clip : nullptr);
    }
}

// Meshes of many triangles, fans, strips and loose ones, whose corners often share a row or a column
// (so pairs of them make rects, or nearly), in one colour or shaded, with every kind of alpha, clipped or
// not: SDL's pixels wherever the blender draws them, which is most of the time.
TEST(PixelBlend, MeshesMatchSdlsGeometry) {
    if (!TheSdl().ok()) GTEST_SKIP() << "SDL cannot be opened";
    std::mt19937 random(7);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    const uint32_t alphas[] = {0, 1, 77, 128, 254, 255};
    int drawn = 0;
    constexpr int kMeshes = 600;
    for (int m = 0; m < kMeshes; ++m) {
        SCOPED_TRACE("mesh " + std::to_string(m));
        const int n = 3 + below(8);
        const bool uniform = below(2) == 0;
        const uint32_t colour = static_cast<uint32_t>(random() & 0xffffffu) | alphas[below(6)] << 24;
        std::vector<blend::Corner> corners;
        for (int k = 0; k < n; ++k) {
            float x = static_cast<float>(below(1200)) / 10 - 30,
                  y = static_cast<float>(below(1000)) / 10 - 25;
            if (below(3) == 0) x = std::round(x), y = std::round(y);
            if (k > 0 && below(3) == 0) x = corners[static_cast<size_t>(below(k))].x;
            if (k > 0 && below(3) == 0) y = corners[static_cast<size_t>(below(k))].y;
            corners.push_back(
                {x, y,
                 uniform ? colour : static_cast<uint32_t>(random() & 0xffffffu) | alphas[below(6)] << 24});
        }
        std::vector<int> indices;
        const int shape = below(3);
        for (int k = 1; k + 1 < n; ++k) {
            if (shape == 0) {
                indices.insert(indices.end(), {0, k, k + 1});
            } else if (shape == 1) {
                indices.insert(indices.end(), {k - 1, k, k + 1});
            } else {
                const int a = below(n), b = (a + 1 + below(n - 1)) % n;
                int c = below(n);
                while (c == a || c == b) c = below(n);
                indices.insert(indices.end(), {a, b, c});
            }
        }
        const blend::Area clip{below(30) - 5, below(20) - 5, 1 + below(60), 1 + below(45)};
        drawn += MeshLooksAsSdls(corners, indices, below(2) ? &clip : nullptr);
        if (HasFailure()) break;
    }
    EXPECT_GT(drawn, kMeshes / 2) << "most meshes are drawn by the blender";
}

// The engine's own shapes (panels shaded top to bottom and their rings, stars, wedges), as the
// rasterizer hands them over: SDL's pixels, drawn by the blender where it can be sure of them (a square
// panel's corners fold onto one place, and a ring's sides come in pairs that look to the renderer like
// rects all but in their fourth corner: those are left to SDL).
TEST(PixelBlend, TheEnginesShapesAreDrawnAsSdlsGeometry) {
    if (!TheSdl().ok()) GTEST_SKIP() << "SDL cannot be opened";
    using engine::Color;
    const Color top{0.3f, 0.3f, 0.6f, 0.8f}, bottom{0.1f, 0.1f, 0.3f, 0.8f}, solid{0.9f, 0.5f, 0.1f, 1};
    struct Case {
        engine::ShapeMesh mesh;
        bool byTheBlender;
        const char* what;
    };
    const Case cases[] = {
        {engine::shapes::RoundedRect({6, 5}, {44, 30}, 6, bottom, top, 0), true, "a shaded panel"},
        {engine::shapes::RoundedRect({6.5f, 5.25f}, {44, 30}, 0, solid, solid, 0), false, "a square panel"},
        {engine::shapes::RoundedRect({-10, 20}, {50, 40}, 9, solid, top, 0), true, "a panel over two edges"},
        {engine::shapes::RoundedRect({10, 8}, {36, 24}, 5, bottom, top, 25), true, "a turned panel"},
        {engine::shapes::RoundedRing({6, 5}, {44, 30}, 6, 2, Color::White(), 0), false, "a panel's ring"},
        {engine::shapes::RoundedRing({6, 5}, {44, 30}, 0, 3, solid, 0), false, "a square ring"},
        {engine::shapes::Star({30, 22}, 18, 7, solid), true, "a feathered star"},
        {engine::shapes::Star({30, 22}, 18, 7, solid, false), true, "a sharp star"},
        {engine::shapes::Wedge({8, 4, 40, 36}, {28, 22}, 90, 200, top), true, "a wedge"},
    };
    constexpr int kW = 61, kH = 47;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As the rasterizer hands them over: y down, colours rounded to bytes.
        std::vector<blend::Corner> corners;
        auto byte = [](float v) {
            return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        for (const engine::ShapeVertex& v : c.mesh.vertices)
            corners.push_back({v.p.x, static_cast<float>(kH) - v.p.y,
                               byte(v.c.a) << 24 | byte(v.c.r) << 16 | byte(v.c.g) << 8 | byte(v.c.b)});
        EXPECT_EQ(MeshLooksAsSdls(corners, c.mesh.indices, nullptr, kW, kH), c.byTheBlender);
    }
}

// Pictures of every alpha under tints of every kind (opaque white, colours, partly clear, clear): the same
// pixels as SDL's blended copy of a texture under the colour and alpha mods, across the target's edges.
TEST(PixelBlend, TintedPicturesMatchSdlsModulatedCopy) {
    const Sdl& sdl = TheSdl();
    if (!sdl.ok()) GTEST_SKIP() << "SDL cannot be opened";
    constexpr int kW = 37, kH = 29;
    std::vector<uint32_t> picture(kW * kH);
    for (size_t i = 0; i < picture.size(); ++i) {
        picture[i] = Source(static_cast<int>(i) * 3 + 2);
        if (i % 9 == 0) picture[i] |= 0xff000000;  // some wholly opaque
    }
    std::vector<blend::Span> spans(kH);
    blend::Spans(picture.data(), kW, kH, kW, spans.data());
    struct Case {
        uint32_t tint;
        int x, y;
        const char* what;
    };
    const Case cases[] = {
        {0xffffffff, 3, 2, "opaque white: a plain copy"},
        {0xffff8040, 3, 2, "an opaque colour"},
        {0x80ffffff, 3, 2, "half clear white"},
        {0x4020c0ff, -6, 5, "a partly clear colour over the left edge"},
        {0xfe000000, 8, -7, "nearly opaque black over the top"},
        {0x01ffffff, 20, 15, "nearly clear over the bottom right"},
        {0x00ffffff, 3, 2, "clear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> mine(kW * kH);
        for (size_t i = 0; i < mine.size(); ++i) mine[i] = Backdrop(static_cast<int>(i) * 5 + 3);
        std::vector<uint32_t> theirs = mine, src = picture;
        blend::TintedPicture(blend::Target{mine.data(), kW, kH, kW}, blend::Area{0, 0, 1 << 30, 1 << 30},
                             picture.data(), kW, kH, kW, c.x, c.y, c.tint, spans.data());
        Sdl::Surface* s = sdl.createFrom(src.data(), kW, kH, 32, kW * 4, Sdl::kArgb8888);
        Sdl::Surface* d = sdl.createFrom(theirs.data(), kW, kH, 32, kW * 4, Sdl::kArgb8888);
        ASSERT_TRUE(s && d);
        sdl.setBlend(s, Sdl::kBlend);
        sdl.colorMod(s, static_cast<uint8_t>(c.tint >> 16), static_cast<uint8_t>(c.tint >> 8),
                     static_cast<uint8_t>(c.tint));
        sdl.alphaMod(s, static_cast<uint8_t>(c.tint >> 24));
        Sdl::Rect to{c.x, c.y, kW, kH};
        sdl.blit(s, nullptr, d, &to);
        sdl.freeSurface(s);
        sdl.freeSurface(d);
        int wrong = 0;
        for (size_t i = 0; i < mine.size(); ++i)
            if (mine[i] != theirs[i] && ++wrong <= 3)
                ADD_FAILURE() << "at " << i % kW << ", " << i / kW << ": " << std::hex << mine[i] << ", SDL "
                              << theirs[i];
        EXPECT_EQ(wrong, 0);
    }
}

// Texts, shapes of every kind and fills drawn by a rasterizer straight into a software renderer's surface
// and by one through SDL's textures and geometry: the very same frames. Texts coloured and partly clear,
// of one line and of several, at each alignment, off whole pixels, over the target's edges and under a
// clip; panels shaded and turned, rings, stars, wedges, outlines, turned fills and thick lines among them,
// all over the lane's still layer while they move.
TEST(PixelBlend, TextsAndShapesStraightIntoTheSurfaceLookAsSdls) {
    const Sdl& sdl = TheSdl();
    if (!sdl.ok()) GTEST_SKIP() << "SDL cannot be opened";
    TestWorld w;
    constexpr int kW = 300, kH = 180;
    using engine::Color;
    using engine::DrawItem;
    auto frameAt = [&](int step) {
        engine::DrawFrame f;
        f.width = kW;
        f.height = kH;
        f.background = Color{0.25f, 0.2f, 0.3f, 1};
        auto add = [&](DrawItem item, bool clipped = false) {
            engine::PreparedItem p;
            p.item = std::move(item);
            p.clipped = clipped;
            p.clip = engine::Rect{30, 20, 160, 100};
            f.items.push_back(std::move(p));
        };
        for (int k = 0; k < 30; ++k) {  // the still layer
            DrawItem band;
            band.kind = DrawItem::Kind::FilledRect;
            band.a = {static_cast<float>(k * 13 % kW) - 10, static_cast<float>(k * 11 % kH) - 10};
            band.b = {50, 20};
            band.color = Color{0.08f * static_cast<float>(k % 12), 0.4f, 0.5f, k % 3 ? 1.0f : 0.5f};
            add(band);
        }
        const float at = static_cast<float>(step) * 17.3f;
        const char* words[] = {"12", "Wave 3/5", "-4,180", "Gold\nx2", "CRIT!", "Lane\nof\nthree"};
        for (int k = 0; k < 12; ++k) {
            DrawItem text;
            text.kind = DrawItem::Kind::Text;
            text.text = words[k % 6];
            text.fontSize = 12 + 4 * static_cast<float>(k % 4);
            text.alignment = k % 3 - 1;
            text.a = {std::fmod(static_cast<float>(k) * 41.7f + at, kW + 60.0f) - 30,
                      std::fmod(static_cast<float>(k) * 23.3f + at * 0.7f, kH + 30.0f) - 15};
            text.color = Color{k % 4 == 0 ? 1.0f : 0.9f, 0.2f * static_cast<float>(k % 5), 0.3f,
                               k % 3 == 0 ? 1.0f : 0.15f + 0.2f * static_cast<float>(k % 4)};
            if (k % 5 == 1) text.color = Color::White();
            add(text, k % 4 == 2);
        }
        DrawItem panel;
        panel.kind = DrawItem::Kind::Panel;
        panel.a = {20 + at, 30};
        panel.b = {80, 36};
        panel.radius = 8;
        panel.color = Color{0.1f, 0.2f, 0.4f, 0.85f};
        panel.color2 = Color{0.4f, 0.5f, 0.8f, 0.85f};
        panel.outlineWidth = 2;
        panel.outlineColor = Color{1, 0.9f, 0.5f, 1};
        add(panel);
        DrawItem turnedPanel = panel;
        turnedPanel.a = {150 - at, 90};
        turnedPanel.rotationDeg = 20;
        add(turnedPanel, true);
        DrawItem square = panel;
        square.a = {200, 10 + at};
        square.radius = 0;
        square.color2 = square.color;
        add(square);
        DrawItem outline;
        outline.kind = DrawItem::Kind::Rect;
        outline.a = {10.5f + at, 100.25f};
        outline.b = {60, 30};
        outline.thickness = 3;
        outline.color = Color{0.9f, 0.9f, 0.9f, 0.6f};
        add(outline);
        DrawItem turnedOutline = outline;
        turnedOutline.rotationDeg = 12;
        turnedOutline.a = {180, 120 - at};
        add(turnedOutline);
        DrawItem star;
        star.kind = DrawItem::Kind::Star;
        star.a = {240 - at, 140};
        star.b = {16, 7};
        star.color = Color{1, 0.85f, 0.2f, 1};
        add(star);
        DrawItem wedge;
        wedge.kind = DrawItem::Kind::Wedge;
        wedge.a = {100, 130};
        wedge.b = {40, 40};
        wedge.pivot = {120, 150};
        wedge.rotationDeg = 90;
        wedge.sweepDeg = 40 + at * 5;
        wedge.color = Color{0, 0, 0, 0.5f};
        add(wedge);
        DrawItem ring;
        ring.kind = DrawItem::Kind::Circle;
        ring.a = {60 + at, 60};
        ring.b = {22, 0};
        ring.thickness = 4;
        ring.color = Color{0.2f, 1, 0.4f, 0.7f};
        add(ring, true);
        DrawItem turned;
        turned.kind = DrawItem::Kind::FilledRect;
        turned.a = {230, 60 + at};
        turned.b = {50, 14};
        turned.rotationDeg = 90;
        turned.color = Color{0.6f, 0.1f, 0.1f, 1};
        add(turned);
        DrawItem thick;
        thick.kind = DrawItem::Kind::Line;
        thick.a = {-10, 170 - at};
        thick.b = {310, 150};
        thick.thickness = 6;
        thick.color = Color{0.3f, 0.3f, 1, 0.4f};
        add(thick);
        return f;
    };
    ExpectSameFramesBothWays(w, kW, kH, 4, frameAt);
}

}  // namespace
