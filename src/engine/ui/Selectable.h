#pragma once
// Base of the widgets a player operates (buttons, toggles, sliders, input fields): the interactable
// switch (also off when a canvas group above says so) and the colour tint laid over the target
// graphic for the normal, highlighted (pointer over), pressed and disabled states.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour, public IPointerHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g);
    State CurrentState() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    RectTransform* rectTransform() const;

    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    Transition transition = Transition::ColorTint;

    unsigned PointerEvents() const override {
        return PointerEventMask::Down | PointerEventMask::Up | PointerEventMask::Hover;
    }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Sets the tint at once (no fade), for a state change that must show now.
    void ApplyTintNow();

private:
    Color TargetTint() const;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
    Color tint_{1, 1, 1, 1};
    Color tintFrom_{1, 1, 1, 1};
    Color tintTo_{1, 1, 1, 1};
    float fadeElapsed_ = 0;
};

}  // namespace engine
