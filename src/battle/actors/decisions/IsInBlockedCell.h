#pragma once
// True while the unit stands on a blocked cell of its path-finding grid.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsInBlockedCell : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
