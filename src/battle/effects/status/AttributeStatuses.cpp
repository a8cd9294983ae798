/*
 * Turns health changes and announced hits into attribute modifiers, return damage, statuses and
 * heals for the unit that carries the status. TankerRage recomputes one modifier in the carrier's
 * attribute group as it ticks, while the bus kinds wait for a hit, check that it concerns
 * Holder(), and then queue a modifier, strike back or give a status. A subscription does not
 * follow the status's own start and end, so each handler tests IsRunning() and the holder before
 * it acts. What a kind adds to an attribute group it takes out again in OnFinish.
 */
#include "battle/effects/status/AttributeStatuses.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Status {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;
using Damage::DamageSource;

namespace {
// A unit without health counts as full (1), so the kinds that scale with lost health give it no
// bonus.
float HealthFraction(const Actor& a) {
    return a.Health() ? a.Health()->CurrentHealthPercentage() : 1;
}
}  // namespace

// _percentAtk is left out because it is running state, set back to 0 by OnBegin.
void TankerRage::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_mod", _mod);
    f("_percentAttackAdd", _percentAttackAdd);
    f("_healthPercentStep", _healthPercentStep);
}

void TankerRage::OnBegin(Actor& actor) {
    _percentAtk = 0;
    // Zeroed before it joins the group, so a bonus left from an earlier use does not count until
    // the first tick.
    _mod.SetValue(0);
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(_mod.AttributeName(), _mod.Modifier(), this);
}

void TankerRage::OnTick(Actor& actor) {
    // A step of zero or less would divide by zero or turn the sign; the bonus then stays at the 0
    // set by OnBegin.
    if (_healthPercentStep <= 0) return;
    // A small epsilon keeps a fraction that lands on a step (0.9 of health with steps of 0.1) on it.
    const float steps = std::trunc((1 - HealthFraction(actor)) / _healthPercentStep + 1e-4f);
    // Only whole steps of lost health count. With a step of 0.1 and _percentAttackAdd of 0.05, a
    // carrier at 0.75 health has lost 2.5 steps, which truncates to 2 and gives 0.1. Healing
    // lowers the bonus again, since it is worked out afresh and never accumulated.
    _percentAtk = _percentAttackAdd * steps;
    _mod.SetValue(_percentAtk);
    // The value was changed inside a modifier the group already holds, so the group is told to
    // take it up.
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->UpdateModifierValues(_mod.AttributeName());
}

void TankerRage::OnFinish(Actor& actor) {
    // Removal goes by source, which works because OnBegin passed this as the source when it added
    // the modifier.
    if (Attributes::AttributeGroup* group = actor.Attribute()) group->RemoveModifiersFromSource(this);
}

// The base is enabled before the handler is connected and disabled after it is disconnected, so no
// event arrives while the base is off.
void BusStatus::EngineEnable() {
    ActorStatus::EngineEnable();
    Subscribe(true);
}

void BusStatus::EngineDisable() {
    Subscribe(false);
    ActorStatus::EngineDisable();
}

// Connects or disconnects one handler. Callers build a new handler for each call, so both calls
// must name the same object, method and key for the second to undo the first.
template <class H>
static void Toggle(bool on, const char* key, const H& handler) {
    if (on)
        BattleEvents::Listen(key, handler);
    else
        BattleEvents::Unlisten(key, handler);
}

void BuffDamageByTargetHealthLostStatus::Fields(engine::FieldVisitor& f) {
    BusStatus::Fields(f);
    f("_healthPercentageGap", _healthPercentageGap);
    f("_buffDamagePercentage", _buffDamagePercentage);
}

// One modifier is made here and reused; OnBeginCalculation rewrites its value for each hit.
void BuffDamageByTargetHealthLostStatus::EngineAwake() {
    BusStatus::EngineAwake();
    _mod = std::make_shared<AttributeModifier>(0.0f, AttributeModType::PercentAdd);
}

void BuffDamageByTargetHealthLostStatus::Subscribe(bool on) {
    Toggle(on, EventKey::BEFORE_DAMAGE_CALCULATION,
           BattleEvents::BeforeDamageHandler(this, &BuffDamageByTargetHealthLostStatus::OnBeginCalculation));
}

// Acts on hits the carrier deals. The bonus depends on the defender's health as it stands when the
// hit is announced, so it can differ from one target to the next.
void BuffDamageByTargetHealthLostStatus::OnBeginCalculation(Actor* attacker, Actor* defender, DamageSource*,
                                                            int) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || attacker != carrier || !defender || !defender->Health()) return;
    if (_healthPercentageGap <= 0) return;
    // Rounds up, unlike TankerRage: a started gap counts as a whole one. With a gap of 0.1, a
    // target at 0.75 health gives 2.5, so 3 steps, and one at 0.9 gives 1, because the small
    // subtraction absorbs float error. At full health the result is 0, and the modifier is queued
    // with no effect.
    const float steps = std::ceil((1 - HealthFraction(*defender)) / _healthPercentageGap - 1e-4f);
    _mod->SetValue(_buffDamagePercentage * std::max(0.0f, steps));
    defender->DamageCalculator()->AddAttackerTemporaryModifier(AttributeKey::DAMAGE, _mod);
}

