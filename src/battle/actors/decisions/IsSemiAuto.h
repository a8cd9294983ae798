#pragma once
// True when the hero attacks by itself but its skills are cast by hand: semi-auto and not under
// manual control.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class IsSemiAuto : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
