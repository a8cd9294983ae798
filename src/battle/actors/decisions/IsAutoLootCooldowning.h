#pragma once
// True while the unit's loot state is cooling down, or when it has none left (a destroyed state).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsAutoLootCooldowning : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
