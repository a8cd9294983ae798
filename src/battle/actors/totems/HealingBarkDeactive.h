#pragma once
// The spent healing bark: loops its spent animation; only its brain can move it on.
#include <string>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class HealingBarkDeactive : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _deactiveAnimation;
};

}  // namespace Framework::Character
