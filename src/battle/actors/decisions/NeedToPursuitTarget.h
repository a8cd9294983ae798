#pragma once
// True when the unit should dash after its current target: it carries a pursuit state that is not
// cooling down (nor its dash), and the squared distance to the target is at least the state's
// EndPursuitRange (the range itself is compared with the squared distance).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class NeedToPursuitTarget : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
