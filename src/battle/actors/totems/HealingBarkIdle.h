#pragma once
// The healing bark asleep: it wakes (HealingBarkTrigger) as soon as an ally in its sight comes within
// _triggerRadius.
#include <string>

#include "battle/actors/Actor.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class HealingBarkIdle : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Enter() override;
    void Execute() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _sleepAnimation;
    float _triggerRadius = 0;
};

}  // namespace Framework::Character
