/*
 * Reads the cooldown from the unit's loot state.
 */
#include "battle/actors/decisions/IsAutoLootCooldowning.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorLootState.h"

namespace Framework::AI {

bool IsAutoLootCooldowning::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    // A missing loot state counts as cooling down, so the answer is true here, whereas a machine
    // that is no unit gets false above.
    if (!actor->HasState<Character::ActorLootState>()) return true;
    return actor->GetState<Character::ActorLootState>()->IsCooldowning();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsAutoLootCooldowning);
