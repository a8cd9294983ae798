#pragma once
// Celebrating a victory: transitions are locked, the unit is untouchable and loops its win animation
// until it is reset or disabled.
#include <string>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorWinState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _animation;  // set on the template
};

}  // namespace Framework::Character
