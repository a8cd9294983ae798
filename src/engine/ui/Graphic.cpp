/*
 * Gives drawn widgets their blended colour and their pointer hit area, both worked out afresh on
 * each call. Waking makes sure there is a rect; enabling and disabling mark the layout dirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Alphas multiply: a colour at 1, a tint at 0.5 and groups at 0.5 together draw at 0.25. Groups
// leave red, green and blue alone.
Color Graphic::DrawColor() const {
    float groups = CanvasGroup::AlphaOf(gameObject());
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groups};
}

bool Graphic::IsRaycastTarget() const {
    return raycastTarget_ && isActiveAndEnabled();
}

bool Graphic::HitTest(Vector2 point) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(point);
}

void Graphic::Fields(FieldVisitor& f) {
    f("color", color_);
    f("raycastTarget", raycastTarget_);
}

void Graphic::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

void Graphic::OnEnable() {
    LayoutUtility::MarkDirty(transform());
}

void Graphic::OnDisable() {
    LayoutUtility::MarkDirty(transform());
}

}  // namespace engine
