/*
 * Begin looks up the effect once and hands that same instance to each hero's dealer, so state kept
 * in the effect is shared by the whole team. With no effect on the object, nothing is registered.
 */
#include "battle/skills/talents/AttackEffectTalent.h"
#include "battle/actors/Actor.h"

#include "battle/effects/BaseDamageEffect.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/SkillDealers.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void AttackEffectTalent::Fields(engine::FieldVisitor&) {}

void AttackEffectTalent::Begin() {
    auto* effect = gameObject()->GetInterface<Damage::BaseDamageEffect>();
    if (!effect) return;
    ForEachPlayer([effect](Actor* hero) {
        if (Damage::DamageDealer* dealer = Skills::SkillDealers::BasicAttackDealer(hero))
            dealer->AddEffect(effect);
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::AttackEffectTalent);
