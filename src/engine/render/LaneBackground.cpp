#include "engine/render/LaneBackground.h"

#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureBook.h"

namespace engine {

namespace {

// A fixed scatter: the same numbers for the same seed and index, from 0 to 1.
float Hash01(uint32_t seed, uint32_t i) {
    uint32_t h = seed * 2654435761u ^ (i + 0x9E3779B9u) * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

void LaneBackground::Fields(FieldVisitor& f) {
    f("background", background_);
    f("laneTop", laneTop_);
    f("laneBottom", laneBottom_);
}

Rect LaneBackground::View() const {
    if (Engine* e = Engine::CurrentOrNull())
        if (Camera* cam = Camera::ViewOf(*e)) return cam->ViewRect();
    return area_;
}

void LaneBackground::DrawWorld(DrawList& list) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || background_.empty()) return;
    const PictureInfo* scene = engine->Module<PictureBook>().Find(background_);
    LaidFor key{background_, scene, laneTop_, laneBottom_, View()};
    if (!hasLaid_ || !(key == laidFor_)) {
        laid_.Clear();
        Lay(laid_, scene, key.view);
        laidFor_ = std::move(key);
        hasLaid_ = true;
    }
    for (const DrawItem& i : laid_.items()) list.Add(i);
}

void LaneBackground::Lay(DrawList& list, const PictureInfo* scene, Rect v) const {
    // A little wider than the view, so a shaking camera shows no edge.
    v = {v.x - 1, v.y - 1, v.width + 2, v.height + 2};
    float top = v.y + v.height, bottom = v.y;
    float horizon = laneTop_ + 0.35f;
    if (!scene || scene->colors.size() < 6) {
        // Without its scene the lane still reads as ground under a plain sky.
        list.FilledRect({v.x, horizon}, {v.width, top - horizon}, Color{0.3f, 0.45f, 0.65f, 1}, kOrder);
        list.FilledRect({v.x, bottom}, {v.width, horizon - bottom}, Color{0.3f, 0.4f, 0.25f, 1}, kOrder + 10);
        return;
    }
    const std::vector<Color>& c = scene->colors;
    Color skyTop = c[0], skyLow = c[1], far = c[2], ground = c[3], shade = c[4], prop = c[5];
    uint32_t seed = 0;
    for (unsigned char ch : scene->title) seed = seed * 31 + ch;

    // Sky: bands from the top down to the horizon.
    const int bands = 16;
    float skyH = top - horizon;
    if (skyH > 0)
        for (int k = 0; k < bands; ++k) {
            float t = (static_cast<float>(k) + 0.5f) / bands;
            float y0 = top - skyH * static_cast<float>(k + 1) / bands;
            list.FilledRect({v.x, y0}, {v.width, skyH / bands + 0.01f}, Color::Lerp(skyTop, skyLow, t),
                            kOrder);
        }

    // Far silhouettes: a row of rolling hills and the map's far shapes standing on the horizon.
    for (int k = 0; k < 9; ++k) {
        float x = v.x + v.width * (static_cast<float>(k) + Hash01(seed, k) * 0.6f) / 8;
        float r = 1.2f + Hash01(seed, 40 + k) * 1.3f;
        list.FilledEllipse({x, horizon - 0.1f}, {r, 0.35f + Hash01(seed, 80 + k) * 0.45f}, Shade(far, 0.9f),
                           kOrder + 5);
    }
    if (!scene->far.empty()) {
        int n = static_cast<int>(v.width / 1.1f);
        for (int k = 0; k < n; ++k) {
            const std::string& icon = scene->far[static_cast<size_t>(k) % scene->far.size()];
            float s = 0.9f + Hash01(seed, 120 + k) * 1.0f;
            float x = v.x + (static_cast<float>(k) + Hash01(seed, 160 + k)) * v.width / static_cast<float>(n);
            DrawItem& it = list.Picture({x, horizon + s * 0.38f}, {s, s}, "Prop/" + icon,
                                        Shade(far, 0.78f + 0.14f * Hash01(seed, 200 + k)), kOrder + 6);
            it.pictureFlags = DrawItem::Flat;
            it.flipX = Hash01(seed, 240 + k) < 0.5f;
        }
    }

    // Ground: the strip, a darker band where it meets the horizon, the lane's worn path, and a texture.
    list.FilledRect({v.x, bottom}, {v.width, horizon - bottom}, ground, kOrder + 10);
    list.FilledRect({v.x, horizon - 0.25f}, {v.width, 0.25f}, Shade(ground, 0.82f), kOrder + 11);
    list.FilledRect({v.x, laneBottom_ - 0.15f}, {v.width, laneTop_ - laneBottom_ + 0.3f},
                    Color::Lerp(ground, Color{0.85f, 0.78f, 0.6f, 1}, 0.12f), kOrder + 11);
    list.FilledRect({v.x, laneTop_ + 0.1f}, {v.width, 0.05f}, Shade(ground, 0.75f), kOrder + 12);
    list.FilledRect({v.x, laneBottom_ - 0.2f}, {v.width, 0.05f}, Shade(ground, 0.75f), kOrder + 12);
    int tufts = static_cast<int>(v.width * (horizon - bottom) * 1.6f);
    for (int k = 0; k < tufts; ++k) {
        float x = v.x + Hash01(seed, 1000 + k) * v.width;
        float y = bottom + Hash01(seed, 3000 + k) * (horizon - 0.3f - bottom);
        float r = 0.04f + Hash01(seed, 5000 + k) * 0.09f;
        Color tone = Hash01(seed, 7000 + k) < 0.5f ? shade : Color::Lerp(ground, Color::White(), 0.12f);
        list.FilledEllipse({x, y}, {r * 1.8f, r * 0.7f}, Color{tone.r, tone.g, tone.b, 0.8f}, kOrder + 13);
    }

    // Props: a row along the far edge (behind the lane) and one along the near edge (the camera's bottom).
    if (!scene->props.empty()) {
        int n = static_cast<int>(v.width / 1.6f);
        // A row: its edge, which way it scatters from it, its size range, brightness and order.
        auto row = [&](float edge, float scatter, float size, float grow, float bright, float brightRange,
                       uint32_t salt, int first, int order) {
            for (int k = 0; k < n; ++k) {
                const std::string& icon = scene->props[static_cast<size_t>(k + first) % scene->props.size()];
                float s = size + Hash01(seed, salt + k) * grow;
                float x = v.x + (static_cast<float>(k) + Hash01(seed, salt + 100 + k)) * v.width /
                                    static_cast<float>(n);
                float y = edge + scatter * Hash01(seed, salt + 200 + k);
                DrawItem& it =
                    list.Picture({x, y + s * 0.45f}, {s, s}, "Prop/" + icon,
                                 Shade(prop, bright + brightRange * Hash01(seed, salt + 300 + k)), order);
                it.pictureFlags = DrawItem::Flat;
                it.flipX = Hash01(seed, salt + 400 + k) < 0.5f;
            }
        };
        row(laneTop_ + 0.15f, 0.2f, 0.45f, 0.35f, 0.85f, 0.25f, 9000, 0, kOrder + 20);
        row(laneBottom_ - 0.35f, -0.4f, 0.5f, 0.4f, 0.7f, 0, 9500, 1, kOrder + 30);
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::LaneBackground);
