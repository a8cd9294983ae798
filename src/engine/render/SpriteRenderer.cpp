#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/render/PictureBook.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& f) {
    f("sprite", sprite_);
    f("color", color_);
    f("size", size_);
    f("flipX", flipX_);
    f("flipY", flipY_);
    f("sortingOrder", sortingOrder_);
    f("depthByY", depthByY_);
}

void SpriteRenderer::DrawWorld(DrawList& list) {
    if (sprite_.empty() || !isActiveAndEnabled() || color_.a <= 0) return;
    Vector3 pos = transform()->position();
    Vector3 scale = transform()->lossyScale();
    float w = size_.x * std::fabs(scale.x);
    float h = size_.y * std::fabs(scale.y);
    if (!(w > 0) || !(h > 0)) return;
    float pointing = 0;
    if (Engine* e = Engine::CurrentOrNull())
        if (const PictureInfo* info = e->Module<PictureBook>().Find(sprite_)) pointing = info->angle;
    bool mirrored = flipX_ != (scale.x < 0);
    DrawItem& item = list.Picture({pos.x, pos.y}, {w, h}, sprite_, color_, sortingOrder_);
    // A picture upside down is one mirrored and turned half a turn.
    item.flipX = mirrored != flipY_;
    // Turned to where the object's right points, so a shot turned about any axis flies nose first.
    Vector3 right = transform()->right();
    float heading =
        (std::fabs(right.x) + std::fabs(right.y) > 1e-5f) ? std::atan2(right.y, right.x) * kRad2Deg : 0.0f;
    item.rotationDeg = heading - pointing + (flipY_ ? 180.0f : 0.0f);
    if (depthByY_) item.depth = -(pos.y - h * 0.5f);
}

}  // namespace engine

ENGINE_COMPONENT(engine::SpriteRenderer);
