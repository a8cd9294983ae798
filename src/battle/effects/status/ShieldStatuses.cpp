/*
 * ActorStatus hooks drive the statuses here: OnBegin applies the effect, OnTick carries it on or
 * ends it, and OnFinish takes back what is still in place. In the auras, OnTick asks the timer how
 * many pulses are due, and the virtual Pulse hands the enemies that Within accepts to Strike. The
 * shields keep the granted amount in _given, from which OnFinish works out how much to remove.
 * Modifiers are added with the status as their source, so OnFinish can remove them by that source
 * alone.
 */
#include "battle/effects/status/ShieldStatuses.h"

#include <algorithm>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IShield.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Status {

using Character::Actor;

namespace {
void ShowFirstChild(engine::Transform* t, bool active) {
    if (t && t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(active);
}
}  // namespace

void DamageOvertimeShield::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_damageReductionMod", _damageReductionMod);
    f("_damageDealer", _damageDealer);
    f("_dealDamagePeriod", _dealDamagePeriod);
    f("_radius", _radius);
}

void DamageOvertimeShield::EngineAwake() {
    // A dealer set through the fields wins over the one on the status's own object. With neither,
    // the aura still reduces damage but never strikes.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    if (Damage::DamageDealer* d = _damageDealer.Get()) d->Source().SetCannotHurt(true);
    ActorStatus::EngineAwake();
}

void DamageOvertimeShield::OnBegin(Actor& actor) {
    _damageTimer.Start(_dealDamagePeriod, false);
    if (Damage::DamageDealer* d = _damageDealer.Get()) {
        Damage::DamageSource& s = d->Source();
        // The source takes the unit's damage as it stands now; this class does not refresh it
        // while the status runs.
        if (actor.Attribute()) s.SetValue(actor.Attribute()->GetAttributeValue(AttributeKey::DAMAGE));
        s.SetCannotEvade(true);
        s.SetCannotHurt(true);
        s.SetMethod(Damage::MethodType::OVERTIME);
    }
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, _damageReductionMod.Modifier(), this);
}

void DamageOvertimeShield::OnTick(Actor& actor) {
    if (!_damageDealer) return;
    // A pulse may end the status, so IsRunning is asked before each one: with 3 due and the first
    // ending it, the other 2 are dropped.
    for (int due = _damageTimer.Advance(engine::Time::deltaTime()); due > 0 && IsRunning(); --due)
        Pulse(actor);
}

// Compares squares, which spares a square root, and counts the edge as inside. With radius 2, an
// enemy offset by (0, 2, 0) gives 4 <= 4 and is hit, while (2, 1, 0) gives 5 and is not.
bool DamageOvertimeShield::Within(Actor& actor, Actor& enemy) const {
    engine::Vector3 d = enemy.CachedTransform()->position() - actor.CachedTransform()->position();
    return d.SqrMagnitude() <= _radius * _radius;
}

void DamageOvertimeShield::Strike(Actor& actor, Actor& enemy) {
    if (Damage::DamageDealer* d = _damageDealer.Get())
        d->DealDamage(&actor, &enemy, Damage::DamageSource::NO_SKILL);
}

void DamageOvertimeShield::Pulse(Actor& actor) {
    // The loop walks a list built for this pulse, since a strike may kill an enemy and change the
    // finder's list meanwhile.
    for (const auto& ref : Character::ActorList(actor.TargetFinder()->InSightEnemy()))
        if (Actor* enemy = ref.Get(); enemy && Within(actor, *enemy)) Strike(actor, *enemy);
}

void DamageOvertimeShield::OnFinish(Actor& actor) {
    if (Attributes::AttributeGroup* group = actor.Attribute()) group->RemoveModifiersFromSource(this);
}

void GravityShieldAura::Fields(engine::FieldVisitor& f) {
    DamageOvertimeShield::Fields(f);
    f("_slowStatus", _slowStatus);
}

BaseStatus* GravityShieldAura::HeldSlow(int enemyId) const {
    auto it = _insideIds.find(enemyId);
    return it == _insideIds.end() ? nullptr : it->second.Get();
}

void GravityShieldAura::OnBegin(Actor& actor) {
    // Ids left from an earlier run would make Pulse take those enemies as already slowed.
    _insideIds.clear();
    DamageOvertimeShield::OnBegin(actor);
}

