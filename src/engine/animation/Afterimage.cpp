/*
 * Update ages the stored copies, erases the expired ones, then appends a snapshot of the current
 * figure when the interval is up; DrawWorld only reads that list. Copies are appended with age 0
 * and age together, so the list stays sorted oldest first, which the erasing and trimming from the
 * front rely on.
 */
#include "engine/animation/Afterimage.h"

#include <algorithm>

#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/render/GraphicsQuality.h"

namespace engine {

void Afterimage::Fields(FieldVisitor& f) {
    f("color", color_);
    f("interval", interval_);
    f("life", life_);
    engine::Bounded(f, "count", count_, 0, 100);
}

void Afterimage::OnEnable() {
    // The first copy is left on the first frame.
    sinceLast_ = interval_;
}

void Afterimage::OnDisable() {
    copies_.clear();
}

void Afterimage::Update() {
    float dt = std::max(0.0f, Time::deltaTime());
    for (Copy& c : copies_) c.age += dt;
    // The ages fall from front to back, so the first copy still younger than life_ ends the
    // expired run.
    auto faded =
        std::find_if(copies_.begin(), copies_.end(), [this](const Copy& c) { return c.age < life_; });
    copies_.erase(copies_.begin(), faded);
    sinceLast_ += dt;
    if (sinceLast_ + 1e-6f < interval_ || count_ <= 0) return;
    sinceLast_ = 0;
    auto* skeleton = gameObject()->GetComponent<SkeletonAnimation>();
    std::optional<FigureFrame> now = skeleton ? skeleton->CurrentFigure() : std::nullopt;
    // The timer is already reset here, so without a figure the next attempt comes a full interval
    // later.
    if (!now) return;
    copies_.push_back({*now, 0});
    if (copies_.size() > static_cast<size_t>(count_))
        copies_.erase(copies_.begin(), copies_.end() - static_cast<std::ptrdiff_t>(count_));
}

void Afterimage::DrawWorld(DrawList& list) {
    if (!enabled() || !gameObject()->activeInHierarchy() || life_ <= 0) return;
    auto* skeleton = gameObject()->GetComponent<SkeletonAnimation>();
    const int order = (skeleton ? skeleton->sortingOrder() : 0) - 1;
    const GraphicsQuality* quality = gameObject()->engine().FindModule<GraphicsQuality>();
    for (size_t index = 0; index < copies_.size(); ++index) {
        const Copy& c = copies_[index];
        if (quality && !quality->DrawsAfterimage(index)) continue;
        // With life_ 0.35, a copy aged 0.07 has fade 0.8, so a colour alpha of 0.6 becomes 0.48
        // before the body's own alpha is applied.
        float fade = 1 - c.age / life_;
        if (fade <= 0) continue;
        Color tint{color_.r, color_.g, color_.b, color_.a * fade * c.frame.body.a};
        DrawItem& item = list.Picture(c.frame.centre, c.frame.size, c.frame.figure, tint, order);
        item.pictureFlags = DrawItem::Flat;
        item.rotationDeg = c.frame.rotationDeg;
        item.flipX = c.frame.flipX;
        item.depth = c.frame.depth;
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::Afterimage);
