#pragma once
// True while the skill being cast is one of the skill-button skills (ids 0 to 2);
// the basic attack and higher ids do not count.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIHasExecutingActiveSkill : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
