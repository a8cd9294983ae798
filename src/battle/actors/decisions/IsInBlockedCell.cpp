/*
 * Forwards the question to the unit's movement engine, which knows the grid; a machine that is no
 * unit answers false.
 */
#include "battle/actors/decisions/IsInBlockedCell.h"

#include "battle/actors/IMovementEngine.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool IsInBlockedCell::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->MovementEngine()->IsOnBlockedCell();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsInBlockedCell);
