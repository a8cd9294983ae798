/*
 * Compares the unit's position with that of the home actor held by its come-home state. Both
 * positions are read on each call, so a home that moves is followed.
 */
#include "battle/actors/decisions/AIReachHome.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorComeHomeState.h"
#include "engine/Transform.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::AI {

bool AIReachHome::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    const Character::Actor* home = actor->GetState<Character::ActorComeHomeState>()->Home();
    return home && ExtensionVector3::Compare(actor->CachedTransform()->position(),
                                             home->CachedTransform()->position());
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIReachHome);
