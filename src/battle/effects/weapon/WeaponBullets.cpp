/*
 * Flies pooled bullets and reports what they hit. A bullet's Spawn sets its place and state, and a
 * shell then hands the target and gun point to the movement beside it, whose Step runs each frame
 * until Stop. A shell ends by its hits or its distance, a beam hangs on the gun point and reports
 * on a timer, and the composite kinds set up and fire children, then return to the pool in the
 * same call. Objects are reused, so Spawn and Move must reset whatever belongs to one shot.
 */
#include "battle/effects/weapon/WeaponBullets.h"
#include "battle/effects/projectiles/FlightMath.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/events/Messenger.h"
#include "framework/pooling/PoolFactory.h"

namespace BrackwynGames::Weapon::Bullet {

using Pooling::PoolFactory;

namespace {
constexpr float kRadToDeg = 57.29577951f;
constexpr float kDegToRad = 0.01745329252f;

// The mask holds one bit per layer: a collider on layer 8 passes only if bit 8 (value 256) is set.
// An empty mask matches nothing, and a null collider fails.
bool OnLayers(int32_t mask, const engine::Collider* c) {
    return c && (mask & (1 << c->gameObject()->layer())) != 0;
}

using Bullet2D::MoveTowards;
}  // namespace

// Builds the rotation from yaw and pitch with no roll. Direction (1, 0, 0) gives yaw 90 and pitch
// 0; (0, 1, 0) gives yaw 0 and pitch -90. A zero direction has no heading and yields the identity,
// so callers need not check for it.
engine::Quaternion LookRotation(engine::Vector3 d) {
    if (d.SqrMagnitude() == 0) return engine::Quaternion::Identity();
    d = d.Normalized();
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    // Rounding can leave a normalized component slightly above 1, for which asin would return NaN;
    // the clamp prevents that.
    const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kRadToDeg;
    return engine::Quaternion::Euler(pitch, yaw, 0);
}

engine::Vector3 Forward(const engine::Transform* t) {
    return t->rotation() * engine::Vector3{0, 0, 1};
}

// --- movements

void BaseBulletMovement::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
}

void BaseBulletMovement::Awake() {
    _bullet = gameObject()->GetInterface<BaseBullet>();
}

// Without a bullet beside the movement the mask is 0, which matches no layer.
int32_t BaseBulletMovement::TargetLayerMask() const {
    return _bullet ? _bullet->EnemyLayer() : 0;
}

void BaseBulletMovement::Move(engine::Transform* target, engine::Transform* gunPoint) {
    _target = target;
    _gunPoint = gunPoint;
    _moving = true;
}

void BaseBulletMovement::Update() {
    if (_moving) Step(engine::Time::deltaTime());
}

// Covers speed * dt along the current heading: at speed 10 and a 0.02 s frame, 0.2 units. Steering
// is therefore done by changing the rotation before this call.
void BaseBulletMovement::FlyForward(float dt) {
    transform()->Translate(Forward(transform()) * (speed * dt));
}

// Rearms the one-time aim; a reused bullet would otherwise skip it and keep the gun's heading.
void BulletStraightPositionMovement::Move(engine::Transform* target, engine::Transform* gunPoint) {
    BaseBulletMovement::Move(target, gunPoint);
    _first = true;
}

// Aims once, at the target's position on the first step, and then flies straight even if the
// target moves. With no target the rotation given at Spawn stays.
void BulletStraightPositionMovement::Step(float dt) {
    if (_first) {
        _first = false;
        if (engine::Transform* t = Target())
            transform()->SetRotation(LookRotation(t->position() - transform()->position()));
    }
    FlyForward(dt);
}

void BulletFollowMovement::Fields(engine::FieldVisitor& f) {
    BaseBulletMovement::Fields(f);
    f("delayBeforeStartingFollow", delayBeforeStartingFollow);
    f("turningSpeed", turningSpeed);
    f("ignoreRotaionDistance", ignoreRotaionDistance);
}

