#pragma once
// Standing idle: stops moving and loops the idle animation; the brain moves the unit on.
#include <string>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorIdleState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _idleAnimation = "idle";
};

}  // namespace Framework::Character
