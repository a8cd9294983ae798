/*
 * Begin goes through each listed hero's active skills and asks the buff-duration interface found
 * under the skill's object to apply the percentage, passing it the scaling ledger and the talent.
 * Without a ledger, no skill is touched.
 */
#include "battle/skills/talents/IncreaseSupportSkillDurationTalent.h"

#include "battle/actors/Actor.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/IBuffDuration.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void IncreaseSupportSkillDurationTalent::Fields(engine::FieldVisitor& f) {
    f("_percentage", _percentage);
}

void IncreaseSupportSkillDurationTalent::Begin() {
    Skills::TemplateScaling* scaling = Scaling();
    if (!scaling) return;
    ForEachPlayer([this, scaling](Actor* hero) {
        const auto skills = hero->SkillEngine()->ActiveSkills();
        for (const auto& ref : skills) {
            Skills::BaseSkill* skill = ref.Get();
            if (!skill) continue;
            // One interface per skill is asked, and skills without one are passed over.
            if (auto* buff = skill->gameObject()->GetInterfaceInChildren<Skills::IBuffDuration>(false))
                buff->BuffDuration(_percentage, *scaling, this);
        }
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::IncreaseSupportSkillDurationTalent);
