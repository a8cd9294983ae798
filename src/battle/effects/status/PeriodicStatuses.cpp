/*
 * Runs three effects on a PeriodTimer that OnBegin starts as already due, so the first pulse comes
 * with the first tick that advances it. Each OnTick adds the frame time and acts on the pulses
 * returned.
 */
#include "battle/effects/status/PeriodicStatuses.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/damage/StealthAttributeEffect.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Status {

using Character::Actor;

void PeriodicHurt::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_period", _period);
}

void PeriodicHurt::OnBegin(Actor& actor) {
    RaiseOverHead(actor);
    _timer.Start(_period, true);
    actor.SkillEngine()->InterrupAllSkills();
}

void PeriodicHurt::OnTick(Actor& actor) {
    // The timer stands still during a hurt reaction, so the period is counted between reactions,
    // not across them.
    if (actor.IsHurt) return;
    if (_timer.Advance(engine::Time::deltaTime()) > 0) actor.IsHurt = true;
}

void PeriodicHurt::OnFinish(Actor& actor) {
    _timer.Reset();
    actor.IsHurt = false;
}

void PeriodicalStatus::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_status", _status);
    f("_period", _period);
}

void PeriodicalStatus::OnBegin(Actor&) {
    _periodTimer.Start(_period, true);
}

void PeriodicalStatus::OnTick(Actor& actor) {
    if (_periodTimer.Advance(engine::Time::deltaTime()) == 0) return;
    // Several pulses due in one frame still add the status once. This object and its id are the
    // source, so every repeat comes from the same giver.
    actor.StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), _status.Get(), false);
}

void PeriodicalStealAttribute::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_period", _period);
    f("_stealthAttribute", _stealthAttribute);
}

void PeriodicalStealAttribute::OnBegin(Actor&) {
    _timer.Start(_period, true);
}

void PeriodicalStealAttribute::OnTick(Actor& actor) {
    Damage::StealthAttributeEffect* steal = _stealthAttribute.Get();
    if (!steal) return;
    // Here each due pulse counts: three due in a long frame steal three times, up to the timer's
    // cap of four.
    for (int due = _timer.Advance(engine::Time::deltaTime()); due > 0; --due)
        steal->Apply(Owner.Get(), &actor);
}

void PeriodicalStealAttribute::OnFinish(Actor&) {
    if (Damage::StealthAttributeEffect* steal = _stealthAttribute.Get()) steal->Reset();
    // Cleared after the reset so that a later run does not steal for the previous giver.
    Owner = nullptr;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::PeriodicHurt);
ENGINE_COMPONENT(Framework::Status::PeriodicalStatus);
ENGINE_COMPONENT(Framework::Status::PeriodicalStealAttribute);
