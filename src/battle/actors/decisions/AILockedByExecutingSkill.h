#pragma once
// True while the unit's skill engine is busy with a skill that locks the others.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AILockedByExecutingSkill : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
