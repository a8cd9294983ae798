/*
 * Passes on the movement engine's answer about its bound, without saying which edge was reached; a
 * machine without an actor gives false.
 */
#include "battle/actors/decisions/AIReachMovementBound.h"

#include "battle/actors/IMovementEngine.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool AIReachMovementBound::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->MovementEngine()->ReachBound();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIReachMovementBound);
