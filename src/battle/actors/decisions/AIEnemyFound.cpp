/*
 * Passes on the target finder's answer about enemies in sight, which is asked separately from the
 * current target; no actor gives false.
 */
#include "battle/actors/decisions/AIEnemyFound.h"

#include "battle/actors/ITargetFinder.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool AIEnemyFound::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->TargetFinder()->HasEnemyInSight();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIEnemyFound);
