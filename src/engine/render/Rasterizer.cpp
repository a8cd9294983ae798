#include "engine/render/Rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/FontsImpl.h"
#include "engine/render/PanelGeometry.h"
#include "engine/render/PictureBook.h"
#include "engine/render/PixelBlend.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = s.find('\n', start);
        out.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

struct Rasterizer::Impl {
    SDL_Renderer* r;
    Fonts& fonts;
    PictureBook* book;
    SDL_Surface* target;  // the software renderer's surface, written directly; none for a window
    int height = 0;
    long frame = 0;
    blend::Area clip{0, 0, 1 << 30, 1 << 30};  // what the renderer's clip rect is, for direct writes

    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
        // Pictures: the texture holds only the part of the w by h picture where it has ink, `inked`
        // (from its top left), so the clear margins of a turned or padded shape cost no blending.
        SDL_Rect inked{};
        // With a target surface, a picture's inked part as pixels instead of a texture, rows of
        // inked.w, and the span of each row that is not clear.
        std::vector<Uint32> pixels;
        std::vector<blend::Span> spans;
    };
    std::unordered_map<std::string, TextTexture> texts;
    unsigned textsFace = 0;  // the fonts' generation the texts were drawn at
    // Icons by name, size, turn and colours (see Icon); looked up by a key that refers to the name, so a
    // lookup makes no string.
    struct IconKey {
        std::string icon;
        Uint64 shape = 0;    // width, height, degrees, mirrored, rim
        Uint64 colours = 0;  // the tint and the outline colour
    };
    struct IconKeyRef {
        std::string_view icon;
        Uint64 shape, colours;
        bool operator==(const IconKeyRef&) const = default;
    };
    struct IconKeyHash {
        using is_transparent = void;
        size_t operator()(const IconKeyRef& k) const noexcept {
            size_t h = std::hash<std::string_view>{}(k.icon);
            for (Uint64 part : {k.shape, k.colours})
                h ^= std::hash<Uint64>{}(part) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            return h;
        }
        size_t operator()(const IconKey& k) const noexcept {
            return (*this)(IconKeyRef{k.icon, k.shape, k.colours});
        }
    };
    struct IconKeyEqual {
        using is_transparent = void;
        static IconKeyRef Ref(const IconKey& k) { return {k.icon, k.shape, k.colours}; }
        static IconKeyRef Ref(const IconKeyRef& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Ref(a) == Ref(b);
        }
    };
    std::unordered_map<IconKey, TextTexture, IconKeyHash, IconKeyEqual> icons;
    // The key of the last text lookup, kept so a frame's lookups make no strings of their own.
    std::string textKey;

    Impl(SDL_Renderer* renderer, Fonts& f, PictureBook* b, SDL_Surface* s)
        : r(renderer), fonts(f), book(b), target(s) {}
    ~Impl() {
        for (auto& [k, t] : texts)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : icons)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : iconSurfaces)
            if (t.surface) SDL_FreeSurface(t.surface);
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    }

    // Where the items drawn over the still layer went, in tiles of the target, so that the next frame
    // puts back only those parts of the layer rather than all of it (with a target surface only; nothing
    // but this rasterizer draws on it). Every drawing call marks the box it may touch, with a margin for
    // rounding, before SDL or the blender draws it.
    static constexpr int kTileW = 32, kTileH = 16;
    std::vector<Uint8> marked;
    int tilesX = 0, tilesY = 0;
    bool marking = false;        // the items being drawn are over the layer
    bool layerOnTarget = false;  // the target holds the layer, drawn over in the marked tiles only

    void MarkAll() { std::fill(marked.begin(), marked.end(), Uint8{1}); }

    void Mark(float x0, float y0, float x1, float y1) {
        if (!marking) return;
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
            return MarkAll();
        const float w = static_cast<float>(tilesX * kTileW), h = static_cast<float>(tilesY * kTileH);
        x0 = std::clamp(std::floor(x0) - 2, 0.0f, w);
        y0 = std::clamp(std::floor(y0) - 2, 0.0f, h);
        x1 = std::clamp(std::ceil(x1) + 2, 0.0f, w);
        y1 = std::clamp(std::ceil(y1) + 2, 0.0f, h);
        if (x1 <= x0 || y1 <= y0) return;
        const int tx0 = static_cast<int>(x0) / kTileW, tx1 = (static_cast<int>(x1) + kTileW - 1) / kTileW;
        const int ty0 = static_cast<int>(y0) / kTileH, ty1 = (static_cast<int>(y1) + kTileH - 1) / kTileH;
        for (int ty = ty0; ty < ty1; ++ty)
            std::fill_n(marked.begin() + ty * tilesX + tx0, tx1 - tx0, Uint8{1});
    }

    void MarkVertices(const std::vector<SDL_Vertex>& v) {
        if (!marking || v.empty()) return;
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        for (const SDL_Vertex& p : v) {
            x0 = std::min(x0, p.position.x);
            y0 = std::min(y0, p.position.y);
            x1 = std::max(x1, p.position.x);
            y1 = std::max(y1, p.position.y);
        }
        Mark(x0, y0, x1, y1);
    }

    // The renderer's blend mode for shapes is none (opaque fills), rather than blending.
    bool blendNone = false;
    void SetBlend(bool none) {
        blendNone = none;
        SDL_SetRenderDrawBlendMode(r, none ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }

    std::vector<blend::Corner> corners;  // reused from mesh to mesh

    // Triangles without a texture. With a target surface they are filled straight into its pixels, as
    // SDL's software renderer would fill them (it fills each triangle through a scratch surface of its
    // bounding box, blended back); what the blender leaves to it, and everything without a target, goes
    // through SDL.
    void Geometry(const SDL_Vertex* v, int n, const int* idx, int count) {
        if (target && n > 0) {
            corners.resize(static_cast<size_t>(n));
            bool opaque = true;
            for (int k = 0; k < n; ++k) {
                const SDL_Vertex& s = v[k];
                corners[static_cast<size_t>(k)] = {s.position.x, s.position.y, PackedColour(s.color)};
                opaque = opaque && s.color.a == 255;
            }
            // Without blending SDL writes each colour as it is; the blender does so for opaque ones.
            if (!blendNone || opaque) {
                SDL_RenderFlush(r);
                if (blend::Geometry(Surface(), clip, corners.data(), n, idx, count)) return;
            }
        }
        SDL_RenderGeometry(r, nullptr, v, n, idx, count);
    }

    // Screen (y up) to SDL (y down).
    SDL_FPoint P(Vector2 p) const { return SDL_FPoint{p.x, static_cast<float>(height) - p.y}; }

    void Polygon(const std::vector<Vector2>& pts, SDL_Color c) {
        if (pts.size() < 3) return;
        std::vector<SDL_Vertex> v;
        v.reserve(pts.size());
        for (Vector2 p : pts) v.push_back(SDL_Vertex{P(p), c, SDL_FPoint{0, 0}});
        MarkVertices(v);
        std::vector<int> idx;
        for (size_t i = 1; i + 1 < pts.size(); ++i) {
            idx.push_back(0);
            idx.push_back(static_cast<int>(i));
            idx.push_back(static_cast<int>(i + 1));
        }
        Geometry(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }

    void Quad(Vector2 a, Vector2 b, float thickness, SDL_Color c) {
        Vector2 d = b - a;
        float len = d.Magnitude();
        if (len < 1e-4f) return;
        Vector2 n = Vector2{-d.y, d.x} / len * (thickness / 2);
        Polygon({a + n, b + n, b - n, a - n}, c);
    }

    static std::vector<Vector2> Corners(const DrawItem& i, Vector2 inset = {}) {
        Vector2 centre = i.a + i.b / 2;
        Vector2 half = i.b / 2 - inset;
        float rad = i.rotationDeg * kDeg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        auto rot = [&](Vector2 v) { return centre + Vector2{v.x * cs - v.y * sn, v.x * sn + v.y * cs}; };
        return {rot({-half.x, -half.y}), rot({half.x, -half.y}), rot({half.x, half.y}),
                rot({-half.x, half.y})};
    }

    static Uint32 PackedColour(SDL_Color c) {
        return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 |
               static_cast<Uint32>(c.g) << 8 | c.b;
    }

    // A filled rect straight into the target's pixels, as SDL's fill would give it (blended unless opaque,
    // under the clip rect), after what SDL has queued.
    void FillDirect(int x0, int y0, int x1, int y1, SDL_Color c) {
        SDL_RenderFlush(r);
        blend::Fill(Surface(), clip, x0, y0, x1, y1, PackedColour(c));
    }

    void FilledRect(const DrawItem& i, SDL_Color c) {
        if (i.b.x <= 0 || i.b.y <= 0) return;
        if (std::fabs(i.rotationDeg) < 1e-3f) {
            // Edges snap to whole pixels, so rects laid edge to edge (the bands of a sky) leave no seam
            // between them; a rect thinner than a pixel still shows as one.
            float x0 = std::round(i.a.x), x1 = std::max(x0 + 1, std::round(i.a.x + i.b.x));
            float y0 = std::round(static_cast<float>(height) - (i.a.y + i.b.y));
            float y1 = std::max(y0 + 1, std::round(static_cast<float>(height) - i.a.y));
            Mark(x0, y0, x1, y1);
            if (target) {
                if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
                    return;
                auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
                FillDirect(pixel(x0), pixel(y0), pixel(x1), pixel(y1), c);
                return;
            }
            SDL_FRect rect{x0, y0, x1 - x0, y1 - y0};
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r, &rect);
            return;
        }
        Polygon(Corners(i), c);
    }

    void OutlineRect(const DrawItem& i, SDL_Color c) {
        if (i.b.x <= 0 || i.b.y <= 0) return;
        float t = std::max(1.0f, i.thickness);
        t = std::min(t, std::min(i.b.x, i.b.y) / 2);
        // Edges inside the rect, so an outline never grows it.
        std::vector<Vector2> k = Corners(i, {t / 2, t / 2});
        for (int e = 0; e < 4; ++e) {
            Vector2 a = k[static_cast<size_t>(e)], b = k[static_cast<size_t>((e + 1) % 4)];
            Vector2 d = (b - a).Normalized() * (t / 2);
            Quad(a - d, b + d, t, c);
        }
    }

    static int Segments(float radius) {
        return radius < 10 ? 10 : std::clamp(static_cast<int>(radius * 0.6f) + 12, 12, 128);
    }

    std::vector<SDL_Rect> spans;  // reused from disc to disc

    // A disc or ellipse as one rect a row, over the pixels whose centres fall inside it: the software
    // renderer fills rows at the speed of memory, where a fan of triangles is filled over each
    // triangle's bounding box, and a copied texture is blended pixel by pixel.
    void FilledCircle(const DrawItem& i, SDL_Color c) {
        float radius = i.b.x;
        float ry = i.b.y > 0 ? i.b.y : radius;  // an ellipse when the second radius is given
        if (radius <= 0) return;
        const SDL_FPoint centre = P(i.a);
        spans.clear();
        const int top = static_cast<int>(std::ceil(centre.y - ry - 0.5f));
        const int bottom = static_cast<int>(std::floor(centre.y + ry - 0.5f));
        for (int y = top; y <= bottom; ++y) {
            const float dy = (static_cast<float>(y) + 0.5f - centre.y) / ry;
            const float half = radius * std::sqrt(std::max(0.0f, 1 - dy * dy));
            const int left = static_cast<int>(std::ceil(centre.x - half - 0.5f));
            const int right = static_cast<int>(std::floor(centre.x + half - 0.5f));
            if (right >= left) spans.push_back(SDL_Rect{left, y, right - left + 1, 1});
        }
        if (spans.empty()) return;
        Mark(centre.x - radius, centre.y - ry, centre.x + radius, centre.y + ry);
        if (target) {
            SDL_RenderFlush(r);
            const blend::Target surface = Surface();
            const Uint32 colour = PackedColour(c);
            for (const SDL_Rect& s : spans) blend::Fill(surface, clip, s.x, s.y, s.x + s.w, s.y + 1, colour);
            return;
        }
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(r, spans.data(), static_cast<int>(spans.size()));
    }

    void Circle(const DrawItem& i, SDL_Color c) {
        float radius = i.b.x;
        if (radius <= 0) return;
        float t = std::max(1.0f, i.thickness);
        float inner = std::max(0.0f, radius - t / 2), outer = radius + t / 2;
        int n = Segments(radius);
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        for (int k = 0; k <= n; ++k) {
            float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
            Vector2 d{std::cos(a), std::sin(a)};
            v.push_back(SDL_Vertex{P(i.a + d * inner), c, SDL_FPoint{0, 0}});
            v.push_back(SDL_Vertex{P(i.a + d * outer), c, SDL_FPoint{0, 0}});
            if (k > 0) {
                int b = 2 * (k - 1);
                idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
            }
        }
        MarkVertices(v);
        Geometry(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }

    void Mesh(const ShapeMesh& m) {
        if (m.indices.empty()) return;
        std::vector<SDL_Vertex> v;
        v.reserve(m.vertices.size());
        for (const ShapeVertex& s : m.vertices) v.push_back(SDL_Vertex{P(s.p), ToSdl(s.c), SDL_FPoint{0, 0}});
        MarkVertices(v);
        Geometry(v.data(), static_cast<int>(v.size()), m.indices.data(), static_cast<int>(m.indices.size()));
    }

    void Panel(const DrawItem& i) {
        if (i.color.a > 0 || i.color2.a > 0)
            Mesh(shapes::RoundedRect(i.a, i.b, i.radius, i.color, i.color2, i.rotationDeg));
        if (i.outlineWidth > 0 && i.outlineColor.a > 0)
            Mesh(shapes::RoundedRing(i.a, i.b, i.radius, i.outlineWidth, i.outlineColor, i.rotationDeg));
    }

    void Line(const DrawItem& i, SDL_Color c) {
        if (i.thickness <= 1.01f) {
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_FPoint a = P(i.a), b = P(i.b);
            Mark(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
            SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
            return;
        }
        Quad(i.a, i.b, i.thickness, c);
    }

    // One line in white: the runs of the face and of its fallback side by side on one baseline.
    SDL_Surface* RenderLine(const std::string& text, int px) {
        const SDL_Color white{255, 255, 255, 255};
        std::vector<Fonts::Impl::Run> runs = fonts.impl().Runs(text, px);
        if (runs.empty()) return nullptr;
        if (runs.size() == 1) return TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), white);
        int ascent = 0;
        for (const auto& run : runs) ascent = std::max(ascent, TTF_FontAscent(run.font));
        struct Part {
            SDL_Surface* surface;
            int y;
        };
        std::vector<Part> parts;
        int w = 0, h = 0;
        for (const auto& run : runs) {
            SDL_Surface* part = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (!part) continue;
            int y = ascent - TTF_FontAscent(run.font);
            parts.push_back({part, y});
            w += part->w;
            h = std::max(h, y + part->h);
        }
        SDL_Surface* line =
            w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        int x = 0;
        for (const Part& p : parts) {
            if (line) {
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);  // copy the glyphs' alpha as it is
                SDL_Rect to{x, p.y, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, line, &to);
            }
            x += p.surface->w;
            SDL_FreeSurface(p.surface);
        }
        return line;
    }

    TextTexture* Texture(const std::string& text, int px) {
        if (textsFace != fonts.generation()) {
            for (auto& [k, t] : texts)
                if (t.texture) SDL_DestroyTexture(t.texture);
            texts.clear();
            textsFace = fonts.generation();
        }
        char size[16];
        std::snprintf(size, sizeof size, "%d:", px);
        std::string& key = textKey;
        key.assign(size).append(text);
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        SDL_Surface* s = RenderLine(text, px);
        if (!s) return nullptr;
        TextTexture t;
        t.w = s->w;
        t.h = s->h;
        t.lastUsed = frame;
        if (target && s->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(s) == 0) {
            // With a target surface the line is kept as its pixels, blended straight in as pictures are.
            t.pixels.resize(static_cast<size_t>(t.w) * static_cast<size_t>(t.h));
            for (int y = 0; y < t.h; ++y)
                std::memcpy(t.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(t.w),
                            static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                            static_cast<size_t>(t.w) * 4);
            SDL_UnlockSurface(s);
            t.spans.resize(static_cast<size_t>(t.h));
            blend::Spans(t.pixels.data(), t.w, t.h, t.w, t.spans.data());
        } else {
            t.texture = SDL_CreateTextureFromSurface(r, s);
        }
        SDL_FreeSurface(s);
        if (t.texture) {
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        } else if (t.pixels.empty()) {
            return nullptr;
        }
        return &texts.emplace(key, std::move(t)).first->second;
    }

    void Text(const DrawItem& i, SDL_Color c) {
        if (i.text.empty() || c.a == 0) return;
        int px = Fonts::PixelSize(i.fontSize);
        TTF_Font* font = fonts.impl().Font(px);
        if (!font) return;
        std::vector<std::string> lines = SplitLines(i.text);
        float skip = static_cast<float>(TTF_FontLineSkip(font));
        // The block of lines is centred on the anchor's y.
        float centreY = i.a.y + skip * static_cast<float>(lines.size()) / 2 - skip / 2;
        for (const std::string& line : lines) {
            if (!line.empty())
                if (TextTexture* t = Texture(line, px)) {
                    float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
                    float x = i.alignment < 0 ? i.a.x : (i.alignment > 0 ? i.a.x - w : i.a.x - w / 2);
                    SDL_FRect dst{x, static_cast<float>(height) - centreY - h / 2, w, h};
                    Mark(dst.x, dst.y, dst.x + w, dst.y + h);
                    if (!t->pixels.empty()) {
                        // Where SDL's copy puts it (its corner cut towards zero), under the colour as
                        // SDL's colour and alpha mods give it; after what SDL has queued.
                        if (std::isfinite(dst.x) && std::isfinite(dst.y)) {
                            SDL_RenderFlush(r);
                            auto cut = [](float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); };
                            blend::TintedPicture(Surface(), clip, t->pixels.data(), t->w, t->h, t->w,
                                                 cut(dst.x), cut(dst.y), PackedColour(c), t->spans.data());
                        }
                    } else {
                        SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
                        SDL_SetTextureAlphaMod(t->texture, c.a);
                        SDL_RenderCopyF(r, t->texture, nullptr, &dst);
                    }
                }
            centreY -= skip;
        }
    }

    // An icon rasterized white at a size, kept as pixels for its tinted textures.
    struct IconSurface {
        SDL_Surface* surface = nullptr;
        long lastUsed = 0;
    };
    std::unordered_map<std::string, IconSurface> iconSurfaces;

    // Sizes snap to a few pixels, so a breathing figure reuses a handful of textures and every picture
    // is copied at its texture's own size (the software renderer's scaled, blended copy is slow).
    static int Snap(float px) {
        int p = std::max(4, static_cast<int>(std::lround(px)));
        int step = p <= 128 ? 4 : (p <= 512 ? 16 : 64);
        return std::min(2048, (p + step / 2) / step * step);
    }

    // The icon's SVG turned by a whole number of degrees (counter-clockwise) and mirrored first when
    // asked, on a view box grown to hold the turned square; the plain SVG when upright.
    std::string TurnedSvg(const std::string& svg, int degrees, bool mirrored) {
        if (degrees == 0) return svg;
        size_t open = svg.find('>'), close = svg.rfind("</svg>");
        if (open == std::string::npos || close == std::string::npos || close < open) return svg;
        float rad = static_cast<float>(degrees) * kDeg2Rad;
        float pad = 256 * (std::fabs(std::cos(rad)) + std::fabs(std::sin(rad)) - 1);
        char head[256];
        std::snprintf(head, sizeof head,
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%.2f %.2f %.2f %.2f\"><g "
                      "transform=\"rotate(%d 256 256)%s\">",
                      -pad, -pad, 512 + 2 * pad, 512 + 2 * pad, -degrees,
                      mirrored ? " translate(512 0) scale(-1 1)" : "");
        return head + svg.substr(open + 1, close - open - 1) + "</g></svg>";
    }

    // Upright pictures are mirrored pixel for pixel (a turned one is mirrored in its SVG).
    static void MirrorRows(SDL_Surface* s) {
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            std::reverse(row, row + s->w);
        }
    }

    SDL_Surface* IconPixels(const std::string& icon, int w, int h, int degrees = 0, bool mirrored = false) {
        std::string key = icon + ":" + std::to_string(w) + "x" + std::to_string(h) + ":" +
                          std::to_string(degrees) + (mirrored ? "m" : "");
        auto it = iconSurfaces.find(key);
        if (it != iconSurfaces.end()) {
            it->second.lastUsed = frame;
            return it->second.surface;
        }
        IconSurface entry;
        entry.lastUsed = frame;
        const std::string& plain = book->IconSvg(icon);
        if (!plain.empty()) {
            std::string svg = TurnedSvg(plain, degrees, mirrored);
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (loaded) {
                entry.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(loaded);
            }
            if (entry.surface && mirrored && degrees == 0) MirrorRows(entry.surface);
        }
        // A failed icon is remembered too, so it is not read again every frame.
        return iconSurfaces.emplace(std::move(key), entry).first->second.surface;
    }

    // The white shape's pixels into `out` (larger by rim a side): the shape in the tint, over its
    // silhouette spread by rim pixels (a square spread, in two passes) in the outline colour.
    static void Paint(SDL_Surface* white, SDL_Surface* out, SDL_Color tint, SDL_Color outline, int rim) {
        const int w = white->w, h = white->h, W = out->w, H = out->h;
        // A pixel's colour from its shape's alpha and its spread silhouette's.
        auto mixed = [&](Uint32 shape, Uint32 around) -> Uint32 {
            float a = static_cast<float>(shape) / 255 * tint.a / 255;
            float o = rim > 0 ? static_cast<float>(around) / 255 * outline.a / 255 : 0;
            // The shape over its outline.
            float outA = a + o * (1 - a);
            if (!(outA > 0)) return 0;
            auto mix = [&](Uint8 s, Uint8 d) {
                return static_cast<Uint32>(std::lround((s * a + d * o * (1 - a)) / outA));
            };
            return (static_cast<Uint32>(std::lround(outA * 255)) << 24) | (mix(tint.r, outline.r) << 16) |
                   (mix(tint.g, outline.g) << 8) | mix(tint.b, outline.b);
        };
        // The shape's alpha on the out's grid, clear in the rim round it.
        std::vector<Uint8> alpha(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
        for (int y = 0; y < h && y + rim < H; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(white->pixels) + y * white->pitch);
            Uint8* to = alpha.data() + static_cast<size_t>(y + rim) * static_cast<size_t>(W) + rim;
            for (int x = 0; x < w && x + rim < W; ++x) to[x] = static_cast<Uint8>(row[x] >> 24);
        }
        // Most pixels are wholly clear or wholly inside, or outline alone: their colours come from tables
        // of the one alpha they depend on, worked out once.
        Uint32 byShape[256];
        for (Uint32 k = 0; k < 256; ++k) byShape[k] = mixed(k, 0);
        if (rim <= 0) {
            for (int y = 0; y < H; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
                const Uint8* from = alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(W);
                for (int x = 0; x < W; ++x) row[x] = byShape[from[x]];
            }
            return;
        }
        // The silhouette spread by rim pixels: the largest alpha within rim along the row, then along the
        // column.
        std::vector<Uint8> rows(alpha.size()), spread(alpha.size());
        for (int y = 0; y < H; ++y) {
            const Uint8* from = alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(W);
            Uint8* to = rows.data() + static_cast<size_t>(y) * static_cast<size_t>(W);
            for (int x = 0; x < W; ++x) {
                Uint8 m = 0;
                for (int d = std::max(0, x - rim); d <= std::min(W - 1, x + rim); ++d)
                    m = std::max(m, from[d]);
                to[x] = m;
            }
        }
        for (int y = 0; y < H; ++y) {
            Uint8* to = spread.data() + static_cast<size_t>(y) * static_cast<size_t>(W);
            std::fill_n(to, W, Uint8{0});
            for (int d = std::max(0, y - rim); d <= std::min(H - 1, y + rim); ++d) {
                const Uint8* from = rows.data() + static_cast<size_t>(d) * static_cast<size_t>(W);
                for (int x = 0; x < W; ++x) to[x] = std::max(to[x], from[x]);
            }
        }
        Uint32 byOutline[256];
        for (Uint32 k = 0; k < 256; ++k) byOutline[k] = mixed(0, k);
        // A wholly inside pixel of a solid tint hides its outline.
        const bool solid = tint.a == 255;
        for (int y = 0; y < H; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(W);
            for (int x = 0; x < W; ++x) {
                const Uint8 shape = alpha[at + static_cast<size_t>(x)],
                            around = spread[at + static_cast<size_t>(x)];
                row[x] = shape == 0                               ? byOutline[around]
                         : (shape == 255 && solid) || around == 0 ? byShape[shape]
                                                                  : mixed(shape, around);
            }
        }
    }

    // The smallest rect holding every pixel of the surface that is not clear (empty when none is).
    static SDL_Rect Inked(SDL_Surface* s) {
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if (row[x] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = y;
                }
        }
        return x1 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    // The icon at that size in that colour (channels snapped to 32 levels, alpha to 16); none when it
    // cannot be read, one without a texture when nothing of it shows.
    // With an outline colour (alpha above 0) the texture grows by `rim` pixels a side and holds the
    // shape in its tint over its silhouette spread by `rim` pixels in the outline colour.
    TextTexture* Icon(const std::string& icon, int w, int h, SDL_Color tint, int degrees = 0,
                      bool mirrored = false, SDL_Color outline = {0, 0, 0, 0}, int rim = 0) {
        SDL_Color q{
            static_cast<Uint8>((tint.r >> 3) * 255 / 31), static_cast<Uint8>((tint.g >> 3) * 255 / 31),
            static_cast<Uint8>((tint.b >> 3) * 255 / 31), static_cast<Uint8>((tint.a >> 4) * 255 / 15)};
        if (outline.a == 0) {
            outline = {0, 0, 0, 0};
            rim = 0;
        }
        auto packed = [](SDL_Color c) {
            return static_cast<Uint64>(c.r) << 24 | static_cast<Uint64>(c.g) << 16 |
                   static_cast<Uint64>(c.b) << 8 | c.a;
        };
        const IconKeyRef key{icon,
                             static_cast<Uint64>(static_cast<Uint16>(w)) << 48 |
                                 static_cast<Uint64>(static_cast<Uint16>(h)) << 32 |
                                 static_cast<Uint64>(static_cast<Uint16>(degrees)) << 16 |
                                 static_cast<Uint64>(static_cast<Uint8>(rim)) << 1 | (mirrored ? 1u : 0u),
                             packed(q) << 32 | packed(outline)};
        auto it = icons.find(key);
        if (it != icons.end()) {
            it->second.lastUsed = frame;
            return it->second.w > 0 ? &it->second : nullptr;
        }
        TextTexture t;
        t.lastUsed = frame;
        if (SDL_Surface* white = IconPixels(icon, w, h, degrees, mirrored)) {
            SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, white->w + 2 * rim, white->h + 2 * rim,
                                                                 32, SDL_PIXELFORMAT_ARGB8888);
            if (tinted && SDL_LockSurface(white) == 0) {
                if (SDL_LockSurface(tinted) == 0) {
                    Paint(white, tinted, q, outline, rim);
                    SDL_UnlockSurface(tinted);
                }
                SDL_UnlockSurface(white);
                t.w = tinted->w;
                t.h = tinted->h;
                t.inked = Inked(tinted);
                if (t.inked.w > 0 && target) {
                    t.pixels.resize(static_cast<size_t>(t.inked.w) * static_cast<size_t>(t.inked.h));
                    for (int y = 0; y < t.inked.h; ++y)
                        std::memcpy(t.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(t.inked.w),
                                    static_cast<const Uint8*>(tinted->pixels) +
                                        (t.inked.y + y) * tinted->pitch + t.inked.x * 4,
                                    static_cast<size_t>(t.inked.w) * 4);
                    t.spans.resize(static_cast<size_t>(t.inked.h));
                    blend::Spans(t.pixels.data(), t.inked.w, t.inked.h, t.inked.w, t.spans.data());
                } else if (t.inked.w > 0) {
                    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
                        static_cast<Uint8*>(tinted->pixels) + t.inked.y * tinted->pitch + t.inked.x * 4,
                        t.inked.w, t.inked.h, 32, tinted->pitch, SDL_PIXELFORMAT_ARGB8888);
                    if (part) {
                        t.texture = SDL_CreateTextureFromSurface(r, part);
                        SDL_FreeSurface(part);
                    }
                }
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            }
            if (tinted) SDL_FreeSurface(tinted);
        }
        TextTexture& stored = icons.emplace(IconKey{icon, key.shape, key.colours}, t).first->second;
        return stored.w > 0 ? &stored : nullptr;
    }

    // What a picture without art looks like: a magenta tile crossed in black, impossible to miss.
    void Placeholder(const DrawItem& i) {
        DrawItem tile = i;
        tile.kind = DrawItem::Kind::FilledRect;
        FilledRect(tile, SDL_Color{255, 0, 220, 255});
        Vector2 lo = i.a, hi = i.a + i.b;
        float t = std::max(1.0f, std::min(i.b.x, i.b.y) * 0.08f);
        SDL_Color ink{20, 0, 20, 255};
        Quad(lo, hi, t, ink);
        Quad({lo.x, hi.y}, {hi.x, lo.y}, t, ink);
    }

    // A flag over the whole rect: its stripes, then its marks, each in its own colour under the tint's
    // opacity (a flag keeps its colours whatever the widget's tint).
    void Flag(const DrawItem& i, const PictureInfo& info, Uint8 alpha) {
        auto colour = [alpha](const Color& c) {
            SDL_Color s = ToSdl(c);
            s.a = static_cast<Uint8>(s.a * alpha / 255);
            return s;
        };
        const size_t n = info.colors.size();
        const bool across = info.bands == "horizontal";
        for (size_t k = 0; k < n; ++k) {
            DrawItem band = i;
            band.rotationDeg = 0;
            const float from = static_cast<float>(k) / static_cast<float>(n);
            const float to = static_cast<float>(k + 1) / static_cast<float>(n);
            if (across) {  // top first: the screen's y grows upwards
                band.a = {i.a.x, i.a.y + i.b.y * (1 - to)};
                band.b = {i.b.x, i.b.y * (to - from)};
            } else {
                band.a = {i.a.x + i.b.x * from, i.a.y};
                band.b = {i.b.x * (to - from), i.b.y};
            }
            FilledRect(band, colour(info.colors[k]));
        }
        for (const FlagMark& m : info.marks) {
            const Vector2 lo{i.a.x + i.b.x * m.x0, i.a.y + i.b.y * (1 - m.y1)};
            const Vector2 hi{i.a.x + i.b.x * m.x1, i.a.y + i.b.y * (1 - m.y0)};
            const Vector2 centre = (lo + hi) / 2, half = (hi - lo) / 2;
            const SDL_Color c = colour(m.color);
            switch (m.shape) {
                case FlagMark::Shape::Rect: {
                    DrawItem box = i;
                    box.rotationDeg = 0;
                    box.a = lo;
                    box.b = hi - lo;
                    FilledRect(box, c);
                    break;
                }
                case FlagMark::Shape::Disc: {
                    DrawItem disc = i;
                    disc.a = centre;
                    disc.b = {std::min(half.x, half.y), 0};
                    FilledCircle(disc, c);
                    break;
                }
                case FlagMark::Shape::Star: {
                    // Five points, the first straight up, as a fan from the centre.
                    const float outer = std::min(half.x, half.y), inner = outer * 0.382f;
                    std::vector<Vector2> pts{centre};
                    for (int k = 0; k <= 10; ++k) {
                        const float a = kPi / 2 + kPi * static_cast<float>(k) / 5;
                        const float r = k % 2 == 0 ? outer : inner;
                        pts.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
                    }
                    Polygon(pts, c);
                    break;
                }
                case FlagMark::Shape::Diamond:
                    Polygon({{centre.x, lo.y}, {hi.x, centre.y}, {centre.x, hi.y}, {lo.x, centre.y}}, c);
                    break;
                case FlagMark::Shape::Triangle:
                    Polygon({{lo.x, lo.y}, {hi.x, centre.y}, {lo.x, hi.y}}, c);
                    break;
            }
        }
    }

    void Picture(const DrawItem& i, SDL_Color c) {
        if (i.b.x <= 0 || i.b.y <= 0) return;
        const PictureInfo* info = book ? book->Find(i.text) : nullptr;
        if (!info) return Placeholder(i);
        if (!info->bands.empty()) return Flag(i, *info, c.a);
        DrawItem area = i;
        if ((i.pictureFlags & DrawItem::Backdrop) && info->hasBack) {
            SDL_Color back = ToSdl(info->back);
            back.a = c.a;
            SDL_Color edge{static_cast<Uint8>(std::min(255, back.r + 60)),
                           static_cast<Uint8>(std::min(255, back.g + 60)),
                           static_cast<Uint8>(std::min(255, back.b + 60)), c.a};
            float t = std::max(1.0f, std::min(i.b.x, i.b.y) * 0.05f);
            if (info->round) {
                DrawItem disc = i;
                disc.a = i.a + i.b / 2;
                disc.b = {std::min(i.b.x, i.b.y) / 2, 0};
                FilledCircle(disc, back);
                disc.thickness = t;
                Circle(disc, edge);
            } else {
                FilledRect(i, back);
                DrawItem frame = i;
                frame.thickness = t;
                OutlineRect(frame, edge);
            }
            // The icon sits inside its backdrop.
            area.a = i.a + i.b * 0.14f;
            area.b = i.b * 0.72f;
        }
        SDL_Color tint = c;
        if (!(i.pictureFlags & DrawItem::Flat)) {
            SDL_Color own = ToSdl(info->color);
            tint = {static_cast<Uint8>(own.r * c.r / 255), static_cast<Uint8>(own.g * c.g / 255),
                    static_cast<Uint8>(own.b * c.b / 255), c.a};
        }
        Vector2 centre = area.a + area.b / 2;
        // Turned pictures are rasterized turned, in steps of 3 degrees: the software renderer turns a
        // copy far more slowly than it copies one.
        int degrees = static_cast<int>(std::lround(i.rotationDeg / 3)) * 3 % 360;
        int w, h;
        // Mirrored ones too: the software renderer mirrors a copy through a scratch surface each time.
        const bool mirrored = i.flipX;
        if (degrees == 0) {
            w = Snap(area.b.x);
            h = Snap(area.b.y);
        } else {
            float rad = static_cast<float>(degrees) * kDeg2Rad;
            w = h =
                Snap(std::max(area.b.x, area.b.y) * (std::fabs(std::cos(rad)) + std::fabs(std::sin(rad))));
        }
        SDL_Color outline = i.outline.a > 0 ? ToSdl(i.outline) : SDL_Color{0, 0, 0, 0};
        if (outline.a > 0) outline.a = static_cast<Uint8>(outline.a * c.a / 255);
        int rim = outline.a > 0 ? std::max(2, static_cast<int>(std::lround(std::max(w, h) * 0.035f))) : 0;
        TextTexture* t = Icon(info->icon, w, h, tint, degrees, mirrored, outline, rim);
        if (!t) return Placeholder(i);
        if (!t->pixels.empty()) {
            // What SDL's copy of the texture at the same place gives, without SDL's pixel-by-pixel blend:
            // the renderer's queued drawing goes first, so what is drawn over what stays.
            SDL_RenderFlush(r);
            const int x = static_cast<int>(std::round(centre.x - static_cast<float>(t->w) / 2)) + t->inked.x;
            const int y = static_cast<int>(std::round(static_cast<float>(height) - centre.y -
                                                      static_cast<float>(t->h) / 2)) +
                          t->inked.y;
            Mark(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + t->inked.w),
                 static_cast<float>(y + t->inked.h));
            blend::Picture(Surface(), clip, t->pixels.data(), t->inked.w, t->inked.h, t->inked.w, x, y,
                           t->spans.data());
            return;
        }
        if (!t->texture) return;
        SDL_FRect dst{std::round(centre.x - static_cast<float>(t->w) / 2) + static_cast<float>(t->inked.x),
                      std::round(static_cast<float>(height) - centre.y - static_cast<float>(t->h) / 2) +
                          static_cast<float>(t->inked.y),
                      static_cast<float>(t->inked.w), static_cast<float>(t->inked.h)};
        SDL_RenderCopyF(r, t->texture, nullptr, &dst);
    }

    // Drops the entries not used for `age` frames, and more while the cache holds over `cap`.
    template <class Map, class Free>
    void Drop(Map& cache, long age, size_t cap, Free free) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame - it->second.lastUsed > age || cache.size() > cap) {
                free(it->second);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    blend::Target Surface() const {
        return blend::Target{static_cast<Uint32*>(target->pixels), target->w, target->h, target->pitch / 4};
    }

    void SetClip(const SDL_Rect* rect) {
        SDL_RenderSetClipRect(r, rect);
        clip = rect ? blend::Area{rect->x, rect->y, rect->w, rect->h} : blend::Area{0, 0, 1 << 30, 1 << 30};
    }

    void Clear(const DrawFrame& frame) {
        SetBlend(false);
        SetClip(nullptr);
        SDL_Color bg = ToSdl(frame.background);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(r);
    }

    void DrawItems(const DrawFrame& frame, size_t begin, size_t end) {
        bool clipping = false;
        for (size_t n = begin; n < end; ++n) {
            const PreparedItem& p = frame.items[n];
            if (p.clipped) {
                SDL_Rect area{static_cast<int>(std::floor(p.clip.x)),
                              static_cast<int>(
                                  std::floor(static_cast<float>(frame.height) - (p.clip.y + p.clip.height))),
                              static_cast<int>(std::ceil(p.clip.width)),
                              static_cast<int>(std::ceil(p.clip.height))};
                if (area.w <= 0 || area.h <= 0) continue;
                SetClip(&area);
                clipping = true;
            } else if (clipping) {
                SetClip(nullptr);
                clipping = false;
            }
            DrawOne(p.item);
        }
        if (clipping) SetClip(nullptr);
    }

    void DrawOne(const DrawItem& i) {
        SDL_Color c = ToSdl(i.color);
        if (c.a == 0 && i.kind != DrawItem::Kind::Panel) return;  // a panel may fade in from clear
        // Opaque rects and discs need no blending, which the software renderer does pixel by pixel.
        bool opaqueFill =
            c.a == 255 && (i.kind == DrawItem::Kind::FilledRect || i.kind == DrawItem::Kind::FilledCircle);
        SetBlend(opaqueFill);
        switch (i.kind) {
            case DrawItem::Kind::FilledRect:
                FilledRect(i, c);
                break;
            case DrawItem::Kind::Rect:
                OutlineRect(i, c);
                break;
            case DrawItem::Kind::FilledCircle:
                FilledCircle(i, c);
                break;
            case DrawItem::Kind::Circle:
                Circle(i, c);
                break;
            case DrawItem::Kind::Line:
                Line(i, c);
                break;
            case DrawItem::Kind::Text:
                Text(i, c);
                break;
            case DrawItem::Kind::Panel:
                Panel(i);
                break;
            case DrawItem::Kind::Star:
                Mesh(shapes::Star(i.a, i.b.x, i.b.y, i.color));
                break;
            case DrawItem::Kind::Picture:
                Picture(i, c);
                break;
            case DrawItem::Kind::Wedge:
                Mesh(
                    shapes::Wedge({i.a.x, i.a.y, i.b.x, i.b.y}, i.pivot, i.rotationDeg, i.sweepDeg, i.color));
                break;
        }
    }

    // The leading items that stood still since the last frame (the sky, the ground, the lane's props),
    // drawn once into an opaque texture of the frame's size and copied while they stay as they are.
    // With a target surface the layer is kept as its pixels instead, copied back row by row.
    struct Layer {
        SDL_Texture* texture = nullptr;
        std::vector<Uint32> pixels;
        int w = 0, h = 0;
        Color background{};
        std::vector<PreparedItem> items;
    };
    Layer layer;
    std::vector<PreparedItem> previous;  // the last frame's items
    // Fewer still items than this are drawn as they come: the copy would cost about as much.
    static constexpr size_t kLayerItems = 24;

    static size_t CommonPrefix(const std::vector<PreparedItem>& a, const std::vector<PreparedItem>& b) {
        size_t n = 0, end = std::min(a.size(), b.size());
        while (n < end && a[n] == b[n]) ++n;
        return n;
    }

    void DropLayer() {
        if (layer.texture) SDL_DestroyTexture(layer.texture);
        layer.texture = nullptr;
        layer.w = layer.h = 0;
        layer.items.clear();  // the pixels' memory is kept for the next layer of the same size
        layerOnTarget = false;
    }

    // The layer's pixels back over the marked tiles alone.
    void RestoreMarked() {
        const size_t row = static_cast<size_t>(layer.w);
        auto* surface = static_cast<Uint8*>(target->pixels);
        for (int ty = 0; ty < tilesY; ++ty) {
            const Uint8* tiles = marked.data() + ty * tilesX;
            for (int tx = 0; tx < tilesX;) {
                if (!tiles[tx]) {
                    ++tx;
                    continue;
                }
                const int from = tx;
                while (tx < tilesX && tiles[tx]) ++tx;
                const int x0 = from * kTileW, x1 = std::min(layer.w, tx * kTileW);
                const int y1 = std::min(layer.h, (ty + 1) * kTileH);
                for (int y = ty * kTileH; y < y1; ++y)
                    std::memcpy(surface + static_cast<size_t>(y) * static_cast<size_t>(target->pitch) +
                                    static_cast<size_t>(x0) * 4,
                                layer.pixels.data() + static_cast<size_t>(y) * row + static_cast<size_t>(x0),
                                static_cast<size_t>(x1 - x0) * 4);
            }
        }
    }

    bool LayerReady() const { return layer.texture || (target && layer.w > 0); }

    // The target's pixels into the layer (fromTarget) or back.
    void CopyLayer(bool fromTarget) {
        const size_t row = static_cast<size_t>(layer.w) * 4;
        auto* surface = static_cast<Uint8*>(target->pixels);
        auto* kept = reinterpret_cast<Uint8*>(layer.pixels.data());
        if (static_cast<size_t>(target->pitch) == row) {
            const size_t all = row * static_cast<size_t>(layer.h);
            fromTarget ? std::memcpy(kept, surface, all) : std::memcpy(surface, kept, all);
            return;
        }
        for (int y = 0; y < layer.h; ++y) {
            Uint8* s = surface + static_cast<size_t>(y) * static_cast<size_t>(target->pitch);
            Uint8* k = kept + static_cast<size_t>(y) * row;
            fromTarget ? std::memcpy(k, s, row) : std::memcpy(s, k, row);
        }
    }

    // With a target surface: the layer's items drawn on it and kept as its pixels (true), the rest of the
    // frame to be drawn over them.
    bool BuildPixelLayer(const DrawFrame& frame, size_t still) {
        if (frame.width != target->w || frame.height != target->h) return false;
        Clear(frame);
        DrawItems(frame, 0, still);
        SDL_RenderFlush(r);
        layer.pixels.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
        layer.w = frame.width;
        layer.h = frame.height;
        CopyLayer(true);
        tilesX = (layer.w + kTileW - 1) / kTileW;
        tilesY = (layer.h + kTileH - 1) / kTileH;
        marked.assign(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY), 0);
        return true;
    }

    // How many leading items of the frame the layer holds once it is brought up to date (0: none, the
    // frame is drawn whole). A layer is made of the items that have not changed since the last frame,
    // so a moving camera or a fading backdrop is drawn directly rather than rebuilt every frame.
    size_t StillPrefix(const DrawFrame& frame, bool& drawn) {
        drawn = false;
        const bool sameFrame = LayerReady() && layer.w == frame.width && layer.h == frame.height &&
                               layer.background == frame.background;
        if (sameFrame && CommonPrefix(frame.items, layer.items) == layer.items.size())
            return layer.items.size();
        DropLayer();
        size_t still = CommonPrefix(frame.items, previous);
        if (still < kLayerItems || frame.width <= 0 || frame.height <= 0) return 0;
        if (target) {
            if (!BuildPixelLayer(frame, still)) return 0;
            drawn = true;
            layer.background = frame.background;
            layer.items.assign(frame.items.begin(), frame.items.begin() + static_cast<std::ptrdiff_t>(still));
            return still;
        }
        layer.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frame.width,
                                          frame.height);
        if (!layer.texture) return 0;
        if (SDL_SetRenderTarget(r, layer.texture) != 0) {
            DropLayer();
            return 0;
        }
        Clear(frame);
        DrawItems(frame, 0, still);
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
        layer.w = frame.width;
        layer.h = frame.height;
        layer.background = frame.background;
        layer.items.assign(frame.items.begin(), frame.items.begin() + static_cast<std::ptrdiff_t>(still));
        return still;
    }

    // Every this many frames the caches are looked through for what to drop: a walk over all their
    // entries, not worth making every frame for what ages in hundreds.
    static constexpr long kEvictEvery = 16;

    void Evict() {
        if (frame % kEvictEvery != 0) return;
        // Pictures not drawn for ten seconds' worth of frames go, texts after two; floods are capped.
        Drop(icons, 600, 2048, [](TextTexture& t) {
            if (t.texture) SDL_DestroyTexture(t.texture);
        });
        Drop(iconSurfaces, 600, 1024, [](IconSurface& s) {
            if (s.surface) SDL_FreeSurface(s.surface);
        });
        Drop(texts, 120, 2048, [](TextTexture& t) {
            if (t.texture) SDL_DestroyTexture(t.texture);
        });
    }
};

