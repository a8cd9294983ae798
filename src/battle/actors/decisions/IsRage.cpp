/*
 * Combines two independent conditions, the rage state and the Rage status. A unit that holds the
 * status but lacks the state answers false, and the status is then not looked up.
 */
#include "battle/actors/decisions/IsRage.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorRageState.h"
#include "battle/actors/states/ExactKind.h"

namespace Framework::AI {

bool IsRage::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->HasState<Character::ActorRageState>() &&
           Character::ExactKind::HasStatus(actor->StatusEngine(), "Rage");
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsRage);
