/*
 * Deals damage to the carrier at intervals through a DamageDealer and tints it meanwhile. OnBegin
 * prepares the dealer's source and starts the timer, OnTick deals one hit for each interval that
 * has come due, and SetRunningDamage can change the amount midway.
 */
#include "battle/effects/status/DamageOvertime.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Status {

using Character::Actor;

void DamageOvertime::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_damagePerSec", _damagePerSec);
    f("_healthPercentagePerSec", _healthPercentagePerSec);
    f("_period", _period);
    f("_damageDealer", _damageDealer);
}

void DamageOvertime::EngineAwake() {
    // A dealer set in the template takes precedence; the object's own is only the fallback.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    if (Damage::DamageDealer* d = _damageDealer.Get()) d->Source().SetCannotHurt(true);
    ActorStatus::EngineAwake();
}

void DamageOvertime::OnBegin(Actor& actor) {
    engine::GameObject* source = SourceObject();
    // Without a source object the damage is dealt with no owner.
    _owner = source ? source->GetInterfaceInParent<Actor>() : nullptr;
    _timer.Start(_period, true);
    TargetId = actor.gameObject()->GetInstanceID();
    // The dealer was set back to its template's values when this copy was taken from the pool, so the
    // per-second amounts are added to the template's, never to an earlier use's.
    if (Damage::DamageDealer* d = _damageDealer.Get()) {
        Damage::DamageSource& s = d->Source();
        // Each due hit deals this whole value; it is not scaled by _period.
        s.SetValue(s.Value() + _damagePerSec);
        s.SetDamageHealthPercentage(s.DamageHealthPercentage() + _healthPercentagePerSec);
        s.SetCannotEvade(true);
        s.SetCannotHurt(true);
        s.SetMethod(Damage::MethodType::OVERTIME);
    }
    // Poison is tested first, so a status with both tags shows green.
    _color = HasTag(StatusTag::POISON)    ? engine::Color{0, 1, 0, 1}
             : HasTag(StatusTag::BURNING) ? engine::Color{1, 0, 0, 0.6f}
                                          : engine::Color::White();
}

// Swaps only this status's part of the value. With 10 from the template and 50 added, the dealer
// holds 60; a change to 80 gives 60 - 50 + 80 = 90. Before the start only the field changes, and
// OnBegin adds it.
void DamageOvertime::SetRunningDamage(float v) {
    const float before = _damagePerSec;
    _damagePerSec = v;
    if (!IsRunning()) return;
    if (Damage::DamageDealer* d = _damageDealer.Get()) d->Source().SetValue(d->Source().Value() - before + v);
}

void DamageOvertime::OnTick(Actor& actor) {
    actor.AnimationEngine()->SetTintColor(_color);
    Damage::DamageDealer* d = _damageDealer.Get();
    // A long frame can make several hits due. IsRunning() is checked before each one, since a hit
    // may kill the unit and end the status, and the rest are then dropped.
    for (int due = _timer.Advance(engine::Time::deltaTime()); due > 0 && d && IsRunning(); --due)
        d->DealDamage(_owner.Get(), &actor, Damage::DamageSource::NO_SKILL);
}

void DamageOvertime::OnFinish(Actor& actor) {
    actor.AnimationEngine()->SetTintColor(engine::Color::White());
    _owner = nullptr;
    TargetId = -1;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::DamageOvertime);
