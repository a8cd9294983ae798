#pragma once
// The peach totem's appearance: plays its start animation once, then asks for the state named on the
// template.
#include <string>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"
#include "framework/statemachine/StateTypeReference.h"

namespace Framework::Character {

class PeachTotemSpawnState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _animation = "start";
    BrackwynGames::StateMachine::StateTypeReference _nextState;
};

}  // namespace Framework::Character
