/*
 * Turns a hit between two actors into extra consequences. Kinds that set BEFORE in Awake mostly
 * compute a modifier in Apply and queue it on the defender's damage calculator, even when it
 * raises the attacker's attribute. The other kinds act at once: they move the defender, fade its
 * skeleton, add a status, heal a master or deal a second hit. AttributeDamageEffect is the
 * exception, with an empty Apply and its work done in two battle event handlers. Kinds that own a
 * modifier create it in Awake, so Awake has to run before the first Apply.
 */
#include "battle/effects/damage/OnHitEffects.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/effects/status/DamageOvertime.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Damage {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;

namespace {
// A missing actor or attribute group counts as 0 attack, so amounts derived from it become 0 and
// callers need no check of their own.
float Attack(const Actor* a) {
    return a && a->Attribute() ? a->Attribute()->GetAttributeValue(AttributeKey::DAMAGE) : 0;
}
// The defender's calculator holds the queue for both sides of the hit, which is why a bonus for
// the attacker is handed to the defender. Callers check the defender for null first.
void QueueForAttacker(Actor* defender, const std::string& name, const ModifierPtr& mod) {
    defender->DamageCalculator()->AddAttackerTemporaryModifier(name, mod);
}
}  // namespace

// Both lists go to the same calculator but into separate queues. Empty lists queue nothing, and a
// null defender ends the call before its calculator is needed.
void QueueTemporaryModifiers(Actor* defender, const ModifierList& attacker, const ModifierList& forDefender) {
    if (!defender) return;
    for (const auto& m : attacker)
        defender->DamageCalculator()->AddAttackerTemporaryModifier(m.AttributeName(), m.Modifier());
    for (const auto& m : forDefender)
        defender->DamageCalculator()->AddDefenderTemporaryModifier(m.AttributeName(), m.Modifier());
}

// --- AttributeDamageEffect

void AttributeDamageEffect::Fields(engine::FieldVisitor& f) {
    // The base fields are visited first; without this call the inherited settings would not reach
    // the visitor. The other Fields overrides here follow the same pattern.
    BaseDamageEffect::Fields(f);
    f("_defenderModData", _defenderModData);
    f("SkillId", SkillId);
}

void AttributeDamageEffect::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
}

void AttributeDamageEffect::OnEnable() {
    // The two events work as a pair: the first adds the modifier to the defender and the second
    // takes it off again, so both have to be listened to for the same span.
    BattleEvents::Listen(EventKey::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &AttributeDamageEffect::OnBeginCalculation));
    BattleEvents::Listen(EventKey::AFTER_DAMAGE_CALCULATION,
                         BattleEvents::DamageResultHandler(this, &AttributeDamageEffect::OnDamageResult));
}

void AttributeDamageEffect::OnDisable() {
    // The handlers are built again from the same object and methods as in OnEnable. Keep the two
    // lists in step, or a listener would stay on the bus after the effect is disabled.
    BattleEvents::Unlisten(
        EventKey::BEFORE_DAMAGE_CALCULATION,
        BattleEvents::BeforeDamageHandler(this, &AttributeDamageEffect::OnBeginCalculation));
    BattleEvents::Unlisten(EventKey::AFTER_DAMAGE_CALCULATION,
                           BattleEvents::DamageResultHandler(this, &AttributeDamageEffect::OnDamageResult));
}

void AttributeDamageEffect::OnBeginCalculation(Actor* attacker, Actor* defender, DamageSource*, int skillId) {
    // The null test on attacker comes first because an unset Attacker also yields null, and the
    // two would otherwise compare as equal. The skill id keeps the modifier out of the same
    // attacker's other skills.
    if (!attacker || attacker != Attacker.Get() || skillId != SkillId || !defender || !defender->Attribute())
        return;
    // Goes straight onto the defender's attribute group, not into the calculator's queue, so it
    // lasts until OnDamageResult removes it. That removal reads _defenderModData again, so the
    // data must not change between the two events.
    defender->Attribute()->AddModifier(_defenderModData.AttributeName(), _defenderModData.Modifier(), this);
}

