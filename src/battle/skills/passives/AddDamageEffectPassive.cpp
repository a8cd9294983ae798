/*
 * On each cast, walks the configured dealers and adds the shared effect where it is not yet
 * listed, then lets EndsAtCast decide whether the skill goes on executing.
 */
#include "battle/skills/passives/AddDamageEffectPassive.h"
#include "battle/actors/Actor.h"

#include <algorithm>

#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void AddDamageEffectPassive::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_damageDealers", _damageDealers);
    f("_damageEffect", _damageEffect);
}

void AddDamageEffectPassive::OnCasting() {
    PassiveSkill::OnCasting();
    if (Damage::BaseDamageEffect* effect = _damageEffect.Get())
        for (const auto& ref : _damageDealers) {
            Damage::DamageDealer* dealer = ref.Get();
            if (!dealer) continue;
            const auto& listed = dealer->DamageEffects();
            // Effects are compared by pointer, so another effect of the same type does not count
            // as present. Without this test a second cast would add the effect twice.
            if (std::none_of(listed.begin(), listed.end(),
                             [effect](const auto& e) { return e.Get() == effect; }))
                dealer->AddEffect(effect);
        }
    // Checked even when no effect is set, so the ending variant still ends.
    if (EndsAtCast()) SetIsExecuting(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::AddDamageEffectPassive);
ENGINE_COMPONENT(Framework::Skills::DamageEffectPassive);
