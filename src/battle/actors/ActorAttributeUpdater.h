#pragma once
// Keeps a unit's parts in step with its attribute group: health from "hp", the movement engines' speed
// from "speed", the basic attack's cooldown from "time cd" and one cooldown reduction from "cd mod" on
// every skill; caps the chance attributes; fills health before the unit's first frame and announces
// "dai". Lives with the actors because it steers their parts.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Character {
class Actor;
class IMovementEngine;
}  // namespace Framework::Character

namespace Framework::Attributes {

class ActorAttributeUpdater : public engine::Behaviour {
public:
    // Refills the health part from "hp" (a dead pooled unit spawned again, minions brought back).
    void Reset();

    void OnUpdateHealth(float value);
    void OnUpdateSpeed(float value);
    void OnUpdateCooldown(float value);
    void OnUpdateCooldownReduction(float value);

    const std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>& CooldownModifier() const {
        return _cooldownMod;
    }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FillHealth();

    bool _syncAttackCooldown = true;
    engine::Ref<Character::Actor> _actor;
    std::vector<Character::IMovementEngine*> _movementEngines;  // components of this object
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _cooldownMod;
};

}  // namespace Framework::Attributes
