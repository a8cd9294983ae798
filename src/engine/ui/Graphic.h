#pragma once
// Base of the widgets that draw (Image, Text): a colour, whether the pointer can hit it, and the tint
// that selectables lay over it. The colour drawn is colour x tint, with the alpha of the canvas groups
// above multiplied in.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour, public IScreenDrawable, public IRaycastTarget {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    Color DrawColor() const;

    bool IsRaycastTarget() const override;
    bool HitTest(Vector2 point) const override;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tint_ = Color::White();
};

}  // namespace engine
