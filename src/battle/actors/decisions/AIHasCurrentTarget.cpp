/*
 * Checks only that the target finder holds a current enemy, not its distance or state; a machine
 * without an actor gives false.
 */
#include "battle/actors/decisions/AIHasCurrentTarget.h"

#include "battle/actors/ITargetFinder.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool AIHasCurrentTarget::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->TargetFinder()->CurrentTargetEnemy() != nullptr;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIHasCurrentTarget);
