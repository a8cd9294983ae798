#pragma once
// Raging (while the unit carries the rage status): the basic attack's cooldown is halved, and the unit
// keeps attacking its target, running to it when it is out of the basic attack's range.
#include <memory>

#include "battle/actors/Actor.h"
#include "framework/attributes/AttributeModifier.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorRageState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
    const std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>& CooldownModifier() const {
        return _cooldownMod;
    }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    float _delayIdle = 0.1f;
    float _delayTimer = 0;
    float _sqrRange = 0;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _cooldownMod;
};

}  // namespace Framework::Character
