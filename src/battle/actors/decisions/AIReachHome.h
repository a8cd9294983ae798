#pragma once
// True when the unit stands on its home unit's position (within 0.01). The unit must carry the
// come-home state; without a home unit it answers false.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIReachHome : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
