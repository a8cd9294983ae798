/*
 * Reads the IsMovingNextWave flag of the minion's walk state.
 */
#include "battle/actors/decisions/IsMovingNextWave.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/MinionMoveNextWaveState.h"

namespace Framework::AI {

bool IsMovingNextWave::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    using Character::MinionMoveNextWaveState;
    Character::Actor* actor = ActorOf(machine);
    // Each test guards the next one: no unit, or no such state, ends the chain with false before
    // the flag is read.
    return actor && actor->HasState<MinionMoveNextWaveState>() &&
           actor->GetState<MinionMoveNextWaveState>()->IsMovingNextWave;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsMovingNextWave);
