#pragma once
// True while the unit's movement engine reports it moving.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIIsMoving : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
