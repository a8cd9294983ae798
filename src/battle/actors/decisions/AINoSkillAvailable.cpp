/*
 * Needs both answers to be no: a unit in the middle of a locking skill gives false even with
 * nothing else ready.
 */
#include "battle/actors/decisions/AINoSkillAvailable.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool AINoSkillAvailable::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    const Character::ISkillEngine* skills = actor->SkillEngine();
    return !skills->HasAvailableActiveSkill() && !skills->IsBusy();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AINoSkillAvailable);
