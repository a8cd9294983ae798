#pragma once
// The weapon bullet kit of 3D scenes: bullets fired from a gun point that fly by a movement component of
// their own, report each hit as a record on the battle bus under "bullethit" (a listener applies the
// damage) and are pooled. A shell flies until it has pierced its fill or flown its distance; a
// continuous bullet (a beam) reports every enemy inside once a second; a composite bullet fires a cone of
// children, a multi-target bullet one child at each enemy in range. Per-frame work runs only between a
// bullet's Spawn and its Despawn (a movement's between Move and Stop).
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/ITrigger3DListener.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace BrackwynGames::Weapon::Bullet {

class BaseBullet;

// What a hit record says: the damage, the collider hit, where and in which direction.
class IBulletHitEventInfo {
public:
    virtual ~IBulletHitEventInfo() = default;
    virtual float Damage() const = 0;
    virtual void SetDamage(float v) = 0;
    virtual engine::Collider* HitCollider() const = 0;
    virtual void SetHitCollider(engine::Collider* c) = 0;
    virtual engine::Vector3 HitPosition() const = 0;
    virtual void SetHitPosition(engine::Vector3 v) = 0;
    virtual engine::Vector3 HitDirection() const = 0;
    virtual void SetHitDirection(engine::Vector3 v) = 0;
};

class BasicBulletHitInfo : public IBulletHitEventInfo {
public:
    float Damage() const override { return _damage; }
    void SetDamage(float v) override { _damage = v; }
    engine::Collider* HitCollider() const override { return _collider; }
    void SetHitCollider(engine::Collider* c) override { _collider = c; }
    engine::Vector3 HitPosition() const override { return _position; }
    void SetHitPosition(engine::Vector3 v) override { _position = v; }
    engine::Vector3 HitDirection() const override { return _direction; }
    void SetHitDirection(engine::Vector3 v) override { _direction = v; }

private:
    float _damage = 0;
    engine::Collider* _collider = nullptr;  // valid for the broadcast only
    engine::Vector3 _position{};
    engine::Vector3 _direction{};
};

// A factor on a shell's damage, from a component beside it.
class IBulletDamageModifier {
public:
    virtual ~IBulletDamageModifier() = default;
    virtual float GetModifier() const = 0;
};

// The rotation whose forward axis (local z) points along the direction.
engine::Quaternion LookRotation(engine::Vector3 direction);
engine::Vector3 Forward(const engine::Transform* t);

class BaseBulletMovement : public engine::Behaviour {
public:
    float Speed() const { return speed; }
    int32_t TargetLayerMask() const;
    engine::Transform* Target() const { return _target.Get(); }
    engine::Transform* GunPoint() const { return _gunPoint.Get(); }
    bool Moving() const { return _moving; }
    virtual void Move(engine::Transform* target, engine::Transform* gunPoint);
    virtual void Stop() { _moving = false; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    // One step of the flight.
    virtual void Step(float dt) = 0;
    void FlyForward(float dt);
    BaseBullet* Bullet() const { return _bullet.Get(); }

    float speed = 10;

private:
    engine::Ref<BaseBullet> _bullet;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _gunPoint;
    bool _moving = false;
};

class BulletStraightMovement : public BaseBulletMovement {
protected:
    void Step(float dt) override { FlyForward(dt); }
};

class BulletStraightPositionMovement : public BaseBulletMovement {
public:
    void Move(engine::Transform* target, engine::Transform* gunPoint) override;

protected:
    void Step(float dt) override;

private:
    bool _first = true;
};

class BulletFollowMovement : public BaseBulletMovement {
public:
    void Move(engine::Transform* target, engine::Transform* gunPoint) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Step(float dt) override;

private:
    float delayBeforeStartingFollow = 0;
    float turningSpeed = 5;
    float ignoreRotaionDistance = 1;
    float _delayTimer = 0;
};

class BulletSensor : public engine::Behaviour, public engine::ITrigger3DListener {
public:
    engine::Transform* Target() const { return _target.Get(); }
    int32_t TargetLayerMask = 0;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void OnDisable() override { _target = nullptr; }

private:
    engine::Ref<engine::Transform> _target;
};

class BulletSensorMovement : public BaseBulletMovement {
public:
    void Move(engine::Transform* target, engine::Transform* gunPoint) override;

protected:
    void Step(float dt) override;

private:
    engine::Ref<BulletSensor> _sensor;
};

class BulletRayMovement : public BaseBulletMovement {
protected:
    void Step(float) override {}
};

class BaseBullet : public engine::Behaviour, public engine::ITrigger3DListener {
public:
    static constexpr const char* EVENT_BULLET_HIT = "bullethit";

    int32_t EnemyLayer() const { return enemyLayer; }
    void SetEnemyLayer(int32_t mask) { enemyLayer = mask; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float d) { maxDistance = d; }
    float Pierce() const { return pierce; }
    void SetPierce(float p) { pierce = p; }
    BaseBulletMovement* Movement() const { return _movement.Get(); }
    engine::Transform* Target() const { return _target.Get(); }
    engine::Transform* GunPoint() const { return _gunPoint.Get(); }
    bool Spawned() const { return _spawned; }

    virtual void Spawn(engine::Transform* target, engine::Transform* gunPoint);
    virtual void Despawn();
    static void SendHitEvent(IBulletHitEventInfo* info);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    // The bullet's per-frame check between Spawn and Despawn.
    virtual void CheckReachMaxDistance() {}
    void SpawnEffect(engine::GameObject* effect, engine::Vector3 at, engine::Quaternion rotation) const;
    float ModifiedDamage(float damage) const;

    engine::Ref<engine::GameObject> mainEffect;
    engine::Ref<engine::GameObject> muzzleEffect;
    engine::Ref<engine::GameObject> impactEffect;
    float maxDistance = 10;
    int32_t enemyLayer = 0;
    float pierce = 1;

private:
    engine::Ref<BaseBulletMovement> _movement;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _gunPoint;
    std::vector<IBulletDamageModifier*> _modifiers;  // components of this very object
    bool _spawned = false;
};

class ShellBullet : public BaseBullet {
public:
    int PierceCount() const { return _pierceCounter; }
    void Spawn(engine::Transform* target, engine::Transform* gunPoint) override;
    void Despawn() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void CheckReachMaxDistance() override;

private:
    float damage = 10;
    bool ignoreVerticalAngle = false;
    float _sqrMaxDistance = 0;
    engine::Vector3 _firingPosition{};
    BasicBulletHitInfo _hit;
    int _pierceCounter = 0;
};

class ContinuousBullet : public BaseBullet {
public:
    size_t Inside() const { return _inside.size(); }
    void Spawn(engine::Transform* target, engine::Transform* gunPoint) override;
    void Despawn() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void CheckReachMaxDistance() override;

private:
    float damagePerSec = 10;
    std::vector<engine::Ref<engine::Collider>> _inside;
    std::vector<std::unique_ptr<BasicBulletHitInfo>> _records;
    std::deque<std::unique_ptr<BasicBulletHitInfo>> _spare;
    float _timer = 0;
};

// Fires children in a cone around the gun point's forward axis, then gives itself back.
class CompositeBullet : public BaseBullet {
public:
    void Spawn(engine::Transform* target, engine::Transform* gunPoint) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::Quaternion BaseRotation(engine::Transform* gunPoint) const;
    BaseBullet* FireChild(engine::Transform* target, engine::Transform* gunPoint, engine::Quaternion base,
                          bool copyPierce);

    engine::Ref<engine::GameObject> childBulletPrefab;
    float coneAngleHorizontal = 0;
    float coneAngleVertical = 0;
    bool lockY = false;

private:
    int numberOfChildBullet = 3;
};

class MultiTargetBullet : public CompositeBullet {
public:
    void Spawn(engine::Transform* target, engine::Transform* gunPoint) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int targetNumber = 3;
};

// Shells lose damage with the square of the distance flown, down to a share at the maximum range.
class DamageDistanceMod : public engine::Behaviour, public IBulletDamageModifier {
public:
    float GetModifier() const override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    float finalPercentage = 0.5f;
    engine::Ref<BaseBullet> _bullet;
};

}  // namespace BrackwynGames::Weapon::Bullet
