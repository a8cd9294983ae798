/*
 * Carries one projectile through its flight, from enabling to despawn. Enabling restores the
 * template values and notes the start point; StartBullet then raises the start events and hands
 * motion to the movement component. From there two independent paths can end the flight: the
 * distance check in each update and a trigger contact. Awake, OnEnable, OnDisable and Update only
 * forward to virtual Engine methods, which subclasses can override.
 */
#include "battle/effects/projectiles/Bullet2D.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/projectiles/BaseBulletMovement.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"

namespace BrackwynGames::Bullet2D {

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Pooling::PoolFactory;

void Bullet2D::Fields(engine::FieldVisitor& f) {
    f("impactEffect", impactEffect);
    f("lastHitEffect", lastHitEffect);
    f("critHitEffect", critHitEffect);
    f("damageDealer", damageDealer);
    f("enemyLayer", enemyLayer);
    f("maxDistance", maxDistance);
    f("dealDamageOnContact", dealDamageOnContact);
    f("destroyOnImpact", destroyOnImpact);
    f("destroyOnMaximumDistance", destroyOnMaximumDistance);
    f("targetNumber", targetNumber);
    f("requireInsideCollider", requireInsideCollider);
    f("maxOffsetY", maxOffsetY);
    f("onStartBullet", onStartBullet);
    f("maxDistanceEvent", maxDistanceEvent);
    f("hitEvent", hitEvent);
}

void Bullet2D::Awake() {
    EngineAwake();
}
void Bullet2D::OnEnable() {
    EngineEnable();
}
void Bullet2D::OnDisable() {
    EngineDisable();
}
void Bullet2D::Update() {
    EngineUpdate();
}

// The capture runs last, so it sees the bullet with its dealer already looked up.
void Bullet2D::EngineAwake() {
    trans = transform();
    movement = gameObject()->GetInterface<BaseBulletMovement>();
    col = gameObject()->GetInterface<engine::Collider2D>();
    if (!damageDealer) damageDealer = gameObject()->GetComponent<Framework::Damage::DamageDealer>();
    templateValues.Capture(*this);
}

void Bullet2D::EngineEnable() {
    // A pooled bullet flies every time as a fresh copy of its template.
    templateValues.Restore(*this);
    targetCount = 0;
    // The distance flown is measured from here, so the position must be set before the bullet is
    // enabled.
    startingPosition = trans->position();
    ReachMaxDistance = false;
}

Framework::Damage::DamageDealer* Bullet2D::DamageDealer() const {
    return damageDealer.Get();
}
void Bullet2D::SetDamageDealer(Framework::Damage::DamageDealer* d) {
    damageDealer = d;
}

// A dealer assigned later through SetDamageDealer doesn't receive this owner, so set the dealer
// first.
void Bullet2D::SetOwner(Actor* actor) {
    owner = actor;
    if (Framework::Damage::DamageDealer* d = damageDealer.Get()) d->SetOwner(actor);
}

// The events come before the movement starts, so a listener can still set Target or TargetPosition
// for flights that read them in StartMovement.
void Bullet2D::StartBullet() {
    onStartBullet.Invoke();
    OnBulletStart.Invoke(this);
    if (BaseBulletMovement* m = movement.Get()) {
        m->SetEnabled(true);
        m->StartMovement();
    }
}

void Bullet2D::Reset() {
    ReachMaxDistance = false;
    targetCount = 0;
    Target = nullptr;
    TargetPosition = engine::Vector3{};
    if (BaseBulletMovement* m = movement.Get()) m->Reset();
}

void Bullet2D::SpawnEffect(engine::GameObject* effect) {
    if (effect) PoolFactory::Spawn(effect, trans->position(), engine::Quaternion::Identity());
}

void Bullet2D::EngineUpdate() {
    if (ReachMaxDistance) return;
    engine::Vector3 d = trans->position() - startingPosition;
    // Compares squared lengths: with maxDistance 5, an offset of (3, 4, 0) gives 25 < 25, which is
    // false, so the limit counts as reached. A maxDistance of 0 ends the flight at the next
    // update.
    if (d.x * d.x + d.y * d.y + d.z * d.z < maxDistance * maxDistance) return;
    ReachMaxDistance = true;
    maxDistanceEvent.Invoke();
    SpawnEffect(impactEffect.Get());
    if (destroyOnMaximumDistance) PoolFactory::Despawn(gameObject());
}

void Bullet2D::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* touched = other->gameObject();
    engine::Vector3 at = touched->transform()->position();
    if (requireInsideCollider) {
        engine::Collider2D* own = col.Get();
        if (!own || !own->OverlapPoint(engine::Vector2{at.x, at.y})) return;
    }
    if (maxOffsetY > 0 && std::fabs(at.y - trans->position().y) > maxOffsetY) return;
    const int layer = touched->layer();
    // The range check keeps the shift defined; layer 9 passes when the mask has bit 9 (512) set.
    if (layer < 0 || layer > 31 || ((static_cast<unsigned>(enemyLayer) >> layer) & 1u) == 0) return;
    if (targetCount >= targetNumber) return;
    // The attempt is announced and counted before the actor check, so an object without an Actor
    // still uses up one of targetNumber.
    BattleEvents::TryHit(owner.Get(), touched, sourceSkillId);
    ++targetCount;
    Actor* actor = touched->GetInterface<Actor>();
    if (!actor) return;
    Framework::Damage::DamageDealer* dealer = damageDealer.Get();
    if (dealDamageOnContact && dealer) {
        bool lastHit = false, crit = false;
        if (dealer->DealDamage(owner.Get(), actor, sourceSkillId, lastHit, crit)) {
            BattleEvents::Hit(owner.Get(), touched->GetInstanceID(), sourceSkillId);
            BattleEvents::HitTarget(owner.Get(), actor, sourceSkillId);
            OnImpact(actor);
            SpawnEffect(crit ? critHitEffect.Get() : lastHit ? lastHitEffect.Get() : impactEffect.Get());
        }
    }
    // Reached even when DealDamage returned false or contact damage is off.
    hitEvent.Invoke();
    OnHitTarget.Invoke(actor);
    // Comes last, so the listeners above still find the bullet in place.
    if (destroyOnImpact) PoolFactory::Despawn(gameObject());
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::Bullet2D);
