#pragma once
// True while the loot job has the unit walking to loot (its loot state's IsLooting flag). The unit
// must carry a loot state.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AILootItem : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
