/*
 * Passes on the movement engine's own report and compares no positions itself; a machine without
 * an actor gives false.
 */
#include "battle/actors/decisions/AIIsMoving.h"

#include "battle/actors/IMovementEngine.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool AIIsMoving::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->MovementEngine()->IsMoving();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIIsMoving);
