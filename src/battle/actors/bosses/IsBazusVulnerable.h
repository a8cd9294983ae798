#pragma once
// True while the Bazus boss's vulnerable window is open; false on any other unit.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsBazusVulnerable : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
