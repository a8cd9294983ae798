/*
 * Begin creates one effect component per hero on the basic-attack dealer's object, so heroes do
 * not share an instance, and sets it up from the loaded template and chance.
 */
#include "battle/skills/talents/AttackStatusTalent.h"
#include "battle/actors/Actor.h"

#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/skills/SkillDealers.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void AttackStatusTalent::Fields(engine::FieldVisitor& f) {
    f("_statusTemplate", _statusTemplate);
    f("_chance", _chance);
}

void AttackStatusTalent::Begin() {
    ForEachPlayer([this](Actor* hero) {
        Damage::DamageDealer* dealer = Skills::SkillDealers::BasicAttackDealer(hero);
        if (!dealer) return;
        auto* effect = dealer->gameObject()->AddComponent<Damage::StatusDamageEffect>();
        effect->SetStatusPrefab(_statusTemplate.Get());
        effect->SetChance(_chance);
        // Registered last, so the dealer receives an effect that already has its template and
        // chance.
        dealer->AddEffect(effect);
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::AttackStatusTalent);
