#pragma once
// True when the unit stands in a danger area of the other side scored below its dodge state's
// threshold, and the dodge state is neither cooling down nor locked. The unit must carry the dodge
// state.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class InsideNegativeArea : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
