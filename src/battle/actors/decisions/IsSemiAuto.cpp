/*
 * Combines two flags of the unit's player input. Active wins over semi-auto: with both set the
 * answer is false.
 */
#include "battle/actors/decisions/IsSemiAuto.h"

#include "battle/actors/IPlayerInput.h"
#include "battle/actors/decisions/ActorMachine.h"

namespace Framework::AI {

bool IsSemiAuto::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    const Character::IPlayerInput* input = actor->PlayerInput();
    return input->SemiAuto() && !input->Active();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::IsSemiAuto);
