#pragma once
// True when the minion's master has started moving to the next wave (false for a unit without the
// minion walk).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsMovingNextWave : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
