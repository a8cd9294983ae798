#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& f) {
    f("sprite", sprite_);
    f("color", color_);
    f("size", size_);
    f("flipX", flipX_);
    f("flipY", flipY_);
    f("sortingOrder", sortingOrder_);
}

void SpriteRenderer::DrawWorld(DrawList& list) {
    if (sprite_.empty() || !isActiveAndEnabled() || color_.a <= 0) return;
    Vector3 pos = transform()->position();
    Vector3 scale = transform()->lossyScale();
    float w = size_.x * std::fabs(scale.x);
    float h = size_.y * std::fabs(scale.y);
    if (!(w > 0) || !(h > 0)) return;
    list.FilledRect({pos.x - w * 0.5f, pos.y - h * 0.5f}, {w, h}, color_, sortingOrder_);
    Color ink{color_.r * 0.25f, color_.g * 0.25f, color_.b * 0.25f, color_.a};
    // A dark corner on the side the picture faces, so flips show.
    float facing = (flipX_ != (scale.x < 0)) ? -1.0f : 1.0f;
    float mark = std::min(w, h) * 0.2f;
    float top = flipY_ ? pos.y - h * 0.5f : pos.y + h * 0.5f - mark;
    list.FilledRect({pos.x + facing * (w * 0.5f - mark * 0.5f) - mark * 0.5f, top}, {mark, mark}, ink,
                    sortingOrder_);
    float text = std::min(h * 0.4f, w / std::max(1.0f, static_cast<float>(sprite_.size())) * 1.6f);
    list.Text({pos.x, pos.y}, sprite_, text, ink, 0, sortingOrder_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::SpriteRenderer);
