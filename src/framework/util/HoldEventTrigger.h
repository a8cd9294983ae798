#pragma once
// A press-and-hold element: while the pointer stays down on it, OnHold is invoked every frame; releasing
// the pointer invokes OnUnhold; sliding off it ends the hold without the release event.
#include "engine/Automation.h"
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace BrackwynGames::UI {

class HoldEventTrigger : public engine::Behaviour, public engine::IPointerHandler, public engine::IHoldable {
public:
    engine::UiEvent<>& OnHold() { return _onHold; }
    engine::UiEvent<>& OnUnhold() { return _onUnhold; }
    bool IsHolding() const { return isPointerDown; }

    unsigned PointerEvents() const override {
        return engine::PointerEventMask::Down | engine::PointerEventMask::Up | engine::PointerEventMask::Exit;
    }
    void OnPointerDown(const engine::PointerEvent&) override { isPointerDown = true; }
    void OnPointerUp(const engine::PointerEvent&) override { Release(); }
    void OnPointerExit(const engine::PointerEvent&) override { isPointerDown = false; }
    void SimulatePointerDown() override { isPointerDown = true; }
    void SimulatePointerUp() override { Release(); }

    void Fields(engine::FieldVisitor& f) override {
        f("_onHold", _onHold);
        f("_onUnhold", _onUnhold);
    }

protected:
    void Update() override {
        if (isPointerDown) _onHold.Invoke();
    }

private:
    void Release() {
        isPointerDown = false;
        _onUnhold.Invoke();
    }
    engine::UiEvent<> _onHold;
    engine::UiEvent<> _onUnhold;
    bool isPointerDown = false;
};

}  // namespace BrackwynGames::UI
