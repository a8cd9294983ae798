/*
 * Awake finds the talent's own effect, Begin assigns its two temporary modifiers to a new effect
 * on each hero's basic-attack dealer, and the cast event resets the caster's effect. _effectDict
 * links the two sides: Begin files each effect under the instance id of the hero's object, and
 * OnCast looks it up by that id.
 */
#include "battle/skills/talents/BuffAfterUsingSkillTalent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/OnHitEffects.h"
#include "battle/skills/SkillDealers.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

using Character::BattleEvents;

void BuffAfterUsingSkillTalent::Fields(engine::FieldVisitor&) {}

void BuffAfterUsingSkillTalent::Awake() {
    _limitUseTempAttribute = gameObject()->GetComponent<Damage::LimitUseTempAttribute>();
}

void BuffAfterUsingSkillTalent::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &BuffAfterUsingSkillTalent::OnCast));
}

void BuffAfterUsingSkillTalent::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &BuffAfterUsingSkillTalent::OnCast));
}

void BuffAfterUsingSkillTalent::Begin() {
    Damage::LimitUseTempAttribute* own = _limitUseTempAttribute.Get();
    // The effect on the talent's object serves only as the pattern; without one, no hero gets an
    // effect and later casts find nothing in _effectDict.
    if (!own) return;
    ForEachPlayer([this, own](Actor* hero) {
        Damage::DamageDealer* dealer = Skills::SkillDealers::BasicAttackDealer(hero);
        if (!dealer) return;
        auto* effect = dealer->gameObject()->AddComponent<Damage::LimitUseTempAttribute>();
        effect->AttackerTemp() = own->AttackerTemp();
        effect->DefenderTemp() = own->DefenderTemp();
        dealer->AddEffect(effect);
        _effectDict[hero->gameObject()->GetInstanceID()] = effect;
    });
}

void BuffAfterUsingSkillTalent::OnCast(Actor* caster, Skills::BaseSkill*) {
    if (!caster || !IsListed(caster)) return;
    auto it = _effectDict.find(caster->gameObject()->GetInstanceID());
    // Heroes who had no basic-attack dealer at Begin have no entry, so their casts change nothing.
    if (it == _effectDict.end()) return;
    if (Damage::LimitUseTempAttribute* effect = it->second.Get()) effect->Reset();
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::BuffAfterUsingSkillTalent);
