/*
 * All the work happens once, at start: the bleeding template gets its duration, and a new status
 * effect carrying that template and the chance is added to the caster's basic attack dealer.
 */
#include "battle/skills/passives/BleedingStrike.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/StatusDamageEffect.h"
#include "battle/skills/SkillDealers.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void BleedingStrike::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_bleedingTemplate", _bleedingTemplate);
    f("_chance", _chance);
    f("_bleedingDuration", _bleedingDuration);
}

void BleedingStrike::EngineStart() {
    BaseSkill::EngineStart();
    // The lock is read only here, so a skill locked at this moment adds nothing.
    if (IsLocked()) return;
    engine::GameObject* bleeding = _bleedingTemplate.Get();
    // The duration is written to the template itself; calling SetBleedingDuration after this point
    // changes only the field.
    if (auto* status = bleeding ? bleeding->GetInterface<Status::BaseStatus>() : nullptr)
        status->SetDuration(_bleedingDuration);
    Damage::DamageDealer* dealer = SkillDealers::BasicAttackDealer(Caster());
    if (!dealer) return;
    // The effect is a component on the dealer's own object, not on this skill's.
    auto* effect = dealer->gameObject()->AddComponent<Damage::StatusDamageEffect>();
    effect->SetStatusPrefab(bleeding);
    effect->SetChance(_chance);
    dealer->AddEffect(effect);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BleedingStrike);