// Tells entering from leaving by checking the distance against _insideIds: a new enemy inside gets
// the slow and is struck, a known one is only struck, and a known one found outside is let go.
void GravityShieldAura::Pulse(Actor& actor) {
    for (const auto& ref : Character::ActorList(actor.TargetFinder()->InSightEnemy())) {
        Actor* enemy = ref.Get();
        if (!enemy) continue;
        const int id = enemy->gameObject()->GetInstanceID();
        auto held = _insideIds.find(id);
        if (Within(actor, *enemy)) {
            if (held == _insideIds.end() && _slowStatus) {
                // When AddStatus returns null no id is recorded, so the next pulse tries again.
                if (BaseStatus* slow = enemy->StatusEngine()->AddStatus(
                        gameObject(), gameObject()->GetInstanceID(), _slowStatus.Get(), false)) {
                    slow->SetIgnoreDuration(true);
                    _insideIds[id] = slow;
                }
            }
            Strike(actor, *enemy);
        } else if (held != _insideIds.end()) {
            if (BaseStatus* slow = held->second.Get(); slow && slow->IsRunning())
                slow->SetIgnoreDuration(false);
            // The id goes even if the slow has already stopped, so an enemy that comes back in
            // gets a new one.
            _insideIds.erase(held);
        }
    }
}

void GravityShieldAura::OnFinish(Actor& actor) {
    // No pulse follows the end of the aura, so slows still held must get their duration back here.
    for (auto& [id, ref] : _insideIds)
        if (BaseStatus* slow = ref.Get(); slow && slow->IsRunning()) slow->SetIgnoreDuration(false);
    _insideIds.clear();
    DamageOvertimeShield::OnFinish(actor);
}

void DamageProtectionShield::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_damageType", _damageType);
    f("_shieldBuff", _shieldBuff);
    f("_shieldHpPercentage", _shieldHpPercentage);
}

void DamageProtectionShield::SetActiveRenderer(bool active) {
    ShowFirstChild(transform(), active);
}

void DamageProtectionShield::OnBegin(Actor& actor) {
    _given = 0;
    auto* health = dynamic_cast<Character::IShield*>(actor.Health());
    if (!health) return;
    const float attack = actor.Attribute() ? actor.Attribute()->GetAttributeValue(AttributeKey::DAMAGE) : 0;
    // The percentage is taken of the DAMAGE attribute, not of health: a buff of 50 and a
    // percentage of 0.5 at 200 damage give 50 + 0.5 * 200 = 150.
    _given = _shieldBuff + _shieldHpPercentage * attack;
    actor.Health()->AddShieldDamageType(_damageType, _given);
}

void DamageProtectionShield::OnTick(Actor& actor) {
    if (!dynamic_cast<Character::IShield*>(actor.Health())) return;
    if (actor.Health()->GetShieldDamageType(_damageType) <= 0) Stop();
}

void DamageProtectionShield::OnFinish(Actor& actor) {
    if (!dynamic_cast<Character::IShield*>(actor.Health())) return;
    Character::IHealth* health = actor.Health();
    const float left = health->GetShieldDamageType(_damageType);
    // Takes at most what was given: with 150 given, 120 left becomes 0 and 200 left becomes 50.
    health->SetShieldDamageType(_damageType, std::max(0.0f, left - std::min(left, _given)));
    _given = 0;
}

void DreamShield::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_shieldBuff", _shieldBuff);
    f("_shieldHpPercentage", _shieldHpPercentage);
    f("_armorBuff", _armorBuff);
}

void DreamShield::SetActiveRenderer(bool active) {
    ShowFirstChild(transform(), active);
}

void DreamShield::OnBegin(Actor& actor) {
    _given = 0;
    auto* shield = dynamic_cast<Character::IShield*>(actor.Health());
    // A unit whose health has no shield gets no armor modifier either.
    if (!shield) return;
    _given = _shieldBuff + _shieldHpPercentage * actor.Health()->MaxHealth();
    shield->SetCurrentShield(shield->CurrentShield() + _given);
    if (Attributes::AttributeGroup* group = actor.Attribute())
        group->AddModifier(_armorBuff.AttributeName(), _armorBuff.Modifier(), this);
}

void DreamShield::OnTick(Actor& actor) {
    auto* shield = dynamic_cast<Character::IShield*>(actor.Health());
    // The test reads the whole current shield, so shield from another source also keeps this
    // status going.
    if (shield && shield->CurrentShield() <= 0) Stop();
}

void DreamShield::OnFinish(Actor& actor) {
    if (auto* shield = dynamic_cast<Character::IShield*>(actor.Health())) {
        const float left = shield->CurrentShield();
        shield->SetCurrentShield(std::max(0.0f, left - std::min(left, _given)));
    }
    _given = 0;
    if (Attributes::AttributeGroup* group = actor.Attribute()) group->RemoveModifiersFromSource(this);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::DamageOvertimeShield);
ENGINE_COMPONENT(Framework::Status::GravityShieldAura);
ENGINE_COMPONENT(Framework::Status::DamageProtectionShield);
ENGINE_COMPONENT(Framework::Status::DreamShield);