void BuffAttackerOnHit::Fields(engine::FieldVisitor& f) {
    BusStatus::Fields(f);
    f("_modData", _modData);
}

void BuffAttackerOnHit::Subscribe(bool on) {
    Toggle(on, EventKey::BEFORE_DAMAGE_CALCULATION,
           BattleEvents::BeforeDamageHandler(this, &BuffAttackerOnHit::OnBeforeDamage));
}

// Acts on hits the carrier takes. The modifier strengthens or weakens the attacker's side of the
// hit, yet it is queued on the carrier's calculator, since the carrier is the defender here.
void BuffAttackerOnHit::OnBeforeDamage(Actor*, Actor* defender, DamageSource*, int) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || defender != carrier) return;
    carrier->DamageCalculator()->AddAttackerTemporaryModifier(_modData.AttributeName(), _modData.Modifier());
}

void CauseStatusOnHit::Fields(engine::FieldVisitor& f) {
    BusStatus::Fields(f);
    f("_status", _status);
    f("_onlyNormalAttack", _onlyNormalAttack);
    f("_radius", _radius);
}

void CauseStatusOnHit::Subscribe(bool on) {
    Toggle(on, EventKey::HIT, BattleEvents::HitHandler(this, &CauseStatusOnHit::OnHitEnemy));
}

// The event names its target by instance id, so the carrier is matched by id and not by pointer.
void CauseStatusOnHit::OnHitEnemy(Actor* attacker, int targetId, int idSkill) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || !attacker || carrier->gameObject()->GetInstanceID() != targetId) return;
    // Skill id -1 marks a basic attack.
    if (_onlyNormalAttack && idSkill != -1) return;
    // A radius of 0 or less means no distance limit. Squared lengths are compared to spare a
    // square root: with a radius of 3, an offset of (2, 0, 2) gives 8 against 9 and passes, while
    // (3, 0, 1) gives 10 and is refused.
    if (_radius > 0) {
        engine::Vector3 d = attacker->CachedTransform()->position() - carrier->CachedTransform()->position();
        if (d.SqrMagnitude() > _radius * _radius) return;
    }
    // The roles turn round here: the attacker receives the status, and the carrier is recorded as
    // its source.
    attacker->StatusEngine()->AddStatus(carrier->gameObject(), carrier->gameObject()->GetInstanceID(),
                                        _status.Get(), false);
}

void ReflectDamageStatus::Fields(engine::FieldVisitor& f) {
    BusStatus::Fields(f);
    f("_reflectPercentage", _reflectPercentage);
    f("_reflectDamageType", _reflectDamageType);
    f("_damageSource", _damageSource);
}

// These settings are the same for every reflected hit, so they are made once; OnBeginCalculation
// fills in only what depends on the hit.
void ReflectDamageStatus::EngineAwake() {
    _damageSource.SetCannotEvade(true);
    _damageSource.SetCannotHurt(true);
    _damageSource.SetMethod(Damage::MethodType::REFLECT);
    _damageSource.SetType(_reflectDamageType);
    BusStatus::EngineAwake();
}

void ReflectDamageStatus::Subscribe(bool on) {
    Toggle(on, EventKey::BEFORE_DAMAGE_CALCULATION,
           BattleEvents::BeforeDamageHandler(this, &ReflectDamageStatus::OnBeginCalculation));
}

// Answers a hit on the carrier with one on its attacker, resolved by the attacker's calculator.
// Only hits of _reflectDamageType are answered.
void ReflectDamageStatus::OnBeginCalculation(Actor* attacker, Actor* defender, DamageSource* source, int) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || !attacker || !source || defender != carrier) return;
    if (source->Type() != _reflectDamageType) return;
    // The share is taken from the incoming source's own value, not from the damage finally
    // suffered: a source worth 200 at 0.3 reflects 60.
    _damageSource.SetValue(source->Value() * _reflectPercentage);
    _damageSource.HitPosition = carrier->CachedTransform()->position();
    _damageSource.SourceSkillId = DamageSource::NO_SKILL;
    bool lastHit = false, crit = false;
    attacker->DamageCalculator()->CalculateDamage(attacker, carrier, _damageSource, lastHit, crit);
}

void HitCountStatus::Fields(engine::FieldVisitor& f) {
    BusStatus::Fields(f);
    f("_modData", _modData);
    f("_hitNumber", _hitNumber);
}

void HitCountStatus::EngineAwake() {
    // The number of hits ends this status, not time.
    SetIgnoreDuration(true);
    BusStatus::EngineAwake();
}

void HitCountStatus::Subscribe(bool on) {
    Toggle(on, EventKey::BEFORE_DAMAGE_CALCULATION,
           BattleEvents::BeforeDamageHandler(this, &HitCountStatus::OnBeforeDamage));
}

