/*
 * Passes on the skill engine's answer about waiting skills, without looking at the skill now being
 * cast; no actor gives false.
 */
#include "battle/actors/decisions/AIHasWaitingSkills.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool AIHasWaitingSkills::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->SkillEngine()->HasWaitingSkills();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIHasWaitingSkills);