void AttributeDamageEffect::OnDamageResult(Actor* attacker, Actor* defender, float, int skillId) {
    // Has to accept exactly the hits OnBeginCalculation accepted; a stricter test here would leave
    // the modifier on the defender.
    if (!attacker || attacker != Attacker.Get() || skillId != SkillId || !defender || !defender->Attribute())
        return;
    defender->Attribute()->RemoveModifier(_defenderModData.AttributeName(), _defenderModData.Modifier());
}

// --- health-driven buffs

void BuffDamageByHealth::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_healthPercentToDamage", _healthPercentToDamage);
}

void BuffDamageByHealth::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
    // One modifier object is made once and reused; Apply rewrites its value on each hit, so
    // nothing accumulates from hit to hit.
    _mod = std::make_shared<AttributeModifier>(0.0f, AttributeModType::Flat);
}

void BuffDamageByHealth::Apply(Actor* attacker, Actor* defender) {
    if (!attacker || !defender || !attacker->Attribute()) return;
    // The flat bonus is a share of the attacker's attack: 200 attack with _healthPercentToDamage
    // at 0.1 adds 20.
    _mod->SetValue(Attack(attacker) * _healthPercentToDamage);
    QueueForAttacker(defender, AttributeKey::DAMAGE, _mod);
}

void BuffDamageByTargetHealthLostEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_healthPercentageGap", _healthPercentageGap);
    f("_buffDamagePercentage", _buffDamagePercentage);
}

void BuffDamageByTargetHealthLostEffect::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
    _mod = std::make_shared<AttributeModifier>(0.0f, AttributeModType::PercentAdd);
}

void BuffDamageByTargetHealthLostEffect::Apply(Actor*, Actor* defender) {
    // A gap of zero or less would make the division below meaningless, so such a setting turns the
    // effect off.
    if (!defender || !defender->Health() || _healthPercentageGap <= 0) return;
    // With a gap of 0.1 and a defender at 65% health, the lost share is 0.35, which makes 3 whole
    // steps; at 0.05 per step the modifier becomes 0.15.
    const float lost = 1 - defender->Health()->CurrentHealthPercentage();
    // Whole steps only; the epsilon keeps a lost share that lands on a step boundary on it.
    const float steps = std::floor(lost / _healthPercentageGap + 1e-4f);
    // Health above 100% gives a negative lost share and so negative steps; the lower bound of 0
    // keeps that from reducing the damage.
    _mod->SetValue(_buffDamagePercentage * std::max(0.0f, steps));
    QueueForAttacker(defender, AttributeKey::DAMAGE, _mod);
}

// --- reactions of the defender

void DamageFlickeringHurt::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_flickerDuration", _flickerDuration);
    f("_amount", _amount);
    f("_opacity", _opacity);
    f("_lock", _lock);
}

void DamageFlickeringHurt::Apply(Actor*, Actor* defender) {
    // The lock belongs to the effect and not to a defender, so while one flicker runs a hit on
    // another defender starts none either.
    if (_lock || !defender) return;
    // One flicker at a time: hits during a flicker do not start another over it.
    _lock = true;
    // The callbacks run on later frames, when the defender or this effect may be gone. They hold
    // refs and test them on each use instead of keeping raw pointers.
    engine::Ref<Actor> target = defender;
    engine::Ref<DamageFlickeringHurt> self = this;
    Character::IAnimationEngine* anim = defender->AnimationEngine();
    engine::Tweens::Current()
        .Between<float>(anim->SkeletonAlpha(), _opacity, _flickerDuration,
                        [target](float a) {
                            if (Actor* t = target.Get()) t->AnimationEngine()->SetSkeletonAlpha(a);
                        })
        .Cycles(std::max(1, _amount))
        .Bind(defender)
        .WhenDone([self, target] {
            // Unlocking and restoring the alpha are tested separately, so the defender becomes
            // fully opaque again even if the effect no longer exists. The alpha is set to 1, not
            // to the value the tween started from.
            if (DamageFlickeringHurt* e = self.Get()) e->_lock = false;
            if (Actor* t = target.Get()) t->AnimationEngine()->SetSkeletonAlpha(1);
        });
}