void BulletFollowMovement::Move(engine::Transform* target, engine::Transform* gunPoint) {
    BaseBulletMovement::Move(target, gunPoint);
    _delayTimer = 0;
}

void BulletFollowMovement::Step(float dt) {
    engine::Transform* t = transform();
    // The test is inclusive and the timer starts at 0, so even a delay of 0 gives one straight
    // step before the homing begins.
    if (_delayTimer <= delayBeforeStartingFollow) {
        _delayTimer += dt;
        FlyForward(dt);
        return;
    }
    engine::Transform* target = Target();
    if (!target) {
        FlyForward(dt);
        return;
    }
    const engine::Vector3 to = target->position() - t->position();
    // Squared lengths are compared to spare a root. Outside this distance the bullet turns
    // gradually; inside it, it faces the target at once.
    if (to.SqrMagnitude() > ignoreRotaionDistance * ignoreRotaionDistance) {
        // Turn part of the way toward the target (a spherical blend of the two directions).
        const engine::Vector3 from = Forward(t);
        const engine::Vector3 want = to.Normalized();
        // The share of the turn taken this frame: turningSpeed 5 and dt 0.02 give 0.1, so the new
        // direction is 0.9 of the old plus 0.1 of the wanted one. The clamp keeps a long frame
        // from turning past the target.
        const float u = std::clamp(turningSpeed * dt, 0.0f, 1.0f);
        engine::Vector3 blended = from * (1 - u) + want * u;
        // Opposite directions blended half and half cancel out and leave no heading, so the wanted
        // direction is taken instead.
        if (blended.SqrMagnitude() < 1e-8f) blended = want;
        t->SetRotation(LookRotation(blended));
        FlyForward(dt);
    } else {
        t->SetRotation(LookRotation(to));
        // MoveTowards rather than FlyForward, so that a step longer than the remaining gap does
        // not carry the bullet past the target.
        t->SetPosition(MoveTowards(t->position(), target->position(), speed * dt));
    }
}

// The first collider on a wanted layer is kept and later ones are ignored. OnDisable clears it, so
// a reused bullet does not home in on the target of its previous flight.
void BulletSensor::OnTriggerEnter(engine::Collider* other) {
    if (!_target && OnLayers(TargetLayerMask, other)) _target = other->transform();
}

// The sensor is looked up once, on this object or its children, and kept across reuses. Its mask
// is copied at each shot because a composite bullet may have changed the enemy layer just before
// Spawn.
void BulletSensorMovement::Move(engine::Transform* target, engine::Transform* gunPoint) {
    BaseBulletMovement::Move(target, gunPoint);
    if (!_sensor) _sensor = gameObject()->GetComponentInChildren<BulletSensor>(true);
    if (BulletSensor* s = _sensor.Get()) s->TargetLayerMask = TargetLayerMask();
}

// Steers by what the sensor has found, not by the target passed to Move, and flies straight until
// there is something.
void BulletSensorMovement::Step(float dt) {
    BulletSensor* s = _sensor.Get();
    engine::Transform* sensed = s ? s->Target() : nullptr;
    if (!sensed) {
        FlyForward(dt);
        return;
    }
    transform()->SetRotation(LookRotation(sensed->position() - transform()->position()));
    transform()->SetPosition(MoveTowards(transform()->position(), sensed->position(), speed * dt));
}

// --- bullets

void BaseBullet::Fields(engine::FieldVisitor& f) {
    f("mainEffect", mainEffect);
    f("muzzleEffect", muzzleEffect);
    f("impactEffect", impactEffect);
    f("maxDistance", maxDistance);
    f("enemyLayer", enemyLayer);
    f("Pierce", pierce);
}

void BaseBullet::Awake() {
    _movement = gameObject()->GetInterface<BaseBulletMovement>();
}

