#pragma once
// The manual-control part of a hero: switches between AI and manual control, turns the joystick into
// movement and the buttons into casts.
#include <vector>

#include "engine/Math.h"

namespace engine {
class Button;
class IJoystick;
class Joystick;
}  // namespace engine

namespace Framework::Character {

class Actor;
class IMovementEngine;

class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;
    virtual void SetSemiAuto(bool value) = 0;
    virtual bool SemiAuto() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual bool Active() const = 0;
    // While set, the joystick and the buttons do nothing.
    virtual void SetLock(bool value) = 0;
    virtual bool Lock() const = 0;
    virtual bool IsHoldingAttackButton() const = 0;
    virtual void SetIsUsingJoystick(bool value) = 0;
    virtual bool IsUsingJoystick() const = 0;
    virtual void SetJoystickDirection(engine::Vector2 direction) = 0;
    virtual engine::Vector2 JoystickDirection() const = 0;
    virtual void SetJoystickDirectionScalar(float value) = 0;
    virtual float JoystickDirectionScalar() const = 0;
    virtual void Initialize(Actor* actor, const std::vector<IMovementEngine*>& movementEngines) = 0;
    virtual void Tick() = 0;
    virtual void Toggle() = 0;
    virtual void SetButtons(engine::Joystick* joystick, engine::Button* btnDash, engine::Button* btnAttack,
                            engine::Button* btnSkill0, engine::Button* btnSkill1,
                            engine::Button* btnSkill2) = 0;
};

}  // namespace Framework::Character