// Counts() queues the modifier before the counter moves, so the hit that reaches the limit still
// gets it: with _hitNumber 3, the third hit is modified and then the status stops. _hitNumber must
// be at least 1, because the counter is already 1 at the first comparison.
void HitCountStatus::OnBeforeDamage(Actor* attacker, Actor* defender, DamageSource*, int skillId) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || !Counts(*carrier, attacker, defender, skillId)) return;
    ++_hitCounter;
    if (_hitCounter == _hitNumber) Stop();
}

// Skills neither use up the count nor get the modifier. A hit without a defender does not count
// either, as there is no calculator to queue on.
bool TemporaryBuffAttackCount::Counts(Actor& carrier, Actor* attacker, Actor* defender, int skillId) {
    if (skillId != -1 || attacker != &carrier || !defender) return false;
    defender->DamageCalculator()->AddAttackerTemporaryModifier(_modData.AttributeName(), _modData.Modifier());
    return true;
}

// The skill id is ignored, so basic attacks and skills both use up the count.
bool TemporaryBuffHitCount::Counts(Actor& carrier, Actor*, Actor* defender, int) {
    if (defender != &carrier) return false;
    carrier.DamageCalculator()->AddDefenderTemporaryModifier(_modData.AttributeName(), _modData.Modifier());
    return true;
}

void SpiritBarrageStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_reduceDamagePercentage", _reduceDamagePercentage);
    f("_healAllies", _healAllies);
}

// Listens from awake to destruction, not from enable to disable as BusStatus does, so
// OnDamageToHealth is also called while the status is idle.
void SpiritBarrageStatus::EngineAwake() {
    ActorStatus::EngineAwake();
    BattleEvents::Listen(EventKey::DAMAGE_TO_HEALTH,
                         BattleEvents::DamageToHealthHandler(this, &SpiritBarrageStatus::OnDamageToHealth));
}

// The handler refers to this object, so it must leave the bus before the object goes.
void SpiritBarrageStatus::OnDestroy() {
    BattleEvents::Unlisten(EventKey::DAMAGE_TO_HEALTH,
                           BattleEvents::DamageToHealthHandler(this, &SpiritBarrageStatus::OnDamageToHealth));
}

void SpiritBarrageStatus::OnBegin(Actor& actor) {
    _damageReceive = 0;
    // Made anew at each start from the current setting, with the sign turned: 0.3 becomes a
    // modifier of -0.3 on the damage received.
    _mod = std::make_shared<AttributeModifier>(-_reduceDamagePercentage, AttributeModType::PercentAdd);
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _mod);
}

void SpiritBarrageStatus::OnDamageToHealth(Actor*, Actor* defender, float damage, DamageSource*) {
    if (IsRunning() && defender && defender == Holder()) _damageReceive += damage;
}

// Pays back a share of the damage gathered while the status ran, then removes the cut. The share
// is not divided: the carrier and each ally get it in full, up to their own cap.
void SpiritBarrageStatus::OnFinish(Actor& actor) {
    const float pool = HEAL_SHARE * _damageReceive;
    auto heal = [pool](Actor& unit, float cap) {
        const float maxHealth = unit.Health() ? unit.Health()->MaxHealth() : 0;
        // After 5000 damage the pool is 1000. A carrier with 3000 maximum health is capped at 600,
        // and an ally with 12000 has a cap of 1200 and gets the full 1000. A unit without health
        // has a cap of 0 and is skipped.
        const float amount = std::clamp(pool, 0.0f, cap * maxHealth);
        if (amount > 0) BattleEvents::HealthChange(unit.gameObject()->GetInstanceID(), amount);
    };
    heal(actor, SELF_CAP);
    // The loop walks its own list, so a change to the allies in sight caused by a heal does not
    // disturb it. The carrier is passed over because it was healed above.
    if (_healAllies)
        for (const auto& ref : Character::ActorList(actor.TargetFinder()->InSightAllies()))
            if (Actor* ally = ref.Get(); ally && ally != &actor) heal(*ally, ALLY_CAP);
    if (Attributes::AttributeGroup* group = actor.Attribute(); group && _mod)
        group->RemoveModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _mod);
    _mod.reset();
    _damageReceive = 0;
}

}  // namespace Framework::Status

// BusStatus and HitCountStatus are abstract and so are not registered.
ENGINE_COMPONENT(Framework::Status::TankerRage);
ENGINE_COMPONENT(Framework::Status::BuffDamageByTargetHealthLostStatus);
ENGINE_COMPONENT(Framework::Status::BuffAttackerOnHit);
ENGINE_COMPONENT(Framework::Status::CauseStatusOnHit);
ENGINE_COMPONENT(Framework::Status::ReflectDamageStatus);
ENGINE_COMPONENT(Framework::Status::TemporaryBuffAttackCount);
ENGINE_COMPONENT(Framework::Status::TemporaryBuffHitCount);
ENGINE_COMPONENT(Framework::Status::SpiritBarrageStatus);
ENGINE_COMPONENT(Framework::Status::ChangeAllAttributes);
