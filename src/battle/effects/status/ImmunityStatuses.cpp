/*
 * Changes what a unit is immune to by writing to its damage calculator, status engine, health or
 * attributes. The switches go on in OnBegin or OnTick and are lifted in OnFinish, and the kinds
 * that write in OnTick renew their value every frame. Vulnerable and NegativeStatusDurationStatus
 * add a modifier instead and keep its pointer, so that OnFinish removes that same one.
 * ImmuneFrontDamage does its work in answer to hit events, not ticks.
 */
#include "battle/effects/status/ImmunityStatuses.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IDamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Taunt.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/attributes/Attribute.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Status {

using BrackwynGames::Attributes::AttributeModifier;
using BrackwynGames::Attributes::AttributeModType;
using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;

namespace {
// Does nothing for a unit without health, so callers need no check of their own.
void SetInvincible(Actor& actor, bool on) {
    if (Character::IHealth* health = actor.Health()) health->SetInvincible(on);
}
}  // namespace

void ImmuneHurt::OnTick(Actor& actor) {
    // Cleared anew on every tick, so a hurt mark set in between lasts until the next tick at most.
    // Nothing stays switched on, so there is nothing to undo at the end.
    actor.IsHurt = false;
}

void ImmuneDamageTypeStatus::OnBegin(Actor& actor) {
    // Type() must give the same answer here and in OnFinish, or the flag lifted would not be the
    // one set.
    actor.DamageCalculator()->SetImmuneDamageType(Type(), true);
}

void ImmuneDamageTypeStatus::OnFinish(Actor& actor) {
    actor.DamageCalculator()->SetImmuneDamageType(Type(), false);
}

void ImmuneNegativeStatus::OnBegin(Actor& actor) {
    // The block goes up before the clearing, so a negative status placed as a result of the
    // clearing already meets it.
    actor.StatusEngine()->SetIgnoreNegativeStatus(true);
    actor.StatusEngine()->ClearAllNegativeStatuses(false);
}

void ImmuneNegativeStatus::OnTick(Actor& actor) {
    actor.StatusEngine()->SetIgnoreNegativeStatus(true);
}

void ImmuneNegativeStatus::OnFinish(Actor& actor) {
    actor.StatusEngine()->SetIgnoreNegativeStatus(false);
}

void ImmuneStatusTag::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_tag", _tag);
}

void ImmuneStatusTag::OnTick(Actor& actor) {
    actor.StatusEngine()->SetImmune(_tag, true);
}

void ImmuneStatusTag::OnFinish(Actor& actor) {
    actor.StatusEngine()->SetImmune(_tag, false);
}

void ImmuneStatusType::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_type", _type);
}

// Finds the type by its registered name. An unknown name is logged and gives null, and the callers
// then leave the status engine untouched.
const std::type_info* ImmuneStatusType::Kind() const {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(_type);
    if (!info || !info->type) {
        engine::Log::Error("ImmuneStatusType on '{}': unknown status kind '{}'", gameObject()->name(), _type);
        return nullptr;
    }
    return info->type;
}

void ImmuneStatusType::OnTick(Actor& actor) {
    if (const std::type_info* kind = Kind()) actor.StatusEngine()->SetImmune(*kind, true);
}

void ImmuneStatusType::OnFinish(Actor& actor) {
    if (const std::type_info* kind = Kind()) actor.StatusEngine()->SetImmune(*kind, false);
}

void Invincible::OnTick(Actor& actor) {
    SetInvincible(actor, true);
}

void Invincible::OnFinish(Actor& actor) {
    SetInvincible(actor, false);
}

void RemoveInvincible::OnBegin(Actor& actor) {
    // Must be read before the flag is switched off, or the value to give back would be lost. A
    // unit without health counts as not invincible.
    _wasInvincible = actor.Health() && actor.Health()->Invincible();
    SetInvincible(actor, false);
}

void RemoveInvincible::OnTick(Actor& actor) {
    // Repeated because a running Invincible sets the same flag in its own tick; whichever of the
    // two ticks later decides the flag for the rest of that frame.
    SetInvincible(actor, false);
}

void RemoveInvincible::OnFinish(Actor& actor) {
    SetInvincible(actor, _wasInvincible);
}

// Blocks magic damage and new negative statuses, but unlike ImmuneNegativeStatus it does not clear
// those already on the unit, nor renew its flags each frame.
void MagicResistance::OnBegin(Actor& actor) {
    actor.DamageCalculator()->SetImmuneDamageType(Damage::DamageType::MAGIC, true);
    actor.StatusEngine()->SetIgnoreNegativeStatus(true);
}

void MagicResistance::OnFinish(Actor& actor) {
    actor.DamageCalculator()->SetImmuneDamageType(Damage::DamageType::MAGIC, false);
    actor.StatusEngine()->SetIgnoreNegativeStatus(false);
}

