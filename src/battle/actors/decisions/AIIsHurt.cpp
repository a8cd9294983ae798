/*
 * Decides by a chain of early answers whose order matters: death and the two named statuses
 * outrank an ongoing hurt state, which in turn outranks the skill check.
 */
#include "battle/actors/decisions/AIIsHurt.h"

#include "battle/actors/decisions/ActorMachine.h"
#include "battle/actors/states/ActorHurtState.h"
#include "battle/actors/states/ExactKind.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/MultiTaskSkill.h"
#include "battle/tasks/Task.h"

namespace Framework::AI {

bool AIIsHurt::Decide(BrackwynGames::StateMachine::MachineInterface& machine) {
    using Character::ExactKind;
    Character::Actor* actor = ActorOf(machine);
    if (!actor) return false;
    if (actor->Die()) return false;
    if (ExactKind::HasAnyStatus(actor->StatusEngine(), {"Stun", "Shackle"})) return false;
    if (actor->IsCurrentState<Character::ActorHurtState>()) return true;
    if (actor->IsHurt) {
        Skills::BaseSkill* skill = actor->SkillEngine()->CurrentSkill();
        if (skill && skill->Id() >= 0 && skill->Id() <= 2) {
            // The exact type is required, so a class derived from MultiTaskSkill also refuses the
            // hit. With skill id 1, a current RunningToTargetTask or no current task lets the hit
            // through; any other task blocks it.
            if (typeid(*skill) != typeid(Skills::MultiTaskSkill)) return false;
            auto* task = static_cast<Skills::MultiTaskSkill*>(skill)->CurrentTask();
            if (task && !ExactKind::Is(task, "RunningToTargetTask")) return false;
        }
    }
    return actor->IsHurt;
}

}  // namespace Framework::AI

ENGINE_ASSET(Framework::AI::AIIsHurt);
