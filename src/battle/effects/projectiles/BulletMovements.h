#pragma once
// The flights a projectile can take, one movement strategy each (the straight-forward flight has its
// own file): to a fixed point, following a target, on a parabolic arc driven by x, on a ballistic throw
// by the physics gravity that lands after a set time, wandering in a bound, on a sine wave, straight
// along a direction or at the target, standing still, spiralling out, and bouncing off walls; and the
// sideways roll of thrown props (a plain component, not a strategy).
#include "battle/effects/projectiles/BaseBulletMovement.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class Transform;
}  // namespace engine

namespace BrackwynGames::Bullet2D {

class Bullet2D;

// The common part: the bullet beside the strategy, cached at creation.
class BulletMovement : public BaseBulletMovement {
protected:
    void Awake() override;
    Bullet2D* Bullet() const { return _bullet.Get(); }
    // The bullet's target's position when it has one, else its target position.
    engine::Vector3 Goal() const;

private:
    engine::Ref<Bullet2D> _bullet;
};

class FixedTargetMovement : public BulletMovement {
public:
    float speed = 10;
    engine::EventList onReachDestination;
    engine::Vector3 Destination() const { return _destination; }
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    engine::Vector3 _destination{};
};

class MoveFollowTarget : public BulletMovement {
public:
    float speed = 0;
    float minDistance = 0;
    engine::EventList onReachTarget;
    engine::EventList onLostTarget;
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _followed;
    bool _end = false;
};

class MoveParabolic : public BulletMovement {
public:
    float speed = 10;
    float arcHeight = 1;
    engine::EventList onReachTarget;
    bool ReachedTarget() const { return _reachTarget; }
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;
    // The arc's height above the straight line at x, for a flight from x0 to x1 (0 at both ends).
    static float ArcAt(float x, float x0, float x1, float arcHeight);

protected:
    void Update() override;

private:
    engine::Vector3 _start{};
    engine::Vector3 _goal{};
    bool _reachTarget = false;
};

class MoveParabolicPhysics : public BulletMovement {
public:
    float movingDuration = 1;
    bool stopWhenReachDestination = true;
    engine::Ref<engine::Transform> lookAtGraphic;
    engine::EventList onReachDestinationEvent;
    // The launch velocity that reaches (dx, dy) after t seconds under the gravity g.
    static engine::Vector2 LaunchVelocity(float dx, float dy, float t, engine::Vector2 g);
    bool ReachedTarget() const { return _reachTarget; }
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Ref<engine::Collider2D> _collider;
    engine::Vector2 _destination{};
    float _timer = 0;
    bool _reachTarget = false;
};

class MoveRandomInBound : public BulletMovement {
public:
    float changePositionPeriod = 0;
    float speed = 0;
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void NewGoal();
    float _timer = 0;
    engine::Vector3 _goal{};
};

class MoveSinWave : public BulletMovement {
public:
    float speed = 5;
    float frequency = 20;
    float magnitude = 0.5f;
    bool randomInRange = false;
    engine::Vector2 frequencyRange{};
    engine::Vector2 magnitudeRange{};
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    engine::Vector3 _axis{0, 1, 0};
    engine::Vector3 _base{};
    float _flown = 0;  // seconds since the start: the wave's phase, whatever the clock read then
};

class MoveStraightDirection : public BulletMovement {
public:
    float speed = 0;
    engine::Vector3 direction{};
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
};

class MoveStraightToTarget : public BulletMovement {
public:
    float speed = 0;
    bool lookAt = false;
    float noiseAngle = 0;
    engine::Vector3 Direction() const { return _direction; }
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    engine::Vector3 _direction{};
    engine::Vector3 _targetPoint{};
};

class MoveToTargetPosition : public BulletMovement {};

class SpiralMovement : public BulletMovement {
public:
    float initRotSpeed = 100;
    float targetRotSpeed = 300;
    float lerpRotSpeed = 5;
    float outwardSpeed = 0.1f;
    float RotationSpeed() const { return _rotSpeed; }
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    float _rotSpeed = 100;
};

class BounceMovement : public BulletMovement {
public:
    float minVelocity = 10;
    bool facingMovingDirection = false;
    std::string wallTag;
    engine::EventList onBouncing;
    void StartMovement() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Vector3 _initialVelocity{};
};

class RollingMovingDirection : public engine::Behaviour {
public:
    float duration = 0;
    float distance = 0;
    engine::EventList onComplete;
    void Rolling();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Vector3 _origin{};
    int _tweenId = 0;
};

}  // namespace BrackwynGames::Bullet2D
