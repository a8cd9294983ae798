#pragma once
// True while the unit's wander has reached its destination (or rests). The unit must carry the
// random-movement state.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIReachRandMovementDest : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
