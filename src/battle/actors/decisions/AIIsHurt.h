#pragma once
// True when a hit should put the unit into its hurt state: its IsHurt flag is set, it is alive and not
// stunned or shackled, and no skill-button skill is running that a hit cannot break (such a skill can
// be broken only while it is still running to its target). Already being hurt also answers true.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIIsHurt : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