void DamageHurtEffect::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
    // A flat 1 on top of the hurt chance attribute. The randomness lies in RollChance in Apply: a
    // failed roll queues nothing, a successful one queues the full 1.
    _mod = std::make_shared<AttributeModifier>(1.0f, AttributeModType::Flat);
}

void DamageHurtEffect::Apply(Actor*, Actor* defender) {
    if (!defender || !RollChance()) return;
    QueueForAttacker(defender, AttributeKey::HURT_CHANCE, _mod);
}

// Shared by both knock-back kinds, so a new immovable tag added here covers them together. The
// defender must have a movement engine, because it is asked whenever the tag does not already rule
// the push out.
bool DamageKnockBack::Pushable(Actor& defender) {
    const std::string& tag = defender.gameObject()->tag();
    return tag != "Boss" && tag != "Obstacle" && !defender.MovementEngine()->Static();
}

void DamageKnockBack::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_pushTargetBackDistance", _pushTargetBackDistance);
}

void DamageKnockBack::Apply(Actor* attacker, Actor* defender) {
    if (!attacker || !defender || !RollChance() || !Pushable(*defender)) return;
    // The push follows the way the attacker faces, wherever the defender stands;
    // DamageKnockBackDirection pushes along the line between the two instead.
    const engine::Vector3 to = defender->CachedTransform()->position() +
                               attacker->MovementEngine()->FacingDirection() * _pushTargetBackDistance;
    // The second argument grows with the distance, 1 giving 0.05 and 4 giving 0.2, so long and
    // short pushes keep the same ratio of distance to it.
    defender->MovementEngine()->ForceMoveTweening(to, _pushTargetBackDistance / 20, nullptr, true, false,
                                                  static_cast<int>(engine::Ease::Linear));
}

void DamageKnockBackDirection::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_pushTargetBackDistance", _pushTargetBackDistance);
    f("_horizontalOnly", _horizontalOnly);
}

void DamageKnockBackDirection::Apply(Actor* attacker, Actor* defender) {
    if (!attacker || !defender || !RollChance() || !DamageKnockBack::Pushable(*defender)) return;
    engine::Vector3 dir =
        (defender->CachedTransform()->position() - attacker->CachedTransform()->position()).Normalized();
    // The axes are dropped after normalising, and the rest is not stretched back to length 1. A
    // defender at offset (3, 4) has direction (0.6, 0.8); horizontally only (0.6, 0) remains, and
    // a distance of 2 moves it by 1.2.
    if (_horizontalOnly) dir.y = 0;
    dir.z = 0;
    const engine::Vector3 to = defender->CachedTransform()->position() + dir * _pushTargetBackDistance;
    defender->MovementEngine()->ForceMoveTweening(to, _pushTargetBackDistance / 20, nullptr, true, false,
                                                  static_cast<int>(engine::Ease::OutQuart));
}

// --- conditional buffs

void ConditionalAttackBuff::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_mod", _mod);
}

void ConditionalAttackBuff::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
    // Copies the configured modifier into a shared one that is queued on each matching hit. Later
    // changes to _mod do not reach this copy.
    _modPtr = std::make_shared<AttributeModifier>(_mod);
}

// Subclasses supply only the condition through Holds; the queuing stays here. Holds receives a
// reference, so the null test has to come before it.
void ConditionalAttackBuff::Apply(Actor*, Actor* defender) {
    if (defender && Holds(*defender)) QueueForAttacker(defender, AttributeKey::DAMAGE, _modPtr);
}

bool DamageOnDebuffTarget::Holds(Actor& defender) const {
    return defender.StatusEngine()->IsDebuff();
}

void DamageOnTagStatusTarget::Fields(engine::FieldVisitor& f) {
    ConditionalAttackBuff::Fields(f);
    f("_tags", _tags);
}