// Must run on each reuse: without the clear, a modifier would be listed twice and applied twice,
// turning a factor of 0.5 into 0.25. Setting the spawned flag is what lets Update start its
// per-frame check.
void BaseBullet::Spawn(engine::Transform* target, engine::Transform* gunPoint) {
    // The damage modifiers beside the bullet, as the object holds them at this shot.
    _modifiers.clear();
    for (const auto& c : gameObject()->components())
        if (auto* m = dynamic_cast<IBulletDamageModifier*>(c.get())) _modifiers.push_back(m);
    _target = target;
    _gunPoint = gunPoint;
    _spawned = true;
}

void BaseBullet::Despawn() {
    _spawned = false;
}

void BaseBullet::Update() {
    if (_spawned) CheckReachMaxDistance();
}

void BaseBullet::SendHitEvent(IBulletHitEventInfo* info) {
    EventSystem::Messenger::Broadcast<IBulletHitEventInfo*>(EVENT_BULLET_HIT, info);
}

void BaseBullet::SpawnEffect(engine::GameObject* effect, engine::Vector3 at,
                             engine::Quaternion rotation) const {
    if (effect) PoolFactory::Spawn(effect, at, rotation);
}

// Modifiers multiply, so their order does not matter; with none the value passes unchanged.
float BaseBullet::ModifiedDamage(float value) const {
    for (IBulletDamageModifier* m : _modifiers) value *= m->GetModifier();
    return value;
}

void ShellBullet::Fields(engine::FieldVisitor& f) {
    BaseBullet::Fields(f);
    f("damage", damage);
    f("ignoreVerticalAngle", ignoreVerticalAngle);
}

// Without a gun point nothing changes and the shell stays unspawned. The transform is set before
// Move because the movement flies along whatever heading it finds there.
void ShellBullet::Spawn(engine::Transform* target, engine::Transform* gunPoint) {
    if (!gunPoint) return;
    _pierceCounter = 0;
    engine::Vector3 forward = Forward(gunPoint);
    // Flattens the shot to the horizontal plane. A gun pointing straight up leaves a zero vector,
    // which LookRotation turns into the identity.
    if (ignoreVerticalAngle) forward.y = 0;
    const engine::Quaternion rotation = LookRotation(forward);
    transform()->SetPosition(gunPoint->position());
    transform()->SetRotation(rotation);
    _firingPosition = gunPoint->position();
    // Fixed here for the whole flight, so SetMaxDistance has to be called before Spawn to affect
    // the range.
    _sqrMaxDistance = maxDistance * maxDistance;
    SpawnEffect(muzzleEffect.Get(), gunPoint->position(), rotation);
    BaseBullet::Spawn(target, gunPoint);
    if (BaseBulletMovement* m = Movement()) m->Move(target, gunPoint);
}

// Measures the straight line from the firing position, not the path flown, so a curving shell may
// travel further than maxDistance.
void ShellBullet::CheckReachMaxDistance() {
    if ((transform()->position() - _firingPosition).SqrMagnitude() > _sqrMaxDistance) Despawn();
}

void ShellBullet::OnTriggerEnter(engine::Collider* other) {
    if (!Spawned() || !other) return;
    ++_pierceCounter;
    const float r = std::fabs(pierce - static_cast<float>(_pierceCounter));
    if (engine::Random::value() <= std::min(r, 1.0f)) {
        // One record serves all hits of this shell and is overwritten by the next one, so a
        // listener must copy what it wants to keep.
        _hit.SetDamage(ModifiedDamage(damage));
        _hit.SetHitCollider(other);
        _hit.SetHitPosition(transform()->position());
        // Not normalized: its length is the distance from the firing position, and on a curved
        // flight it differs from the current heading.
        _hit.SetHitDirection(transform()->position() - _firingPosition);
        SendHitEvent(&_hit);
    }
    if (r <= 1) Despawn();
}

// The guard makes a second call harmless, as when a hit and the range check both end the shell;
// otherwise the object would be given back to the pool twice.
void ShellBullet::Despawn() {
    if (!Spawned()) return;
    BaseBullet::Despawn();
    if (BaseBulletMovement* m = Movement()) m->Stop();
    SpawnEffect(impactEffect.Get(), transform()->position(), engine::Quaternion::Identity());
    PoolFactory::Despawn(gameObject());
}

