/*
 * Looks up one skill by its configured id and scores its readiness, so the result is high when the
 * skill is not cooling, the reverse of what the name suggests.
 */
#include "battle/actors/utility/IsSkillCooldowning.h"

#include "battle/actors/Actor.h"
#include "battle/actors/utility/ActorContext.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Reflection.h"

namespace Framework::UAI {

void IsSkillCooldowning::Fields(engine::FieldVisitor& f) {
    ContextualScorer::Fields(f);
    f("_id", _id);
}

float IsSkillCooldowning::RawScore(UtilityAI::IContext& context) {
    Character::Actor* actor = ActorContext::From(context).Actor.Get();
    Skills::BaseSkill* skill = actor ? actor->SkillEngine()->GetSkillById(_id) : nullptr;
    // The && binds tighter than the ?:, so a null skill makes the condition false and yields 1.
    return skill && skill->IsCooldowning() ? 0.0f : 1.0f;
}

}  // namespace Framework::UAI

ENGINE_ASSET(Framework::UAI::IsSkillCooldowning);
