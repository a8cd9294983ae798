#pragma once
// True when the unit's target finder sees an enemy.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIEnemyFound : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
