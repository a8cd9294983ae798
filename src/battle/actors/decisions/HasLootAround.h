#pragma once
// True when the machine carries a loot state with items queued (any machine, not only a unit).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class HasLootAround : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
