/*
 * Begin builds a separate effect component on each hero's basic-attack dealer object, fills it
 * from the loaded settings and then registers it with the dealer; heroes without such a dealer are
 * skipped.
 */
#include "battle/skills/talents/ArmorPiercingTalent.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/OnHitEffects.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillDealers.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void ArmorPiercingTalent::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    f("_hasDefenderMod", _hasDefenderMod);
    f("_defenderMod", _defenderMod);
}

void ArmorPiercingTalent::Begin() {
    ForEachPlayer([this](Actor* hero) {
        Damage::DamageDealer* dealer = Skills::SkillDealers::BasicAttackDealer(hero);
        if (!dealer) return;
        auto* effect = dealer->gameObject()->AddComponent<Damage::AttributeDamageEffect>();
        effect->Attacker = hero;
        effect->SetChance(_chance);
        effect->SkillId = Skills::BaseSkill::BASIC_ATTACK;
        // Without the flag the effect is still registered with its chance, but the loaded defender
        // modifier is never handed to it.
        if (_hasDefenderMod) effect->SetModData(_defenderMod);
        dealer->AddEffect(effect);
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::ArmorPiercingTalent);
