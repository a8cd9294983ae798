/*
 * Turns one hit into a damage figure and reports it through BattleEvents. CalculateDamage refuses
 * immune types, sends the hit to the raw, magic or physical formula, empties both modifier queues,
 * then announces the result and checks for a kill. Queued modifiers sit on the actors' attribute
 * groups only while a formula reads them, so they must be queued before the hit and are gone after
 * it, whatever its outcome. Initialize resets the immunities and the queues.
 */
#include "battle/effects/DamageCalculator.h"

#include <algorithm>
#include <typeinfo>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/HealthHit.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/DamageSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/Constants.h"
#include "framework/util/MathUtils.h"

namespace Framework::Damage {

using BrackwynGames::Util::MathUtils;
using Character::Actor;
using Character::BattleEvents;

namespace {

// A null actor gives a null group, which ValueOr answers with its fallback, so the formulas need
// no separate path for a hit without an attacker.
Attributes::AttributeGroup* GroupOf(Actor* actor) {
    return actor ? actor->Attribute() : nullptr;
}

// The attribute's value when the group holds it, else the fallback.
float ValueOr(Attributes::AttributeGroup* group, const char* key, float fallback) {
    return group && group->HasAttribute(key) ? group->GetAttributeValue(key) : fallback;
}

// Compares the exact run-time type, so a class derived from HealthHit does not count. The null
// test must come first, because typeid on a null polymorphic pointer throws.
bool CountsHits(Actor* defender) {
    Character::IHealth* health = defender ? defender->Health() : nullptr;
    return health && typeid(*health) == typeid(Character::HealthHit);
}

}  // namespace

// ---- TemporaryModifier ----

void DamageCalculator::TemporaryModifier::AddTemporaryModifier(const std::string& name, ModifierPtr mod) {
    for (const auto& [queued, m] : _tempDict)
        if (queued == name) return;  // the first modifier queued for a name wins
    _tempDict.emplace_back(name, std::move(mod));
}

// Passes this queue as the modifiers' source, which is how Clear finds them again. Names the group
// lacks are skipped, yet stay queued until Clear.
void DamageCalculator::TemporaryModifier::ApplyTemporaryModifiers(Attributes::AttributeGroup* attribute) {
    if (!attribute) return;
    for (const auto& [name, mod] : _tempDict)
        if (attribute->HasAttribute(name)) attribute->AddModifier(name, mod, this);
}

// Must be given the same group the modifiers were applied to, or they would stay on it after the
// hit. A null group still empties the queue.
void DamageCalculator::TemporaryModifier::Clear(Attributes::AttributeGroup* attribute) {
    if (attribute) attribute->RemoveModifiersFromSource(this);
    _tempDict.clear();
}

// ---- DamageCalculator ----

void DamageCalculator::Fields(engine::FieldVisitor& f) {
    f("_armorEffectiveness", _armorEffectiveness);
    f("_attackerRandDamageMin", _attackerRandDamageMin);
    f("_attackerRandDamageMax", _attackerRandDamageMax);
}

// Replaces both queues, so anything queued before this call is dropped, and any immunity set
// earlier is lost.
void DamageCalculator::Initialize() {
    _immuneDict.clear();
    for (DamageType t : AllDamageTypes) _immuneDict[t] = false;
    _attackerTempMods = std::make_unique<TemporaryModifier>();
    _defenderTempMods = std::make_unique<TemporaryModifier>();
}

// A type with no entry counts as not immune, so the answer is also defined before Initialize.
bool DamageCalculator::IsImmune(DamageType type) const {
    auto it = _immuneDict.find(type);
    return it != _immuneDict.end() && it->second;
}

// Creates the queue on demand, so a modifier can be queued before Initialize has run.
void DamageCalculator::AddAttackerTemporaryModifier(const std::string& name, ModifierPtr mod) {
    if (!_attackerTempMods) _attackerTempMods = std::make_unique<TemporaryModifier>();
    _attackerTempMods->AddTemporaryModifier(name, std::move(mod));
}

void DamageCalculator::AddDefenderTemporaryModifier(const std::string& name, ModifierPtr mod) {
    if (!_defenderTempMods) _defenderTempMods = std::make_unique<TemporaryModifier>();
    _defenderTempMods->AddTemporaryModifier(name, std::move(mod));
}

void DamageCalculator::ClearQueues(Actor* defender, Actor* attacker) {
    if (_attackerTempMods) _attackerTempMods->Clear(GroupOf(attacker));
    if (_defenderTempMods) _defenderTempMods->Clear(GroupOf(defender));
}

// Equal bounds skip the roll: the default 1 and 1 give exactly 1 and leave the damage unchanged.
float DamageCalculator::RandomFactor() const {
    if (_attackerRandDamageMin == _attackerRandDamageMax) return _attackerRandDamageMin;
    return engine::Random::Range(_attackerRandDamageMin, _attackerRandDamageMax);
}

// A fraction of the defender's maximum health, not its current health: 200 maximum at 0.05 adds
// 10. The formulas add it last, so armour, criticals and multipliers do not scale it.
float DamageCalculator::HealthShare(Actor* defender, const DamageSource& source) const {
    Character::IHealth* health = defender ? defender->Health() : nullptr;
    return health ? health->MaxHealth() * source.DamageHealthPercentage() : 0.0f;
}

// Here d is the damage before the health share and the minimum, so neither feeds life steal: 80
// damage at 0.1 heals 8. The heal is sent before the defender loses any health.
void DamageCalculator::LifeStealAndHurt(Actor* defender, Actor* attacker, const DamageSource& source, float d,
                                        float lifeSteal, float hurtChance) {
    if (attacker) {
        float h = lifeSteal * d;
        if (h > 0) BattleEvents::HealthChange(attacker->gameObject()->GetInstanceID(), h);
    }
    // While IsHurt stays set, further hits raise no Hurt. It is set before the event so that a
    // listener dealing another hit cannot trigger it again.
    if (defender && !defender->IsHurt && !source.CannotHurt() && MathUtils::RandomBoolean(hurtChance)) {
        defender->IsHurt = true;
        BattleEvents::Hurt(defender->gameObject()->GetInstanceID(), source.HitPosition);
    }
}

float DamageCalculator::Physical(Actor* defender, Actor* attacker, DamageSource& source, bool& landed,
                                 bool& crit) {
    Attributes::AttributeGroup* def = GroupOf(defender);
    // Applied before the dodge roll, so a queued modifier can change the dodge chance of this very
    // hit.
    if (_defenderTempMods) _defenderTempMods->ApplyTemporaryModifiers(def);
    if (!source.CannotEvade() && MathUtils::RandomBoolean(ValueOr(def, AttributeKey::DODGE_CHANCE, 0))) {
        BattleEvents::Evade(attacker, defender);
        landed = false;
        return 0;
    }
    // A defender that counts hits takes 1 per hit whatever the source's value, but only after the
    // dodge roll, so it can still evade.
    if (!source.IgnoreHealthHit() && CountsHits(defender)) return 1;
    float armor = ValueOr(def, AttributeKey::ARMOR, 0);
    // A unit without the attribute takes hits unscaled, as magic hits already do.
    float receive = ValueOr(def, AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, 1);
    Attributes::AttributeGroup* att = GroupOf(attacker);
    // Must come before the attacker's values are read below, or this hit would ignore its queued
    // modifiers.
    if (att && _attackerTempMods) _attackerTempMods->ApplyTemporaryModifiers(att);
    float armorPen = ValueOr(att, AttributeKey::ARMOR_PENETRATION, 0);
    float lifeSteal = ValueOr(att, AttributeKey::LIFE_STEALTH_PERCENTAGE, 0);
    float critChance = ValueOr(att, AttributeKey::CRIT_CHANCE, 0);
    float hurtChance = ValueOr(att, AttributeKey::HURT_CHANCE, 0);
    float critMul = ValueOr(att, AttributeKey::CRIT_MULTIPLIER, 1.5f);
    float backstab = ValueOr(att, AttributeKey::DAMAGE_BACKSTAB_MULTIPLIER, 1);
    float physicalMul = ValueOr(att, AttributeKey::PHYSICAL_DAMAGE_MUL, 1);
    float bossReceive = ValueOr(def, AttributeKey::BOSS_DAMAGE_RECEIVE_MUL, 1);
    float critReceive = ValueOr(def, AttributeKey::CRIT_DAMAGE_RECEIVE_MUL, 1);
    float meleeReceive = ValueOr(def, AttributeKey::MELEE_DAMAGE_RECEIVE_MUL, 1);
    float rangeReceive = ValueOr(def, AttributeKey::RANGE_DAMAGE_RECEIVE_MUL, 1);
    // Full resistance returns ahead of the minimum of 2 at the end. The hit still counts as
    // landed, unlike an evaded one.
    if (receive == 0) return 0;
    // Penetration removes a share of the armour, and the result is held between 0 and the full
    // armour. Armour 50 with penetration 0.2 leaves 40; penetration above 1 leaves 0, and a
    // negative one cannot raise armour above 50.
    float effective = armor * (1 - armorPen);
    effective = effective < 0 ? 0 : (effective > armor ? armor : effective);
    float value = source.Value();
    // Armour gives diminishing returns: value 100 against 40 effective armour, with effectiveness
    // 1, gives 100 * (100 / 140), about 71.4. A zero value against zero armour would divide by
    // zero, hence the test.
    float denominator = value + effective * _armorEffectiveness;
    float d = denominator == 0 ? 0 : value * (value / denominator);
    d *= RandomFactor();
    if (source.Method() == MethodType::RANGE)
        d *= rangeReceive;
    else if (source.Method() == MethodType::MELEE)
        d *= meleeReceive;
    if (attacker && attacker->gameObject()->CompareTag(Constants::TAG_BOSS)) d *= bossReceive;
    if (attacker && attacker->IsBehind(defender)) d *= backstab;
    d = receive * (physicalMul * d);
    // Rolled after the other multipliers and before life steal, so a critical also heals the
    // attacker more.
    if (MathUtils::RandomBoolean(critChance)) {
        crit = true;
        d = critReceive * (critMul * d);
        BattleEvents::Crit(attacker, defender);
    }
    LifeStealAndHurt(defender, attacker, source, d, lifeSteal, hurtChance);
    // A hit that gets this far deals at least 2, even when armour or a zero value brought it
    // lower.
    return std::max(d + HealthShare(defender, source), 2.0f);
}

float DamageCalculator::Magic(Actor* defender, Actor* attacker, DamageSource& source) {
    // Checked before any modifier is applied, as a counted hit costs 1 regardless. Magic has no
    // dodge roll.
    if (!source.IgnoreHealthHit() && CountsHits(defender)) return 1;
    Attributes::AttributeGroup* def = GroupOf(defender);
    if (_defenderTempMods) _defenderTempMods->ApplyTemporaryModifiers(def);
    float antimagic = ValueOr(def, AttributeKey::MAGIC_ARMOR, 0);
    float receive = ValueOr(def, AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, 1);
    if (receive == 0) return 0;
    Attributes::AttributeGroup* att = GroupOf(attacker);
    if (att && _attackerTempMods) _attackerTempMods->ApplyTemporaryModifiers(att);
    float hurtChance = ValueOr(att, AttributeKey::HURT_CHANCE, 0);
    float magicalMul = ValueOr(att, AttributeKey::MAGICAL_DAMAGE_MUL, 1);
    float lifeSteal = ValueOr(att, AttributeKey::LIFE_STEALTH_PERCENTAGE, 0);
    float bossReceive = ValueOr(def, AttributeKey::BOSS_DAMAGE_RECEIVE_MUL, 1);
    // Antimagic is the share of a magic hit the defender shrugs off.
    float factor = std::clamp(1 - antimagic, 0.0f, 1.0f);
    // With value 100, antimagic 0.3 and a random factor of 1, this gives 70. The clamp above means
    // antimagic over 1 gives 0 and a negative one adds no damage.
    float d = source.Value() * RandomFactor() * factor;
    d = receive * (bossReceive * (magicalMul * d));
    LifeStealAndHurt(defender, attacker, source, d, lifeSteal, hurtChance);
    return std::max(d + HealthShare(defender, source), 2.0f);
}

// Returns false for an immune or evaded hit. A landed hit may still deal 0, so true does not mean
// that health was lost.
bool DamageCalculator::CalculateDamage(Actor* defender, Actor* attacker, DamageSource& source, bool& lastHit,
                                       bool& crit) {
    bool landed = true;
    lastHit = false;
    crit = false;
    // Every return empties both queues: a refused hit must not hand its buffs on to whoever hits next.
    if (IsImmune(source.Type())) {
        ClearQueues(defender, attacker);
        return false;
    }
    float d = 0;
    switch (source.Type()) {
        // Raw damage skips armour, dodge, criticals, life steal, the queued modifiers and the
        // minimum of 2.
        case DamageType::RAW:
            d = source.Value() + HealthShare(defender, source);
            break;
        case DamageType::MAGIC:
            d = Magic(defender, attacker, source);
            break;
        case DamageType::PHYSICAL:
            d = Physical(defender, attacker, source, landed, crit);
            break;
    }
    ClearQueues(defender, attacker);
    // Also sent with 0 after an evade, but not for an immune hit, which returned earlier.
    if (!source.IsReflected) BattleEvents::DamageResult(attacker, defender, d, source.SourceSkillId);
    if (d > 0) {
        BattleEvents::DamageToHealth(attacker, defender, d, &source);
        Character::IHealth* health = defender ? defender->Health() : nullptr;
        // Health is read only after the event above has delivered the damage. The Die test keeps a
        // unit already marked dead from being reported killed twice, and the mark is set before
        // KilledBy so its listeners see it.
        if (defender && !defender->Die() && health && health->CurrentHealth() <= 0) {
            defender->SetDie(true);
            BattleEvents::KilledBy(defender, attacker, source.SourceSkillId);
            lastHit = true;
        }
    }
    return landed;
}

}  // namespace Framework::Damage

ENGINE_COMPONENT(Framework::Damage::DamageCalculator);
