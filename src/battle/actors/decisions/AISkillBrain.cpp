/*
 * Hands the choice of a skill to the unit's skill engine and passes its answer on, so evaluating
 * this decision already has an effect.
 */
#include "battle/actors/decisions/AISkillBrain.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/skills/ISkillEngine.h"

namespace Framework::AI {

bool AISkillBrain::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    return actor->SkillEngine()->CastRandomAvailableSkill();
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AISkillBrain);
