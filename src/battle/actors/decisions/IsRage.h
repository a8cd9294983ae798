#pragma once
// True when the unit can rage (it carries the rage state) and holds a status of exactly the class
// Rage.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsRage : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
