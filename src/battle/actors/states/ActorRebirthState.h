#pragma once
// Walking to a rebirth point written by a master's skill, then holding the ritual until that skill ends
// the state: on arrival the unit turns untouchable and reports ReachTarget.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "framework/statemachine/State.h"

namespace Framework::Character {

class ActorRebirthState : public BrackwynGames::StateMachine::State<Actor> {
public:
    engine::Vector3 RebirthPosition{};
    bool ReachTarget = false;

    void Enter() override;
    void Execute() override;
    void Exit() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    // Compared with the squared distance as it stands.
    float _minDist = 0;
    std::string _movingAnimation = "run";
    std::string _ritualAnimation = "victory";
};

}  // namespace Framework::Character
