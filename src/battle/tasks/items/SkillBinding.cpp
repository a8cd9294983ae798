/*
 * Hands an item's skill, with its tasks and dealers, over to a holder in one call. Without a
 * holder or a skill nothing is changed, not even the tasks and dealers.
 */
#include "battle/tasks/items/SkillBinding.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/tasks/SkillTask.h"

namespace Framework::Items {

void SkillBinding::Bind(Character::Actor* holder, Skills::BaseSkill* skill,
                        const std::vector<engine::Ref<Tasks::SkillTask>>& tasks,
                        const std::vector<engine::Ref<Damage::DamageDealer>>& dealers, bool setCaster) {
    if (!holder || !skill) return;
    // Set before AddSkill, so the skill already has its new caster when it joins the holder's
    // engine. With setCaster false the skill keeps its caster, but tasks and dealers still move.
    if (setCaster) skill->SetCaster(holder);
    holder->SkillEngine()->AddSkill(skill);
    for (const auto& t : tasks)
        if (Tasks::SkillTask* task = t.Get()) task->SetCaster(holder);
    for (const auto& d : dealers)
        if (Damage::DamageDealer* dealer = d.Get()) dealer->SetBaseDamageAttribute(holder->Attribute());
}

}  // namespace Framework::Items
