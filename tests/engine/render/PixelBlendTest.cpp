#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawCollector.h"
#include "engine/render/Fonts.h"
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
    bool ok() const {
        return createFrom && create && freeSurface && setBlend && blit && softwareRenderer &&
               destroyRenderer && flush && drawColor && drawBlend && fillRect;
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
    engine::Fonts& fonts = w.engine().Module<engine::Fonts>();
    engine::PictureBook& book = w.engine().Module<engine::PictureBook>();
    constexpr int kW = 320, kH = 200;
    Sdl::Surface* direct = sdl.create(0, kW, kH, 32, Sdl::kArgb8888);
    Sdl::Surface* copied = sdl.create(0, kW, kH, 32, Sdl::kArgb8888);
    ASSERT_TRUE(direct && copied);
    void* directRenderer = sdl.softwareRenderer(direct);
    void* copiedRenderer = sdl.softwareRenderer(copied);
    ASSERT_TRUE(directRenderer && copiedRenderer);
    {
        engine::Rasterizer straight(static_cast<SDL_Renderer*>(directRenderer), fonts, &book,
                                    reinterpret_cast<SDL_Surface*>(direct));
        engine::Rasterizer throughSdl(static_cast<SDL_Renderer*>(copiedRenderer), fonts, &book);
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
                band.color =
                    engine::Color{0.1f * static_cast<float>(k % 10), 0.5f, 0.3f, k % 4 ? 1.0f : 0.6f};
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
                fill.color =
                    engine::Color{0.2f * static_cast<float>(k % 5), 0.9f, 0.4f, k % 3 ? 0.45f : 1.0f};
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
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE("frame " + std::to_string(step));
            straight.Draw(frameAt(step));
            throughSdl.Draw(frameAt(step));
            sdl.flush(directRenderer);
            sdl.flush(copiedRenderer);
            int wrong = 0;
            for (int y = 0; y < kH; ++y) {
                const auto* a = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(direct->pixels) + y * direct->pitch);
                const auto* b = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(copied->pixels) + y * copied->pitch);
                for (int x = 0; x < kW; ++x)
                    if (a[x] != b[x] && ++wrong <= 3)
                        ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << a[x]
                                      << " against SDL's " << b[x];
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    sdl.destroyRenderer(directRenderer);
    sdl.destroyRenderer(copiedRenderer);
    sdl.freeSurface(direct);
    sdl.freeSurface(copied);
}

}  // namespace
