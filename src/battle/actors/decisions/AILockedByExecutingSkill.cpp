/*
 * Passes on the skill engine's busy flag, the same one AINoSkillAvailable reads in negated form;
 * no actor gives false.
 */
#include "battle/actors/decisions/AILockedByExecutingSkill.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool AILockedByExecutingSkill::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->SkillEngine()->IsBusy();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AILockedByExecutingSkill);
