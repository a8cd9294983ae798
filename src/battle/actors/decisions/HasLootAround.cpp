/*
 * Asks the machine itself for the loot state, without narrowing it to a unit first.
 */
#include "battle/actors/decisions/HasLootAround.h"

#include "battle/actors/states/ActorLootState.h"
#include "framework/statemachine/MachineInterface.h"

namespace Framework::AI {

bool HasLootAround::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    // The presence test must stay first: the state is dereferenced without a null check.
    return machine.HasState<Character::ActorLootState>() &&
           machine.GetState<Character::ActorLootState>()->HasLootAround();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::HasLootAround);
