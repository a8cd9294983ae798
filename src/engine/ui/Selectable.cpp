/*
 * Works out a widget's state from its interactable, pressed and hovered flags and shows it as a
 * tint on the target graphic. The pointer handlers only set flags; Update notices that the wanted
 * tint has changed and fades to it in unscaled time. ApplyTintNow skips the fade when the widget
 * is enabled or disabled or gets another graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableOf(gameObject());
}

// The order is the priority: disabled hides a press, and a press hides hovering.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    ApplyTintNow();
}

RectTransform* Selectable::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}
void Selectable::OnPointerUp(const PointerEvent&) {
    // Not tied to IsInteractable, so a widget switched off while held does not stay pressed.
    pressed_ = false;
}
void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
}

Color Selectable::TargetTint() const {
    Color c = normalColor;
    switch (CurrentState()) {
        case State::Normal:
            c = normalColor;
            break;
        case State::Highlighted:
            c = highlightedColor;
            break;
        case State::Pressed:
            c = pressedColor;
            break;
        case State::Disabled:
            c = disabledColor;
            break;
    }
    // The multiplier scales alpha too, and results are capped: 0.78 at a multiplier of 2 becomes
    // 1.
    auto m = [&](float v) { return math::Clamp01(v * colorMultiplier); };
    return {m(c.r), m(c.g), m(c.b), m(c.a)};
}

void Selectable::ApplyTintNow() {
    if (transition != Transition::ColorTint) return;
    // All three are set together so that Update finds no unfinished fade to continue.
    tint_ = tintFrom_ = tintTo_ = TargetTint();
    if (Graphic* g = targetGraphic_.Get()) g->SetTint(tint_);
}

void Selectable::Update() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    Color want = TargetTint();
    // Compares colours, not states, so editing the current state's colour also starts a fade, and
    // two states with the same colour cause none.
    if (!(want == tintTo_)) {
        // A new state: fade from the tint shown now to the state's over fadeDuration.
        tintFrom_ = tint_;
        tintTo_ = want;
        fadeElapsed_ = 0;
    }
    fadeElapsed_ += Time::unscaledDeltaTime();
    // A duration of zero or less shows the new tint at once and avoids dividing by zero.
    float t = fadeDuration <= 0 ? 1.0f : math::Clamp01(fadeElapsed_ / fadeDuration);
    tint_ = Color::Lerp(tintFrom_, tintTo_, t);
    g->SetTint(tint_);
}

void Selectable::Fields(FieldVisitor& f) {
    f("interactable", interactable_);
    f("transition", transition);
    f("targetGraphic", targetGraphic_);
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    f("colorMultiplier", colorMultiplier);
    f("fadeDuration", fadeDuration);
}

void Selectable::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
    // A graphic that is already assigned wins over the one found on the object.
    if (!targetGraphic_) targetGraphic_ = GetInterface<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTintNow();
}

void Selectable::OnDisable() {
    // Cleared before the tint is applied, so a pressed or highlighted colour is not left on the
    // graphic.
    pressed_ = hovered_ = false;
    ApplyTintNow();
}

}  // namespace engine
