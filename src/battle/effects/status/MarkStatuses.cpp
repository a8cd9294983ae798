/*
 * Ties consequences to a kill or to the end of a status: spawned effects, an area task, a forced
 * death or a status passed on. DeathMark and Contagion listen to battle events and compare the
 * units named there with their own carrier or giver before acting. DelayExplode and EndOfLife act
 * in OnFinish, so it does not matter what ended the status. Bleeding only places its visual.
 */
#include "battle/effects/status/MarkStatuses.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Status {

using BrackwynGames::EventSystem::EventKey;
using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;
using Character::BattleEvents;

void Bleeding::OnBegin(Actor& actor) {
    // The drip visual sits at the unit's centre.
    if (transform()->childCount() > 0) transform()->GetChild(0)->SetPosition(actor.CenterPosition());
}

void DeathMark::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_deathEffect", _deathEffect);
    f("_onActivateMark", _onActivateMark);
}

void DeathMark::EngineEnable() {
    ActorStatus::EngineEnable();
    BattleEvents::Listen(EventKey::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &DeathMark::OnHealthZero));
    BattleEvents::Listen(EventKey::KILLED_BY, BattleEvents::ActorsSkillHandler(this, &DeathMark::OnKilledBy));
}

void DeathMark::EngineDisable() {
    BattleEvents::Unlisten(EventKey::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &DeathMark::OnHealthZero));
    BattleEvents::Unlisten(EventKey::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &DeathMark::OnKilledBy));
    ActorStatus::EngineDisable();
}

void DeathMark::OnBegin(Actor& actor) {
    // While the mark is on, the death state is told to leave out its animation; a unit without
    // that state is left alone.
    if (actor.HasState<Character::ActorDeathState>())
        actor.GetState<Character::ActorDeathState>()->IgnoreDeathAnimation = true;
}

void DeathMark::OnFinish(Actor& actor) {
    if (actor.HasState<Character::ActorDeathState>())
        actor.GetState<Character::ActorDeathState>()->IgnoreDeathAnimation = false;
}

void DeathMark::OnHealthZero(int id) {
    if (!IsRunning()) return;
    engine::GameObject* giver = SourceObject();
    // The mark goes when its giver dies. If the giver's object is already gone, the next unit to
    // reach zero health ends it. The carrier's own death does not stop it here, because OnKilledBy
    // needs it still running.
    if (!giver || giver->GetInstanceID() == id) Stop();
}

void DeathMark::OnKilledBy(Actor* victim, Actor* killer, int) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || victim != carrier || !killer) return;
    // Only a kill by the giver counts; when another unit kills the carrier, the mark sets nothing
    // off.
    if (killer->gameObject() != SourceObject()) return;
    if (engine::GameObject* effect = _deathEffect.Get())
        PoolFactory::Spawn(effect, carrier->CenterPosition(), engine::Quaternion::Identity());
    _onActivateMark.Invoke();
}

void DelayExplode::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_areaDamage", _areaDamage);
    f("_effect", _effect);
    f("_onExplode", _onExplode);
}

void DelayExplode::OnFinish(Actor&) {
    // Keeps effects from being spawned and the blast from starting while the scene is going away.
    if (!SceneAlive()) return;
    if (engine::GameObject* effect = _effect.Get())
        PoolFactory::Spawn(effect, transform()->position(), engine::Quaternion::Identity());
    if (BrackwynGames::TaskManagement::Task* blast = _areaDamage.Get()) blast->Begin();
    _onExplode.Invoke();
}

void EndOfLife::OnFinish(Actor& actor) {
    if (Character::IHealth* health = actor.Health()) {
        // Invincibility is lifted first so that it cannot stand in the way of setting health to
        // zero.
        health->SetInvincible(false);
        health->SetCurrentHealth(0);
    }
}

void Contagion::Fields(engine::FieldVisitor& f) {
    ActorStatus::Fields(f);
    f("_status", _status);
}

void Contagion::EngineAwake() {
    ActorStatus::EngineAwake();
    // Listens from waking until destruction, not just while enabled, so the handler has to check
    // for itself that the status is running.
    BattleEvents::Listen(EventKey::AFTER_DAMAGE_CALCULATION,
                         BattleEvents::DamageResultHandler(this, &Contagion::OnDamageResult));
}

void Contagion::OnDestroy() {
    BattleEvents::Unlisten(EventKey::AFTER_DAMAGE_CALCULATION,
                           BattleEvents::DamageResultHandler(this, &Contagion::OnDamageResult));
}

void Contagion::OnDamageResult(Actor* attacker, Actor* defender, float damage, int) {
    Actor* carrier = Holder();
    if (!IsRunning() || !carrier || attacker != carrier || !defender) return;
    Character::IHealth* health = defender->Health();
    // A hit counts as a kill when its damage reaches the health left: 50 against 50 passes, 49
    // does not. This works only while the damage has not yet been taken off.
    if (!health || damage < health->CurrentHealth()) return;
    // The carrier is named as the giver, and this status object's instance id serves as the source
    // id.
    defender->StatusEngine()->AddStatus(attacker->gameObject(), gameObject()->GetInstanceID(), _status.Get(),
                                        true);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Bleeding);
ENGINE_COMPONENT(Framework::Status::DeathMark);
ENGINE_COMPONENT(Framework::Status::DelayExplode);
ENGINE_COMPONENT(Framework::Status::EndOfLife);
ENGINE_COMPONENT(Framework::Status::Contagion);
