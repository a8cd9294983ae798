#include "engine/render/Rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontsImpl.h"
#include "engine/render/PanelGeometry.h"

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
    int height = 0;
    long frame = 0;

    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    std::unordered_map<std::string, TextTexture> texts;

    Impl(SDL_Renderer* renderer, Fonts& f) : r(renderer), fonts(f) {}
    ~Impl() {
        for (auto& [k, t] : texts)
            if (t.texture) SDL_DestroyTexture(t.texture);
    }

    // Screen (y up) to SDL (y down).
    SDL_FPoint P(Vector2 p) const { return SDL_FPoint{p.x, static_cast<float>(height) - p.y}; }

    void Polygon(const std::vector<Vector2>& pts, SDL_Color c) {
        if (pts.size() < 3) return;
        std::vector<SDL_Vertex> v;
        v.reserve(pts.size());
        for (Vector2 p : pts) v.push_back(SDL_Vertex{P(p), c, SDL_FPoint{0, 0}});
        std::vector<int> idx;
        for (size_t i = 1; i + 1 < pts.size(); ++i) {
            idx.push_back(0);
            idx.push_back(static_cast<int>(i));
            idx.push_back(static_cast<int>(i + 1));
        }
        SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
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

    void FilledRect(const DrawItem& i, SDL_Color c) {
        if (i.b.x <= 0 || i.b.y <= 0) return;
        if (std::fabs(i.rotationDeg) < 1e-3f) {
            SDL_FRect rect{i.a.x, static_cast<float>(height) - (i.a.y + i.b.y), i.b.x, i.b.y};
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

    static int Segments(float radius) { return std::clamp(static_cast<int>(radius * 0.6f) + 12, 12, 128); }

    void FilledCircle(const DrawItem& i, SDL_Color c) {
        float radius = i.b.x;
        if (radius <= 0) return;
        int n = Segments(radius);
        std::vector<Vector2> pts;
        pts.reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
            pts.push_back(i.a + Vector2{std::cos(a), std::sin(a)} * radius);
        }
        Polygon(pts, c);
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
        SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    }

    void Mesh(const ShapeMesh& m) {
        if (m.indices.empty()) return;
        std::vector<SDL_Vertex> v;
        v.reserve(m.vertices.size());
        for (const ShapeVertex& s : m.vertices) v.push_back(SDL_Vertex{P(s.p), ToSdl(s.c), SDL_FPoint{0, 0}});
        SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), m.indices.data(),
                           static_cast<int>(m.indices.size()));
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
            SDL_RenderDrawLineF(r, a.x, a.y, b.x, b.y);
            return;
        }
        Quad(i.a, i.b, i.thickness, c);
    }

    TextTexture* Texture(const std::string& text, int px) {
        std::string key = std::to_string(px) + ":" + text;
        auto it = texts.find(key);
        if (it != texts.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        TTF_Font* font = fonts.impl().Font(px);
        if (!font) return nullptr;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        TextTexture t;
        t.texture = SDL_CreateTextureFromSurface(r, s);
        t.w = s->w;
        t.h = s->h;
        t.lastUsed = frame;
        SDL_FreeSurface(s);
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        return &texts.emplace(std::move(key), t).first->second;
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
                    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(t->texture, c.a);
                    SDL_RenderCopyF(r, t->texture, nullptr, &dst);
                }
            centreY -= skip;
        }
    }

    void Evict() {
        // Texts not drawn for two seconds' worth of frames go; a flood of new ones is capped.
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed > 120 || texts.size() > 2048) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Rasterizer::Rasterizer(SDL_Renderer* renderer, Fonts& fonts)
    : impl_(std::make_unique<Impl>(renderer, fonts)) {}
Rasterizer::~Rasterizer() = default;

void Rasterizer::Draw(const DrawFrame& frame) {
    Impl& d = *impl_;
    SDL_Renderer* r = d.r;
    d.height = frame.height;
    ++d.frame;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Color bg = ToSdl(frame.background);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r);
    bool clipping = false;
    for (const PreparedItem& p : frame.items) {
        if (p.clipped) {
            SDL_Rect clip{
                static_cast<int>(std::floor(p.clip.x)),
                static_cast<int>(std::floor(static_cast<float>(frame.height) - (p.clip.y + p.clip.height))),
                static_cast<int>(std::ceil(p.clip.width)), static_cast<int>(std::ceil(p.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(r, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(r, nullptr);
            clipping = false;
        }
        const DrawItem& i = p.item;
        SDL_Color c = ToSdl(i.color);
        if (c.a == 0 && i.kind != DrawItem::Kind::Panel) continue;  // a panel may fade in from clear
        switch (i.kind) {
            case DrawItem::Kind::FilledRect:
                d.FilledRect(i, c);
                break;
            case DrawItem::Kind::Rect:
                d.OutlineRect(i, c);
                break;
            case DrawItem::Kind::FilledCircle:
                d.FilledCircle(i, c);
                break;
            case DrawItem::Kind::Circle:
                d.Circle(i, c);
                break;
            case DrawItem::Kind::Line:
                d.Line(i, c);
                break;
            case DrawItem::Kind::Text:
                d.Text(i, c);
                break;
            case DrawItem::Kind::Panel:
                d.Panel(i);
                break;
            case DrawItem::Kind::Star:
                d.Mesh(shapes::Star(i.a, i.b.x, i.b.y, i.color));
                break;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    d.Evict();
}

}  // namespace engine
