#pragma once
// True when the unit's current animation has completed.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AICompleteAnimation : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
