/*
 * Reads the current skill from the skill engine and tests its id: 0 and 2 pass, -1 and 3 do not,
 * and no current skill gives false.
 */
#include "battle/actors/decisions/AIHasExecutingActiveSkill.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool AIHasExecutingActiveSkill::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    const Skills::BaseSkill* skill = actor->SkillEngine()->CurrentSkill();
    return skill && skill->Id() >= 0 && skill->Id() <= 2;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIHasExecutingActiveSkill);
