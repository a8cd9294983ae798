#pragma once
// True while the unit carries a crowd-control status.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIIsBeingCC : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