Rasterizer::Rasterizer(SDL_Renderer* renderer, Fonts& fonts, PictureBook* pictures, SDL_Surface* target)
    : impl_(std::make_unique<Impl>(renderer, fonts, pictures, target)) {}
Rasterizer::~Rasterizer() = default;

void Rasterizer::Draw(DrawFrame&& frame) {
    Impl& d = *impl_;
    SDL_Renderer* r = d.r;
    d.height = frame.height;
    ++d.frame;
    bool drawn = false;  // the layer was just drawn on the target, which holds it already
    const size_t still = d.StillPrefix(frame, drawn);
    if (still > 0 && d.layer.texture) {
        // The layer's texture is opaque: copied as it is, it stands for clearing and drawing its items.
        d.SetClip(nullptr);
        SDL_RenderCopy(r, d.layer.texture, nullptr, nullptr);
    } else if (still > 0) {
        // Its pixels stand for them just as well: copied over the whole target, or, when the target
        // holds the layer from the last frame, over where that frame's other items went.
        d.SetClip(nullptr);
        SDL_RenderFlush(r);
        if (!drawn) d.layerOnTarget ? d.RestoreMarked() : d.CopyLayer(false);
        std::fill(d.marked.begin(), d.marked.end(), Uint8{0});
        d.marking = true;
    } else {
        d.layerOnTarget = false;
        d.Clear(frame);
    }
    d.DrawItems(frame, still, frame.items.size());
    d.SetClip(nullptr);
    if (d.marking) {
        d.marking = false;
        d.layerOnTarget = true;
    }
    std::swap(d.previous, frame.items);
    d.Evict();
}

}  // namespace engine
