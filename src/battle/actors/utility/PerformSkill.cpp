/*
 * Splits casting in two: Begin changes the unit's state once per choice, while Execute keeps
 * requesting the skill itself.
 */
#include "battle/actors/utility/PerformSkill.h"

#include "battle/actors/Actor.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/actors/utility/ActorContext.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

void PerformSkill::Fields(engine::FieldVisitor& f) {
    Action::Fields(f);
    f("_id", _id);
}

void PerformSkill::Begin(UtilityAI::IContext& context) {
    if (Character::Actor* actor = ActorContext::From(context).Actor.Get())
        actor->ChangeState<Character::ActorCastSkillState>();
}

// The runner calls this in the same step as Begin, so the first cast request directly follows the
// state change request. It also goes on after Stop when a choice finds nothing, since the action
// then stays current.
void PerformSkill::Execute(UtilityAI::IContext& context) {
    if (Character::Actor* actor = ActorContext::From(context).Actor.Get())
        actor->SkillEngine()->CastSkillById(_id);
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::PerformSkill);
