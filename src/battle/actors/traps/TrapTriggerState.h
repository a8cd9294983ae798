#pragma once
// The sprung state of a trap unit. The state itself only enters: what a sprung trap does (its skill,
// its events, its lifetime's end) comes with the trap unit's template, and the values below are read
// by those parts of the template, not by the state.
#include <string>

#include "battle/actors/minions/LifeTimeActor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Character {

class TrapTriggerState : public BrackwynGames::StateMachine::State<LifeTimeActor> {
public:
    const std::string& TriggerAnimation() const { return _triggerAnimation; }
    const std::string& IdleAnimation() const { return _idleAnimation; }
    float Duration() const { return _duration; }
    Damage::DamageDealer* DamageDealer() const { return _damageDealer.Get(); }
    engine::GameObject* StatusPrefab() const { return _status.Get(); }

    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _triggerAnimation = "attack";
    std::string _idleAnimation = "idle";
    float _duration = 0;
    engine::Ref<Damage::DamageDealer> _damageDealer;
    engine::Ref<engine::GameObject> _status;
};

}  // namespace Framework::Character
