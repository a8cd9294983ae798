#pragma once
// Acts: asks the unit's skill engine to queue a random available skill, and answers whether one was
// queued.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AISkillBrain : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
