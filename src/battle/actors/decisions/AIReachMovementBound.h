#pragma once
// True when the unit stands on an edge of its movement bound.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIReachMovementBound : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