void ContinuousBullet::Fields(engine::FieldVisitor& f) {
    BaseBullet::Fields(f);
    f("damagePerSec", damagePerSec);
}

// Hangs the beam on the gun point so that it follows the gun. The timer restarts, so the first
// report comes a full second after the shot.
void ContinuousBullet::Spawn(engine::Transform* target, engine::Transform* gunPoint) {
    if (gunPoint) {
        transform()->SetParent(gunPoint, false);
        transform()->SetLocalPosition({});
        transform()->SetLocalRotation(engine::Quaternion::Identity());
    }
    _timer = 0;
    BaseBullet::Spawn(target, gunPoint);
}

// _inside and _records run in parallel: entry i of one belongs to entry i of the other, so both
// must grow and shrink together. Records come from _spare first to avoid allocating on every
// entry.
void ContinuousBullet::OnTriggerEnter(engine::Collider* other) {
    if (!OnLayers(enemyLayer, other)) return;
    _inside.emplace_back(other);
    std::unique_ptr<BasicBulletHitInfo> record;
    if (!_spare.empty()) {
        record = std::move(_spare.front());
        _spare.pop_front();
    } else {
        record = std::make_unique<BasicBulletHitInfo>();
    }
    _records.push_back(std::move(record));
}

void ContinuousBullet::OnTriggerExit(engine::Collider* other) {
    // A collider that was inside before the beam was spawned was never recorded: nothing to drop.
    for (size_t i = 0; i < _inside.size(); ++i)
        if (_inside[i].Get() == other) {
            _spare.push_back(std::move(_records[i]));
            _records.erase(_records.begin() + static_cast<std::ptrdiff_t>(i));
            _inside.erase(_inside.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void ContinuousBullet::CheckReachMaxDistance() {
    _timer += engine::Time::deltaTime();
    while (_timer >= 1) {
        _timer -= 1;
        for (size_t i = 0; i < _inside.size(); ++i) {
            engine::Collider* c = _inside[i].Get();
            // The slot is skipped, not erased, which keeps the indexes of both lists matched.
            if (!c) continue;  // destroyed while inside
            _records[i]->SetDamage(damagePerSec);
            _records[i]->SetHitCollider(c);
            SendHitEvent(_records[i].get());
        }
    }
}

// Forgets who was inside but keeps the records as spares for the next shot.
void ContinuousBullet::Despawn() {
    BaseBullet::Despawn();
    _inside.clear();
    for (auto& r : _records) _spare.push_back(std::move(r));
    _records.clear();
    PoolFactory::Despawn(gameObject());
}

void CompositeBullet::Fields(engine::FieldVisitor& f) {
    BaseBullet::Fields(f);
    f("childBulletPrefab", childBulletPrefab);
    f("numberOfChildBullet", numberOfChildBullet);
    f("coneAngleHorizontal", coneAngleHorizontal);
    f("coneAngleVertical", coneAngleVertical);
    f("lockY", lockY);
}

engine::Quaternion CompositeBullet::BaseRotation(engine::Transform* gunPoint) const {
    engine::Vector3 forward = Forward(gunPoint);
    if (lockY) forward.y = 0;
    return LookRotation(forward);
}

// Returns null when there is no prefab, no object from the pool or no bullet on it. Range and
// layer are set before the child's Spawn, which may already read them.
BaseBullet* CompositeBullet::FireChild(engine::Transform* target, engine::Transform* gunPoint,
                                       engine::Quaternion base, bool copyPierce) {
    engine::GameObject* made =
        childBulletPrefab ? PoolFactory::Spawn(childBulletPrefab.Get(), gunPoint->position(), base) : nullptr;
    auto* child = made ? made->GetInterface<BaseBullet>() : nullptr;
    if (!child) return nullptr;
    child->SetMaxDistance(maxDistance);
    child->SetEnemyLayer(enemyLayer);
    if (copyPierce) child->SetPierce(pierce);
    child->Spawn(target, gunPoint);
    // The spread is set after the child's own Spawn, which aims it along the gun point.
    engine::Vector3 e = base.EulerAngles();
    // The cone angles are half-angles: 10 spreads a child from -10 to +10 degrees around the base.
    // A movement that aims itself at the target later overrides this.
    e.x += engine::Random::Range(-coneAngleVertical, coneAngleVertical);
    e.y += engine::Random::Range(-coneAngleHorizontal, coneAngleHorizontal);
    child->transform()->SetRotation(engine::Quaternion::Euler(e));
    return child;
}

// Does not call BaseBullet::Spawn, so this object never counts as spawned and runs no per-frame
// check.
void CompositeBullet::Spawn(engine::Transform* target, engine::Transform* gunPoint) {
    if (!gunPoint) return;
    const engine::Quaternion base = BaseRotation(gunPoint);
    SpawnEffect(muzzleEffect.Get(), gunPoint->position(), LookRotation(Forward(gunPoint)));
    for (int i = 0; i < numberOfChildBullet; ++i) FireChild(target, gunPoint, base, true);
    PoolFactory::Despawn(gameObject());
}

void MultiTargetBullet::Fields(engine::FieldVisitor& f) {
    CompositeBullet::Fields(f);
    engine::Bounded(f, "targetNumber", targetNumber, 0, 1000);
}

// Ignores the target passed in and looks for its own around the gun point. Children start along
// the gun's heading, not toward their enemy, so reaching it is up to their movement. They keep
// their own pierce.
void MultiTargetBullet::Spawn(engine::Transform* target, engine::Transform* gunPoint) {
    if (!gunPoint) return;
    std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(gunPoint->position(), maxDistance, enemyLayer);
    // With targetNumber 3, five colliders found are cut to the first three and two stay two.
    // Nothing is sorted by distance here, so the query's order decides who is kept.
    if (static_cast<int>(found.size()) > targetNumber)
        found.resize(static_cast<size_t>(std::max(0, targetNumber)));
    const engine::Quaternion base = BaseRotation(gunPoint);
    if (!found.empty())
        SpawnEffect(muzzleEffect.Get(), gunPoint->position(), LookRotation(Forward(gunPoint)));
    for (engine::Collider* c : found) FireChild(c->transform(), gunPoint, base, false);
    PoolFactory::Despawn(gameObject());
}

void DamageDistanceMod::Fields(engine::FieldVisitor& f) {
    f("finalPercentage", finalPercentage);
}

void DamageDistanceMod::Awake() {
    _bullet = gameObject()->GetInterface<BaseBullet>();
}

// With maxDistance 10 and finalPercentage 0.5, a shell 5 units away gets 1 - 25/100 * 0.5 = 0.875,
// and at 10 units 0.5. A missing bullet or gun point, or a range of 0 or less, gives 1, which also
// avoids dividing by zero.
float DamageDistanceMod::GetModifier() const {
    BaseBullet* b = _bullet.Get();
    engine::Transform* gun = b ? b->GunPoint() : nullptr;
    if (!b || !gun || b->MaxDistance() <= 0) return 1;
    const float sqr = (transform()->position() - gun->position()).SqrMagnitude();
    return 1 - sqr / (b->MaxDistance() * b->MaxDistance()) * (1 - finalPercentage);
}

}  // namespace BrackwynGames::Weapon::Bullet

// BaseBulletMovement is not listed: its Step is pure virtual, so no instance of it can exist.
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::BulletStraightMovement);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::BulletStraightPositionMovement);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::BulletFollowMovement);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::BulletSensor);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::BulletSensorMovement);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::BulletRayMovement);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::ShellBullet);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::ContinuousBullet);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::CompositeBullet);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::MultiTargetBullet);
ENGINE_COMPONENT(BrackwynGames::Weapon::Bullet::DamageDistanceMod);
