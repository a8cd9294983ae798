/*
 * Heals units over time by sending health-change events on the battle bus rather than writing
 * health directly. Each status starts a timer when it begins, then on every tick feeds it the
 * frame time and sends one event for each period reported as due. Healing fixes its amount at the
 * start, while PeriodicalHealing works it out anew for each event. LifeStealOvertime also keeps
 * references to giver and carrier from start to end, and stops itself on distance or when either
 * one's health runs out.
 */
#include "battle/effects/status/HealingStatuses.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/projectiles/Chains.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Status {

using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;

namespace {
// A unit without health counts as 0, so percentage shares vanish and only flat amounts remain.
float MaxHealth(const Actor& a) {
    return a.Health() ? a.Health()->MaxHealth() : 0;
}
int IdOf(const Actor& a) {
    return a.gameObject()->GetInstanceID();
}
engine::Transform* Center(Actor& a) {
    return a.CenterTransform() ? a.CenterTransform() : a.CachedTransform();
}
}  // namespace

void Healing::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_healthFlat", _healthFlat);
    f("_healthPercentage", _healthPercentage);
    f("_period", _period);
}

void Healing::OnBegin(Actor& actor) {
    RaiseOverHead(actor);
    // Fixed for the whole run, so later changes of maximum health do not alter it: flat 20 and
    // share 0.05 on a maximum of 1000 give 20 + 50 = 70 each period.
    _healthBuff = _healthFlat + _healthPercentage * MaxHealth(actor);
    TargetId = IdOf(actor);
    _timer.Start(_period, false);
}

void Healing::OnTick(Actor&) {
    for (int due = _timer.Advance(engine::Time::deltaTime()); due > 0; --due)
        BattleEvents::HealthChange(TargetId, _healthBuff);
}

void PeriodicalHealing::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_healingPercentage", _healingPercentage);
    f("_period", _period);
}

void PeriodicalHealing::OnBegin(Actor&) {
    _periodTimer.Start(_period, true);
}

void PeriodicalHealing::OnTick(Actor& actor) {
    for (int due = _periodTimer.Advance(engine::Time::deltaTime()); due > 0; --due)
        BattleEvents::HealthChange(IdOf(actor), _healingPercentage * MaxHealth(actor));
}

void LifeStealOvertime::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_linkEffect", _linkEffect);
    f("_lifeStealPercentagePerSec", _lifeStealPercentagePerSec);
    f("_lifeStealPerSec", _lifeStealPerSec);
    f("_maxDistance", _maxDistance);
}

void LifeStealOvertime::EngineAwake() {
    ActorStatus::EngineAwake();
    // The link is optional: without it _chains stays empty and the healing works with no visual.
    if (engine::GameObject* link = _linkEffect.Get()) _chains = link->GetComponent<Chains>();
}

void LifeStealOvertime::EngineEnable() {
    ActorStatus::EngineEnable();
    BattleEvents::Listen(EventKey::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &LifeStealOvertime::OnHealthZero));
}

void LifeStealOvertime::EngineDisable() {
    BattleEvents::Unlisten(EventKey::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &LifeStealOvertime::OnHealthZero));
    ActorStatus::EngineDisable();
}

void LifeStealOvertime::OnBegin(Actor& actor) {
    _timer.Start(HEAL_PERIOD, false);
    _target = &actor;
    engine::GameObject* source = SourceObject();
    Actor* owner = source ? source->GetInterfaceInParent<Actor>() : nullptr;
    _owner = owner;
    // Without a giver the status still runs, but OnTick returns early, so it neither heals nor
    // checks the distance.
    if (!owner) return;
    // Based on the giver's maximum health, not the carrier's: 1000 with share 0.02 and flat 5
    // gives 25 per heal.
    _stealHP = MaxHealth(*owner) * _lifeStealPercentagePerSec + _lifeStealPerSec;
    if (Chains* chains = _chains.Get()) chains->Connect(Center(*owner), Center(actor));
}

void LifeStealOvertime::OnTick(Actor&) {
    Actor* owner = _owner.Get();
    if (!owner) return;
    if (Actor* target = _target.Get()) {
        engine::Vector3 d = owner->CachedTransform()->position() - target->CachedTransform()->position();
        // Squared lengths avoid a square root. Reaching the limit exactly also breaks the link: at
        // distance 5 an offset of (3, 4, 0) gives 25 >= 25. No heal is sent in that frame.
        if (d.x * d.x + d.y * d.y + d.z * d.z >= _maxDistance * _maxDistance) {
            Stop();
            return;
        }
    }
    for (int due = _timer.Advance(engine::Time::deltaTime()); due > 0; --due)
        BattleEvents::HealthChange(IdOf(*owner), _stealHP);
}

void LifeStealOvertime::OnHealthZero(int id) {
    // Listening follows enabling, not running, so events can arrive while no link is active.
    if (!IsRunning()) return;
    Actor* target = _target.Get();
    Actor* owner = _owner.Get();
    if ((target && IdOf(*target) == id) || (owner && IdOf(*owner) == id)) Stop();
}

void LifeStealOvertime::OnFinish(Actor&) {
    if (Chains* chains = _chains.Get()) chains->Unlink();
    _target = nullptr;
    _owner = nullptr;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Healing);
ENGINE_COMPONENT(Framework::Status::PeriodicalHealing);
ENGINE_COMPONENT(Framework::Status::LifeStealOvertime);
