#pragma once
// A guard going back to the unit it protects: it runs to its home unit and returns to its default
// state once within the interrupt radius. Entering starts a cooldown, counted every frame whether or
// not the state is current, during which the brain does not send the guard home again.
#include "battle/actors/Actor.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorComeHomeState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Enter() override;
    void Exit() override;

    Actor* Home() const { return _homeActor.Get(); }
    void SetHome(Actor* home) { _homeActor = home; }
    bool IsCoodowning() const { return _isCoodowning; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    engine::Ref<Actor> _homeActor;
    float _cooldown = 0;
    float _interruptRadius = 3;
    bool _isCoodowning = false;
    float _cooldownTimer = 0;
};

}  // namespace Framework::Character
