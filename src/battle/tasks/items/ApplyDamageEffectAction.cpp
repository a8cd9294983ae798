/*
 * Looks up the dealer behind the configured skill of the target and adds the configured effects
 * that it does not list yet. Remove is empty, so the effects stay on the dealer when the action is
 * removed.
 */
#include "battle/tasks/items/ApplyDamageEffectAction.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/SkillDealers.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void ApplyDamageEffectAction::Fields(engine::FieldVisitor& f) {
    f("_skillId", _skillId);
    f("_damageEffects", _damageEffects);
}

void ApplyDamageEffectAction::Apply(Character::Actor* actor) {
    Damage::DamageDealer* dealer = Skills::SkillDealers::DealerOfSkill(actor, _skillId);
    if (!dealer) return;
    for (const auto& ref : _damageEffects) {
        Damage::BaseDamageEffect* effect = ref.Get();
        if (!effect) continue;
        const auto& listed = dealer->DamageEffects();
        // Effects are compared by pointer, so two separate effect objects with the same settings
        // both get added.
        if (std::any_of(listed.begin(), listed.end(), [effect](const auto& e) { return e.Get() == effect; }))
            continue;
        dealer->AddEffect(effect);
    }
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyDamageEffectAction);
