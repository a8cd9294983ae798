/*
 * Reads the cooldown from the unit's keep-distance state and changes nothing.
 */
#include "battle/actors/decisions/AIKeepDistanceCooldown.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorKeepDistanceState.h"

namespace Framework::AI {

bool AIKeepDistanceCooldown::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    // HasState is asked first, so GetState is called only on a unit that carries the state.
    auto* keep = actor->HasState<Character::ActorKeepDistanceState>()
                     ? actor->GetState<Character::ActorKeepDistanceState>()
                     : nullptr;
    return keep && keep->IsCooldowning();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIKeepDistanceCooldown);
