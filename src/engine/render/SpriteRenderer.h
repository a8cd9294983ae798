#pragma once
// A flat picture in the world: the picture book's picture of the sprite's name, of the given size,
// centred on its object and turned with it (a projectile's icon follows its flight: the picture's own
// pointing angle is taken off). An unknown name draws the renderer's placeholder.
//
// Template fields: "sprite" (the picture's name; empty draws nothing), "color" (multiplies the picture's
// colours), "size" (world units, scaled by the object's scale), "flipX", "flipY", "sortingOrder",
// "depthByY" (true: sorted with the units by where it stands, its lower edge).
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class SpriteRenderer : public Behaviour, public IWorldDrawable {
public:
    void Fields(FieldVisitor& f) override;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(const std::string& name) { sprite_ = name; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool depthByY() const { return depthByY_; }
    void SetDepthByY(bool on) { depthByY_ = on; }

    void DrawWorld(DrawList& list) override;

private:
    std::string sprite_;
    Color color_{1, 1, 1, 1};
    Vector2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    bool depthByY_ = false;
};

}  // namespace engine
