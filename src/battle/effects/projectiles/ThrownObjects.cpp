/*
 * Four pieces of projectile behaviour that share no state with each other. The push moves
 * transforms on physics contacts, the adapter forwards the enemy mask when its bullet starts, the
 * mini sun waits after impact and answers the deaths of actors its blast has damaged, and the
 * throw works out its speeds once and then steps along them until its time is up. What a flight
 * gathers is cleared in OnEnable, StartBullet or Throw, so a reused object starts afresh.
 */
#include "battle/effects/projectiles/ThrownObjects.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/ControlStatus.h"
#include "battle/tasks/AreaDamageTask.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/MathUtils.h"

namespace Framework {

using BrackwynGames::EventSystem::EventKey;
using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;
using Character::BattleEvents;

namespace {
// The mask holds one bit per layer: an object on layer 9 passes when bit 512 is set. A null object
// never passes.
bool OnLayers(int32_t mask, const engine::GameObject* o) {
    return o && (mask & (1 << o->layer())) != 0;
}
}  // namespace

// --- BulletPushBack

void BulletPushBack::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
}

void BulletPushBack::Awake() {
    _bullet = gameObject()->GetComponent<BrackwynGames::Bullet2D::Bullet2D>();
}

void BulletPushBack::OnEnable() {
    _pushed.clear();
}

void BulletPushBack::OnTriggerStay2D(engine::Collider2D* other) {
    BrackwynGames::Bullet2D::Bullet2D* bullet = _bullet.Get();
    if (!bullet || !other || !OnLayers(bullet->EnemyLayer(), other->gameObject())) return;
    // The first contact notes the transform under the collider's id; later steps reuse that entry,
    // and one whose transform has gone is skipped.
    auto [it, fresh] = _pushed.try_emplace(other->GetInstanceID(), other->transform());
    engine::Transform* t = it->second.Get();
    if (!t) return;
    // The shove is along the bullet's right axis, not away from the bullet; at speed 10 and a
    // physics step of 0.02 s it is 0.2 units.
    t->Translate(transform()->right() * (speed * engine::Time::fixedDeltaTime()));
}

// --- BulletTargetMaskAdapter

void BulletTargetMaskAdapter::Fields(engine::FieldVisitor& f) {
    f("_bullet", _bullet);
}

void BulletTargetMaskAdapter::Awake() {
    _receiver = gameObject()->GetInterface<ITargetMask>();
    // Bound in Awake and removed in OnDestroy, so the binding outlasts disabling and enabling;
    // Remove has to be given the same object and method pair.
    if (auto* b = _bullet.Get())
        b->OnBulletStart.Add(BrackwynGames::EventSystem::Callback<BrackwynGames::Bullet2D::Bullet2D*>(
            this, &BulletTargetMaskAdapter::OnStart));
}

void BulletTargetMaskAdapter::OnDestroy() {
    if (auto* b = _bullet.Get())
        b->OnBulletStart.Remove(BrackwynGames::EventSystem::Callback<BrackwynGames::Bullet2D::Bullet2D*>(
            this, &BulletTargetMaskAdapter::OnStart));
}

void BulletTargetMaskAdapter::OnStart(BrackwynGames::Bullet2D::Bullet2D* bullet) {
    if (_receiver && bullet) _receiver->SetTargetMask(bullet->EnemyLayer());
}

// --- ShackleMiniSunBullet

void ShackleMiniSunBullet::Fields(engine::FieldVisitor& f) {
    Bullet2D::Fields(f);
    f("renderer", renderer);
    f("areaDamage", areaDamage);
    f("surfacePrefab", surfacePrefab);
    f("maxSpawnNumber", maxSpawnNumber);
    f("chance", chance);
    f("duration", duration);
}

void ShackleMiniSunBullet::EngineAwake() {
    // Set before the base runs, as in StickyBullet2D, so the bullet outlives its impact and can
    // linger.
    SetDestroyOnImpact(false);
    Bullet2D::EngineAwake();
}

void ShackleMiniSunBullet::EngineEnable() {
    Bullet2D::EngineEnable();
    // Both subscriptions last from enabling to disabling, so a bullet resting in the pool hears no
    // deaths and a reused one is not bound twice.
    if (auto* area = areaDamage.Get())
        area->OnDealDamage.Add(
            BrackwynGames::EventSystem::Callback<Actor*>(this, &ShackleMiniSunBullet::OnDamage));
    BattleEvents::Listen(EventKey::ACTOR_DIE,
                         BattleEvents::ActorHandler(this, &ShackleMiniSunBullet::OnActorDie));
}

void ShackleMiniSunBullet::EngineDisable() {
    Bullet2D::EngineDisable();
    if (auto* area = areaDamage.Get())
        area->OnDealDamage.Remove(
            BrackwynGames::EventSystem::Callback<Actor*>(this, &ShackleMiniSunBullet::OnDamage));
    BattleEvents::Unlisten(EventKey::ACTOR_DIE,
                           BattleEvents::ActorHandler(this, &ShackleMiniSunBullet::OnActorDie));
}

