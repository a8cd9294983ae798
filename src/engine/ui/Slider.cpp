/*
 * Turns presses, drags and setter calls into one value and shows it through the anchors of the
 * fill and handle. A pointer position becomes a fraction of the track, then a value, and passes
 * through Set, which clamps it, refreshes the anchors and then tells listeners. Range setters go
 * the same way. The field visitor reaches the members directly, so Awake clamps and places
 * everything again.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

// The limits are sorted first, so a slider whose minValue is above its maxValue still clamps.
// Rounding takes halves away from zero: 2.5 becomes 3.
float Slider::Clamped(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

// An unchanged value still refreshes the visuals, since the range may have moved under it: 5 is
// half of 0 to 10 but a quarter of 0 to 20. Listeners run last and see the new value and anchors.
void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// Setting the value to itself clamps it to the new limit: 0.2 with a new minimum of 0.5 becomes
// 0.5, and listeners are told.
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0;
    return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = vertical() ? 1 : 0;
    auto setAxis = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // At n = 0.25 a reversed fill spans 0.75 to 1, a forward one 0 to 0.25. The anchors of the
        // other axis are kept.
        if (reversed()) {
            lo = setAxis(lo, 1 - n);
            hi = setAxis(hi, 1);
        } else {
            lo = setAxis(lo, 0);
            hi = setAxis(hi, n);
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        float at = reversed() ? 1 - n : n;
        handle->SetAnchors(setAxis(handle->anchorMin(), at), setAxis(handle->anchorMax(), at));
    }
}

// The parent is measured, not the handle or fill itself, because their anchors are fractions of it
// and they move with the value.
void Slider::FollowPointer(Vector2 point) {
    if (!IsInteractable()) return;
    // The area the value runs along: the handle's or the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect_.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = rectTransform();
    if (!area) return;
    Rect r = area->rect();
    Vector2 local = area->WorldToLocalPoint(point);
    // The rect's origin is taken off first: x -100, width 200 and a local x of 50 give 0.75.
    float n = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    n = math::Clamp01(n);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e.position);
}

void Slider::DrawScreen(DrawList& list) {
    if (fillRect_ || handleRect_) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    float n = normalizedValue();
    // From here n is the knob's position from the left or bottom edge, so a reversed fill covers
    // the remaining 1 - n up to the far edge.
    if (reversed()) n = 1 - n;
    float alpha = IsInteractable() ? 1.0f : 0.5f;
    Color track{0.25f, 0.25f, 0.3f, alpha}, fill{0.35f, 0.65f, 1.0f, alpha}, knob{0.95f, 0.95f, 0.95f, alpha};
    if (vertical()) {
        float w = r.width * 0.4f;
        Rect t{r.x + (r.width - w) / 2, r.y, w, r.height};
        uidraw::FilledRect(list, *rt, t, track);
        Rect f = reversed() ? Rect{t.x, r.y + r.height * n, w, r.height * (1 - n)}
                            : Rect{t.x, r.y, w, r.height * n};
        uidraw::FilledRect(list, *rt, f, fill);
        float k = r.width;
        uidraw::FilledRect(list, *rt, {r.x, r.y + r.height * n - k / 4, k, k / 2}, knob);
    } else {
        float h = r.height * 0.4f;
        Rect t{r.x, r.y + (r.height - h) / 2, r.width, h};
        uidraw::FilledRect(list, *rt, t, track);
        Rect f =
            reversed() ? Rect{r.x + r.width * n, t.y, r.width * (1 - n), h} : Rect{r.x, t.y, r.width * n, h};
        uidraw::FilledRect(list, *rt, f, fill);
        float k = r.height;
        uidraw::FilledRect(list, *rt, {r.x + r.width * n - k / 4, r.y, k / 2, k}, knob);
    }
}

void Slider::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("fillRect", fillRect_);
    f("handleRect", handleRect_);
    f("direction", direction_);
    f("minValue", minValue_);
    f("maxValue", maxValue_);
    f("wholeNumbers", wholeNumbers_);
    f("value", value_);
    f("onValueChanged", onValueChanged);
}

// Clamps without Set, so this step does not fire onValueChanged.
void Slider::Awake() {
    Selectable::Awake();
    value_ = Clamped(value_);
    UpdateVisuals();
}

}  // namespace engine

ENGINE_COMPONENT(engine::Slider);
