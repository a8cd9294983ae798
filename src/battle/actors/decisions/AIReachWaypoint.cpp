/*
 * Asks the patrol state whether its waypoint is reached; HasState comes first, so a unit without
 * that state gives false and GetState is not called.
 */
#include "battle/actors/decisions/AIReachWaypoint.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorPatrolWaypoint.h"

namespace Framework::AI {

bool AIReachWaypoint::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->HasState<Character::ActorPatrolWaypoint>() &&
           actor->GetState<Character::ActorPatrolWaypoint>()->ReachWayPoint();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIReachWaypoint);