void ShackleMiniSunBullet::StartBullet() {
    Bullet2D::StartBullet();
    startTimer = false;
    if (engine::GameObject* r = renderer.Get()) r->SetActive(true);
    timer = 0;
    count = 0;
    targetLookup.clear();
}

void ShackleMiniSunBullet::OnImpact(Actor* target) {
    Bullet2D::OnImpact(target);
    if (engine::GameObject* r = renderer.Get()) r->SetActive(false);
    // The timer is not zeroed here, so another impact does not lengthen the stay.
    startTimer = true;
}

void ShackleMiniSunBullet::OnDamage(Actor* actor) {
    if (actor) targetLookup.insert(actor->gameObject()->GetInstanceID());
}

void ShackleMiniSunBullet::OnActorDie(Actor* actor) {
    // The bus also reports deaths this bullet had no part in, so actors its blast has not damaged
    // are dropped first.
    if (!actor || !targetLookup.count(actor->gameObject()->GetInstanceID())) return;
    if (!actor->StatusEngine()->HasStatus<Status::Shackle>()) return;
    // The cap comes before the roll, and a failed roll uses up no place. With maxSpawnNumber 2,
    // two successful rolls fill it and later deaths are ignored until StartBullet zeroes the
    // count.
    if (count >= maxSpawnNumber) return;
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(chance)) return;
    ++count;
    if (!surfacePrefab) return;
    if (Actor* surface = PoolFactory::Spawn<Actor>(surfacePrefab.Get(), actor->CachedTransform()->position(),
                                                   engine::Quaternion::Identity()))
        surface->SetEnemyLayerMask(EnemyLayer());
}

void ShackleMiniSunBullet::EngineUpdate() {
    Bullet2D::EngineUpdate();
    if (!startTimer) return;
    timer += engine::Time::deltaTime();
    if (timer >= duration) {
        startTimer = false;
        PoolFactory::Despawn(gameObject());
    }
}

}  // namespace Framework

namespace BrackwynGames::Bullet2D {

namespace {
constexpr float kDegToRad = 0.01745329252f;
constexpr float kRadToDeg = 57.29577951f;
}  // namespace

void Throwable2D::Fields(engine::FieldVisitor& f) {
    f("yZ", yZ);
    f("firingAngle", firingAngle);
    f("gravity", gravity);
    f("lookAtDestination", lookAtDestination);
    f("rotationSpeed", rotationSpeed);
    f("onReachTargetEvent", onReachTargetEvent);
}

void Throwable2D::Throw(engine::Vector3 target) {
    elapseTime = 0;
    engine::Transform* t = transform();
    const float distance = engine::Vector3::Distance(t->position(), target);
    const float angle = firingAngle * kDegToRad;
    const float range = std::sin(2 * angle) / gravity;  // flat-ground range per unit of squared speed
    // Solves distance = v * v * sin(2 * angle) / gravity for v. At 45 degrees, gravity 9.8 and
    // distance 9.8, v is 9.8, both parts are about 6.93 and the flight takes about 1.41 s. A
    // firing angle of 0 gives range 0, so v stays 0 and the throw ends without moving.
    const float v = distance > 0 && range > 0 ? std::sqrt(distance / range) : 0;
    vHorizontal = v * std::cos(angle);
    vVertical = v * std::sin(angle);
    // A throw to its own position lands on the next frame without moving.
    flightDuration = vHorizontal > 0 ? distance / vHorizontal : 0;
    if (lookAtDestination && distance > 0) {
        const engine::Vector3 dir = (target - t->position()).Normalized();
        if (yZ) {
            // Forward along dir: yaw about y, then pitch about x.
            const float yaw = std::atan2(dir.x, dir.z) * kRadToDeg;
            // Clamped because rounding can put dir.y just past 1, where asin yields NaN.
            const float pitch = -std::asin(std::clamp(dir.y, -1.0f, 1.0f)) * kRadToDeg;
            t->SetRotation(engine::Quaternion::Euler(pitch, yaw, 0));
        } else {
            t->SetRotation(engine::Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * kRadToDeg));
        }
    }
    _throw = true;
}

void Throwable2D::Update() {
    if (!_throw) return;
    if (elapseTime >= flightDuration) {
        // Cleared before the event, so a handler may call Throw again and its new flight is kept.
        _throw = false;
        onReachTargetEvent.Invoke();
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The vertical speed falls from vVertical at the start to about its negative at
    // flightDuration, so rise and fall cancel out in the object's own frame.
    const float up = (vVertical - gravity * elapseTime) * dt;
    const engine::Vector3 local =
        yZ ? engine::Vector3{0, up, vHorizontal * dt} : engine::Vector3{vHorizontal * dt, up, 0};
    engine::Transform* t = transform();
    t->Translate(t->rotation() * local);
    t->SetRotation(t->rotation() * engine::Quaternion::Euler(0, 0, rotationSpeed * dt));
    elapseTime += dt;
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(Framework::BulletPushBack);
ENGINE_COMPONENT(Framework::BulletTargetMaskAdapter);
ENGINE_COMPONENT(Framework::ShackleMiniSunBullet);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::Throwable2D);
