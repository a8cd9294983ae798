#pragma once
// True while the unit's keep-distance state is cooling down (false for a unit without one).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIKeepDistanceCooldown : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
