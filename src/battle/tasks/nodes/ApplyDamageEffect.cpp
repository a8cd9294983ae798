/*
 * Adds the configured effect to the configured dealer and completes at once; if either is unset it
 * only completes.
 */
#include "battle/tasks/nodes/ApplyDamageEffect.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void ApplyDamageEffect::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_damageDealer", _damageDealer);
    f("_damageEffect", _damageEffect);
}

void ApplyDamageEffect::Begin() {
    SkillTask::Begin();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    Damage::BaseDamageEffect* effect = _damageEffect.Get();
    if (dealer && effect) {
        const auto& listed = dealer->DamageEffects();
        // Effects are compared by pointer, so repeated runs add nothing, while a different effect
        // object with the same settings would still be added.
        if (std::none_of(listed.begin(), listed.end(), [effect](const auto& e) { return e.Get() == effect; }))
            dealer->AddEffect(effect);
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ApplyDamageEffect);