bool DamageOnTagStatusTarget::Holds(Actor& defender) const {
    return defender.StatusEngine()->HasStatusWithTags(_tags);
}

void DamageOverDistanceEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_buffPercentagePerMeter", _buffPercentagePerMeter);
}

void DamageOverDistanceEffect::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
    // The starting value has no effect on a hit, since Apply overwrites it before queuing.
    _mod = std::make_shared<AttributeModifier>(_buffPercentagePerMeter, AttributeModType::PercentAdd);
}

void DamageOverDistanceEffect::Apply(Actor*, Actor* defender) {
    // The bullet is searched for among this object's parents, so the effect has to sit on or below
    // a projectile. Anywhere else it does nothing.
    auto* bullet = gameObject()->GetComponentInParent<BrackwynGames::Bullet2D::Bullet2D>(true);
    if (!bullet || !defender) return;
    const float distance =
        engine::Vector3::Distance(bullet->StartingPosition(), defender->CachedTransform()->position());
    // At 0.05 per unit, a defender 4 units from the starting point gives a modifier of 0.2. The
    // distance is a straight line to the defender's current position, not the length of a curved
    // path.
    _mod->SetValue(_buffPercentagePerMeter * distance);
    QueueForAttacker(defender, AttributeKey::DAMAGE, _mod);
}

// --- additions to a landed hit

void DamageOvertimeEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_damageDealer", _damageDealer);
    f("_dotEffect", _dotEffect);
}

void DamageOvertimeEffect::Apply(Actor* attacker, Actor* defender) {
    if (!attacker || !defender || !RollChance()) return;
    engine::GameObject* source = attacker->gameObject();
    // The cast gives null both when no status comes back and when it is of another kind. In the
    // second case the status has still been added, only without the extra damage below.
    auto* dot = dynamic_cast<Status::DamageOvertime*>(
        defender->StatusEngine()->AddStatus(source, source->GetInstanceID(), _dotEffect.Get(), false));
    DamageDealer* mine = _damageDealer.Get();
    if (!dot || !mine || !dot->DamageDealer()) return;
    DamageSource& s = dot->DamageDealer()->Source();
    // Adds to what the status's own source holds instead of replacing it: a status with 5 and a
    // dealer with 20 end at 25. The health percentage is summed the same way.
    s.SetValue(s.Value() + mine->Source().Value());
    s.SetDamageHealthPercentage(s.DamageHealthPercentage() + mine->Source().DamageHealthPercentage());
}

void HealMasterEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_minion", _minion);
    f("_percentage", _percentage);
}

void HealMasterEffect::Apply(Actor*, Actor*) {
    if (!RollChance()) return;
    // Neither actor of the hit matters here; the one healed is the master of the configured
    // minion. A minion without a master heals nobody.
    Character::Minion* minion = _minion.Get();
    Actor* master = minion ? minion->Master() : nullptr;
    if (!master || !master->Health()) return;
    // The share is of the master's maximum health, not of the damage dealt: 1000 maximum at 0.05
    // heals 50. The test for a positive amount keeps a zero or negative percentage from being sent
    // as a health change.
    const float h = master->Health()->MaxHealth() * _percentage;
    if (h > 0) BattleEvents::HealthChange(master->gameObject()->GetInstanceID(), h);
}

void TemporaryAttributeEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_attackerTemp", _attackerTemp);
    f("_defenderTemp", _defenderTemp);
}

void TemporaryAttributeEffect::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
}

void TemporaryAttributeEffect::Apply(Actor*, Actor* defender) {
    QueueTemporaryModifiers(defender, _attackerTemp, _defenderTemp);
}

void LimitUseTempAttribute::Fields(engine::FieldVisitor& f) {
    TemporaryAttributeEffect::Fields(f);
    f("_maxUse", _maxUse);
}

void LimitUseTempAttribute::Apply(Actor*, Actor* defender) {
    // Only hits that queue the modifiers use up the count. With _maxUse at 1 the first hit gets
    // them and the following ones get nothing until Reset; a _maxUse of 0 disables the effect.
    if (!defender || _count >= _maxUse) return;
    ++_count;
    QueueTemporaryModifiers(defender, _attackerTemp, _defenderTemp);
}

