/*
 * Reads a flag kept by the random-movement state and measures no time itself; the state is used
 * without a null check.
 */
#include "battle/actors/decisions/AIRandomMovementDurationEnd.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorRandomMovement.h"

namespace Framework::AI {

bool AIRandomMovementDurationEnd::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->GetState<Character::ActorRandomMovement>()->IsMovingDurationEnd;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIRandomMovementDurationEnd);
