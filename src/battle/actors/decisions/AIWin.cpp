/*
 * Reads the Win flag of the unit behind the machine and changes nothing; a machine that is no unit
 * answers false.
 */
#include "battle/actors/decisions/AIWin.h"

#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool AIWin::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->Win;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIWin);
