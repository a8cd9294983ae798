/*
 * Takes the place of an absent player input: state and buttons passed in are dropped, and the
 * queries report no held button, no joystick and a joystick scalar of zero. It has no fields, so
 * sharing one instance carries nothing from one unit to another.
 */
#pragma once
// The shared do-nothing input part of units without one: never active, always locked.
#include "battle/actors/IPlayerInput.h"

namespace Framework::Character {

class DefaultPlayerInput final : public IPlayerInput {
public:
    static DefaultPlayerInput& NullPlayerInput();

    void SetSemiAuto(bool) override {}
    bool SemiAuto() const override { return false; }
    void SetActive(bool) override {}
    bool Active() const override { return false; }
    void SetLock(bool) override {}
    // True even after SetLock(false), so input cannot be unlocked here.
    bool Lock() const override { return true; }
    bool IsHoldingAttackButton() const override { return false; }
    void SetIsUsingJoystick(bool) override {}
    bool IsUsingJoystick() const override { return false; }
    void SetJoystickDirection(engine::Vector2) override {}
    engine::Vector2 JoystickDirection() const override { return {}; }
    void SetJoystickDirectionScalar(float) override {}
    float JoystickDirectionScalar() const override { return 0; }
    void Initialize(Actor*, const std::vector<IMovementEngine*>&) override {}
    void Tick() override {}
    void Toggle() override {}
    // No pointer is kept, so this object places no demand on the buttons' lifetime.
    void SetButtons(engine::Joystick*, engine::Button*, engine::Button*, engine::Button*, engine::Button*,
                    engine::Button*) override {}
};

}  // namespace Framework::Character