void Purity::OnBegin(Actor& actor) {
    // Takes off the negative statuses present now, but afterwards blocks only Taunt; this status
    // does not keep other negative kinds from being placed while it runs.
    actor.StatusEngine()->ClearAllNegativeStatuses(false);
    actor.StatusEngine()->SetImmune<Taunt>(true);
}

void Purity::OnFinish(Actor& actor) {
    actor.StatusEngine()->SetImmune<Taunt>(false);
}

void NegativeStatusDurationStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_modifier", _modifier);
}

void NegativeStatusDurationStatus::OnBegin(Actor& actor) {
    // Each run hands over its own copy, so the pointer names exactly the modifier to take off
    // later and the configured _modifier stays untouched.
    _applied = std::make_shared<AttributeModifier>(_modifier);
    actor.StatusEngine()->NegativeDurationMultiplier().AddModifier(_applied);
}

void NegativeStatusDurationStatus::OnFinish(Actor& actor) {
    if (_applied) actor.StatusEngine()->NegativeDurationMultiplier().RemoveModifier(_applied);
    _applied.reset();
}

void Vulnerable::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_receiveMoreDamagePercentage", _receiveMoreDamagePercentage);
}

void Vulnerable::OnBegin(Actor& actor) {
    // Built at the start of each run, so a percentage set while the status runs counts only from
    // the next start.
    _mod =
        std::make_shared<AttributeModifier>(_receiveMoreDamagePercentage, AttributeModType::PercentAdd, this);
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _mod, this);
}

void Vulnerable::OnFinish(Actor& actor) {
    // The group may be absent, in which case OnBegin added the modifier nowhere and there is
    // nothing to remove.
    if (Attributes::AttributeGroup* group = actor.Attribute(); group && _mod)
        group->RemoveModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _mod);
    _mod.reset();
}

void ImmuneFrontDamage::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_immuneOneHit", _immuneOneHit);
}

void ImmuneFrontDamage::EngineAwake() {
    ActorStatus::EngineAwake();
    // A multiplying share of -1 gives a factor of 1 - 1 = 0, which cancels the damage. One
    // modifier is made here and reused for each hit that is blocked.
    _mod = std::make_shared<AttributeModifier>(-1.0f, AttributeModType::PercentMult);
}

void ImmuneFrontDamage::EngineEnable() {
    ActorStatus::EngineEnable();
    BattleEvents::Listen(EventKey::HIT, BattleEvents::HitHandler(this, &ImmuneFrontDamage::OnHit));
}

void ImmuneFrontDamage::EngineDisable() {
    BattleEvents::Unlisten(EventKey::HIT, BattleEvents::HitHandler(this, &ImmuneFrontDamage::OnHit));
    ActorStatus::EngineDisable();
}

void ImmuneFrontDamage::OnHit(Actor* attacker, int hitId, int skillId) {
    Actor* carrier = Holder();
    // Hits on other units arrive here too, so the struck unit's id is compared with the carrier's.
    if (!IsRunning() || !carrier || !attacker || carrier->gameObject()->GetInstanceID() != hitId) return;
    if (!carrier->IsInFrontOf(attacker)) return;
    Skills::BaseSkill* skill = attacker->SkillEngine()->GetSkillById(skillId);
    // A hit whose skill the attacker's engine cannot find is not blocked. Skills tagged ONE_HIT go
    // through while _immuneOneHit is false and are blocked like the others when it is true.
    if (!skill || (skill->HasTag(Skills::SkillTag::ONE_HIT) && !_immuneOneHit)) return;
    // Added as a temporary modifier on the defender's side; this class keeps no record of it and
    // does not remove it in any method.
    carrier->DamageCalculator()->AddDefenderTemporaryModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _mod);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::ImmuneHurt);
ENGINE_COMPONENT(Framework::Status::ImmuneMagicalDamage);
ENGINE_COMPONENT(Framework::Status::ImmunePhysicalDamage);
ENGINE_COMPONENT(Framework::Status::ImmuneNegativeStatus);
ENGINE_COMPONENT(Framework::Status::ImmuneStatusTag);
ENGINE_COMPONENT(Framework::Status::ImmuneStatusType);
ENGINE_COMPONENT(Framework::Status::Invincible);
ENGINE_COMPONENT(Framework::Status::RemoveInvincible);
ENGINE_COMPONENT(Framework::Status::MagicResistance);
ENGINE_COMPONENT(Framework::Status::Purity);
ENGINE_COMPONENT(Framework::Status::NegativeStatusDurationStatus);
ENGINE_COMPONENT(Framework::Status::Vulnerable);
ENGINE_COMPONENT(Framework::Status::ImmuneFrontDamage);
