#pragma once
// Acts: true when the unit is safe from the nearest enemy in sight. Unless its keep-distance state is
// cooling down (then it is safe), the nearest enemy is looked up and stored as the state's threat; the
// unit is unsafe when that threat stands closer than the state's Distance. The unit must carry the
// keep-distance state.
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AISafeDistance : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
