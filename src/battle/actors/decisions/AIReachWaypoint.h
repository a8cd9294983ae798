#pragma once
// True while the unit's patrol stands at its waypoint (false for a unit without a patrol).
#include "framework/ai/BrainDecision.h"

namespace Framework::AI {

class AIReachWaypoint : public BrackwynGames::AI::BrainDecision {
public:
    bool Decide(BrackwynGames::StateMachine::MachineInterface& machine) override;
};

}  // namespace Framework::AI
