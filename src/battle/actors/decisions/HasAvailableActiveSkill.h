#pragma once
// True when the unit has an active skill ready to cast.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class HasAvailableActiveSkill : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
