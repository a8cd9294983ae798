/*
 * Reads the IsLooting flag straight from the loot state, without checking that the state exists;
 * no actor gives false.
 */
#include "battle/actors/decisions/AILootItem.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorLootState.h"

namespace Framework::AI {

bool AILootItem::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->GetState<Character::ActorLootState>()->IsLooting;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AILootItem);
