#pragma once
// True when the unit has no active skill ready and its skill engine is not busy.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AINoSkillAvailable : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