void TempAttributeHealthThreshold::Fields(engine::FieldVisitor& f) {
    TemporaryAttributeEffect::Fields(f);
    f("_healthPercentageThreshold", _healthPercentageThreshold);
}

void TempAttributeHealthThreshold::Apply(Actor*, Actor* defender) {
    if (!defender || !defender->Health()) return;
    // The threshold itself is included: at the default 0.5, a defender with exactly half its
    // health already qualifies.
    if (defender->Health()->CurrentHealthPercentage() <= _healthPercentageThreshold)
        QueueTemporaryModifiers(defender, _attackerTemp, _defenderTemp);
}

void ReflectDamageToSelf::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_damagePercentage", _damagePercentage);
    f("_damageDealer", _damageDealer);
}

void ReflectDamageToSelf::Apply(Actor* attacker, Actor* defender) {
    DamageDealer* dealer = _damageDealer.Get();
    if (!attacker || !defender || !dealer || !RollChance()) return;
    // The dealer's source is overwritten before each counter-hit, so its configured value does not
    // matter. An attacker with 100 attack and a percentage of 0.3 sets 30.
    dealer->Source().SetValue(Attack(attacker) * _damagePercentage);
    // The roles are swapped: the defender is passed first and the attacker takes the hit. The
    // separate skill id lets listeners that filter by skill tell this hit from the one that caused
    // it.
    dealer->DealDamage(defender, attacker, COUNTER_SKILL_ID);
}

void SetDamageOvertimeValue::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_damageOvertime", _damageOvertime);
    f("_sourceDamageDealer", _sourceDamageDealer);
}

void SetDamageOvertimeValue::Awake() {
    SetOrder(ApplyingOrder::BEFORE);
}

void SetDamageOvertimeValue::Apply(Actor*, Actor*) {
    Status::DamageOvertime* dot = _damageOvertime.Get();
    DamageDealer* source = _sourceDamageDealer.Get();
    // Only a placed copy is set: a shared template would hand the value to every later use everywhere.
    if (!dot || !source || !dot->IsRunning()) return;
    // Assigns the value where DamageOvertimeEffect adds to it, so repeated hits leave the status
    // at the dealer's current value.
    dot->SetDamage(source->Source().Value());
}

}  // namespace Framework::Damage

// ConditionalAttackBuff is not in this list because its pure virtual Holds makes it abstract; a
// new condition needs its own concrete class and its own entry.
ENGINE_COMPONENT(Framework::Damage::AttributeDamageEffect);
ENGINE_COMPONENT(Framework::Damage::BuffDamageByHealth);
ENGINE_COMPONENT(Framework::Damage::BuffDamageByTargetHealthLostEffect);
ENGINE_COMPONENT(Framework::Damage::DamageFlickeringHurt);
ENGINE_COMPONENT(Framework::Damage::DamageHurtEffect);
ENGINE_COMPONENT(Framework::Damage::DamageKnockBack);
ENGINE_COMPONENT(Framework::Damage::DamageKnockBackDirection);
ENGINE_COMPONENT(Framework::Damage::DamageOnDebuffTarget);
ENGINE_COMPONENT(Framework::Damage::DamageOnTagStatusTarget);
ENGINE_COMPONENT(Framework::Damage::DamageOverDistanceEffect);
ENGINE_COMPONENT(Framework::Damage::DamageOvertimeEffect);
ENGINE_COMPONENT(Framework::Damage::HealMasterEffect);
ENGINE_COMPONENT(Framework::Damage::TemporaryAttributeEffect);
ENGINE_COMPONENT(Framework::Damage::LimitUseTempAttribute);
ENGINE_COMPONENT(Framework::Damage::TempAttributeHealthThreshold);
ENGINE_COMPONENT(Framework::Damage::ReflectDamageToSelf);
ENGINE_COMPONENT(Framework::Damage::SetDamageOvertimeValue);
