#pragma once
// True once the unit's side has won (the battle controller sets the unit's Win flag).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIWin : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
