#pragma once
// True once the unit's wander has walked for its maximum moving time. The unit must carry the
// random-movement state.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIRandomMovementDurationEnd : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
