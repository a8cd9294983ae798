/*
 * Keeps a count of frontal hits that Update refills each period and OnHit uses up. While the count
 * lasts, OnHit places a modifier on the holder's calculator ahead of the damage. Apply starts the
 * clock and the first count; without it Update and OnHit do nothing.
 */
#include "battle/tasks/items/ImmuneFrontDamageHitCountAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Items {

using Character::BattleEvents;

void ImmuneFrontDamageHitCountAction::Fields(engine::FieldVisitor& f) {
    f("_immuneOneHit", _immuneOneHit);
    f("_refreshPeriod", _refreshPeriod);
    f("_protectedHit", _protectedHit);
}

void ImmuneFrontDamageHitCountAction::Awake() {
    // A value of -1 takes away the whole multiplier. The one modifier object is shared by all
    // protected hits.
    _mod = std::make_shared<BrackwynGames::Attributes::AttributeModifier>(
        -1.0f, BrackwynGames::Attributes::AttributeModType::PercentMult);
}

void ImmuneFrontDamageHitCountAction::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HIT,
                         BattleEvents::HitHandler(this, &ImmuneFrontDamageHitCountAction::OnHit));
}

void ImmuneFrontDamageHitCountAction::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HIT,
                           BattleEvents::HitHandler(this, &ImmuneFrontDamageHitCountAction::OnHit));
}

void ImmuneFrontDamageHitCountAction::Apply(Character::Actor* actor) {
    _actor = actor;
    // A repeated Apply changes the holder but leaves clock and count alone; otherwise applying
    // again would refill the hits early.
    if (_refreshing) return;
    _refreshing = true;
    _refreshTimer = 0;
    _protectHitCount = _protectedHit;
}

void ImmuneFrontDamageHitCountAction::Update() {
    if (!_refreshing) return;
    _refreshTimer += engine::Time::deltaTime();
    if (_refreshTimer < _refreshPeriod) return;
    _refreshTimer = 0;
    // The count is set, not added to, so unused hits do not pile up across periods.
    _protectHitCount = _protectedHit;
}

void ImmuneFrontDamageHitCountAction::OnHit(Character::Actor* attacker, int objectId, int skillId) {
    Character::Actor* holder = _actor.Get();
    if (!holder || !attacker || objectId != holder->gameObject()->GetInstanceID()) return;
    if (!holder->IsInFrontOf(attacker)) return;
    // Counted before the skill checks, so a frontal hit that is then let through still uses one
    // up. With _protectedHit at 3 the count goes 2, 1, 0: two hits can be protected and the third
    // returns below.
    --_protectHitCount;
    if (_protectHitCount < 1) return;
    Skills::BaseSkill* skill = attacker->SkillEngine()->GetSkillById(skillId);
    if (!skill) return;
    // Skills tagged ONE_HIT get through unless _immuneOneHit is set.
    if (skill->HasTag(Skills::SkillTag::ONE_HIT) && !_immuneOneHit) return;
    holder->DamageCalculator()->AddDefenderTemporaryModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _mod);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ImmuneFrontDamageHitCountAction);
