#pragma once
// Running in: a unit spawned outside its movement bound runs towards the bound's centre, free of the
// bound, and hands over to its next state as soon as its x lies within the bound. An enraged unit goes
// to its rage state instead.
#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::Character {

class ActorEngageBattleState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Enter() override;
    void Exit() override;
    BrackwynGames::StateMachine::StateTypeReference& NextState() { return _nextState; }
    engine::Vector3 Destination() const { return _dest; }
    void Fields(engine::FieldVisitor& f) override;

private:
    BrackwynGames::StateMachine::StateTypeReference _nextState;
    engine::Vector3 _dest{};
};

}  // namespace Framework::Character
