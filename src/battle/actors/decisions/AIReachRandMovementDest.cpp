/*
 * Leaves the arrival test to the random-movement state, which is used without a null check; a
 * machine without an actor gives false.
 */
#include "battle/actors/decisions/AIReachRandMovementDest.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorRandomMovement.h"

namespace Framework::AI {

bool AIReachRandMovementDest::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->GetState<Character::ActorRandomMovement>()->ReachTaget();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIReachRandMovementDest);
