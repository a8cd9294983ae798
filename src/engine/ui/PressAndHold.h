#pragma once
// Press-and-hold on a widget: onDown when the pointer goes down on it, onHold every frame while it
// stays down (with the seconds held, unscaled), then onUp when the pointer is released, or onExit
// when the pointer slides off it first (the hold ends there).
#include "engine/Automation.h"
#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class PressAndHold : public Behaviour, public IPointerHandler, public IHoldable {
public:
    UiEvent<> onDown;
    UiEvent<float> onHold;
    UiEvent<> onUp;
    UiEvent<> onExit;

    bool isHeld() const { return held_; }
    float heldTime() const { return heldTime_; }

    unsigned PointerEvents() const override {
        return PointerEventMask::Down | PointerEventMask::Up | PointerEventMask::Exit;
    }
    void OnPointerDown(const PointerEvent& e) override { Begin(); }
    void OnPointerUp(const PointerEvent& e) override { End(false); }
    void OnPointerExit(const PointerEvent& e) override { End(true); }
    void SimulatePointerDown() override { Begin(); }
    void SimulatePointerUp() override { End(false); }

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Begin();
    void End(bool exited);
    bool held_ = false;
    float heldTime_ = 0;
};

}  // namespace engine
