#pragma once
// A yes-or-no question about a machine, as a shared data asset: one asset serves every machine that
// names it, so anything it counts is shared by all of them.
#include "engine/Asset.h"
#include "engine/Reflection.h"

namespace BrackwynGames::StateMachine {
class MachineInterface;
}

namespace BrackwynGames::AI {

class BrainDecision : public engine::Asset {
public:
    virtual bool Decide(StateMachine::MachineInterface& machine) = 0;
};

}  // namespace BrackwynGames::AI
