#pragma once
// A coloured rectangle, or a sprite. We have no art: a sprite is drawn as a placeholder, a rectangle
// tinted from the sprite's name with the name written on it. The filled type shows fillAmount of the
// rect: horizontally or vertically from fillOrigin, or as a pie (radial 90, 180 or 360 degrees).
#include <string>

#include "engine/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    // Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90: 0 lower left,
    // 1 upper left, 2 upper right, 3 lower right; radial 180: 0 bottom, 1 left, 2 top, 3 right;
    // radial 360: 0 bottom, 1 right, 2 top, 3 left.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = math::Clamp01(v); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    // The sprite's own size in canvas units (none known: zero).
    Vector2 spriteSize() const { return spriteSize_; }
    void SetSpriteSize(Vector2 s) { spriteSize_ = s; }
    // The sliced type's border (left, right, top, bottom) in canvas units: the frame that does not stretch.
    struct Border {
        float left = 0, right = 0, top = 0, bottom = 0;
        void Fields(FieldVisitor& f) {
            f("left", left);
            f("right", right);
            f("top", top);
            f("bottom", bottom);
        }
    };
    const Border& border() const { return border_; }
    void SetBorder(Border b) { border_ = b; }
    // Sizes the rect to the sprite's own size, when one is known.
    void SetNativeSize();

    float PreferredSize(int axis) const override;

    void DrawScreen(DrawList& list) override;
    void Fields(FieldVisitor& f) override;

private:
    void DrawRadial(DrawList& list, const RectTransform& rt, Rect r, Color c) const;

    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    Vector2 spriteSize_{};
    Border border_{};
};

}  // namespace engine
