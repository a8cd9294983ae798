#pragma once
// A flat picture in the world: a named sprite drawn as a tinted rectangle of the given size, centred on
// its object, with the sprite's name written on it (the game draws without art).
//
// Template fields: "sprite" (the name shown; empty draws nothing), "color", "size" (world units, scaled by
// the object's scale), "flipX", "flipY", "sortingOrder".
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

    void DrawWorld(DrawList& list) override;

private:
    std::string sprite_;
    Color color_{1, 1, 1, 1};
    Vector2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
