#pragma once
// Standing idle: stops moving and loops the idle animation; the brain moves the unit on.
#include <string>

#include "framework/statemachine/State.h"
#include "battle/actors/Actor.h"

namespace Framework::Character {

class ActorIdleState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _idleAnimation = "idle";
};

}  // namespace Framework::Character
