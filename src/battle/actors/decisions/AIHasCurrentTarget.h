#pragma once
// True when the unit has a current target enemy.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIHasCurrentTarget : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
