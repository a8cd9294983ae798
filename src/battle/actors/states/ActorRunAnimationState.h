#pragma once
// Plays one animation once and, when a next state is configured, moves on to it.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/ui/EventList.h"
#include "framework/statemachine/State.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::Character {

class ActorRunAnimationState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
    bool Complete() const { return _complete; }
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _animation;
    BrackwynGames::StateMachine::StateTypeReference _nextState;
    engine::EventList _onEnter;
    engine::EventList _onExit;
    bool _complete = false;
};

}  // namespace Framework::Character
