#pragma once
// True while a skill is queued in the unit's skill engine.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIHasWaitingSkills : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
