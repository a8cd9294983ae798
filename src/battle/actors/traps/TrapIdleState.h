#pragma once
// The waiting state of a trap unit (a unit with a lifetime). It hears every collider that stays in the
// unit's triggers, whatever state the unit is in, and sends the unit into TrapTriggerState with the
// first enemy at its height as the current target enemy; an enemy that keeps standing there requests
// the trigger state again on every physics step.
#include <string>

#include "battle/actors/minions/LifeTimeActor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class TrapIdleState : public BrackwynGames::StateMachine::State<LifeTimeActor> {
public:
    void Enter() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    std::string _startingAnimation = "start";
    float _diffY = 0.1f;
};

}  // namespace Framework::Character
