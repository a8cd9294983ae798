/*
 * Passes on the skill engine's answer, asked anew on each call, so no result is kept here that
 * could go stale between frames.
 */
#include "battle/actors/decisions/HasAvailableActiveSkill.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool HasAvailableActiveSkill::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->SkillEngine()->HasAvailableActiveSkill();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::HasAvailableActiveSkill);
