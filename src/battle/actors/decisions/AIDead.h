#pragma once
// Acts: answers whether the unit is dead, and marks it dead the first time its health is found at zero
// or below (AI off, statuses locked, every non-permanent status cleared). A unit without a health part
// is dead only once its Die flag is set by other code.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIDead : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
