/*
 * Puts one shared modifier object on the cooldown of each active skill of the target. A skill that
 * already holds that object is skipped, so applying again does not stack it, and Remove leaves it
 * in place.
 */
#include "battle/tasks/items/ApplyModActiveSkillCooldownAction.h"

#include "battle/actors/Actor.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void ApplyModActiveSkillCooldownAction::Fields(engine::FieldVisitor& f) {
    // The visitor needs an existing object to bind to, so the first visit creates it; later visits
    // keep the same one.
    if (!_modifier) _modifier = std::make_shared<BrackwynGames::Attributes::AttributeModifier>();
    f("_modifier", *_modifier);
}

void ApplyModActiveSkillCooldownAction::Apply(Character::Actor* actor) {
    if (!actor || !_modifier) return;
    const auto skills = actor->SkillEngine()->ActiveSkills();
    for (const auto& ref : skills) {
        Skills::BaseSkill* skill = ref.Get();
        if (!skill || skill->CooldownAttribute().HasModifier(_modifier.get())) continue;
        skill->AddCooldownModifier(_modifier);
    }
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyModActiveSkillCooldownAction);
