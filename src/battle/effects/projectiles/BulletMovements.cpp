/*
 * Moves projectiles along their flight paths, one component per path. Bullet2D::StartBullet
 * enables the bullet's movement and calls StartMovement, which fixes such things as the goal,
 * direction or launch velocity; Update then advances the transform each frame or leaves that to
 * the physics body. Several paths take their goal from the bullet's Target or TargetPosition, so
 * these must be set before StartBullet. Paths with an arrival report it through an event field and
 * leave despawning to others. The rolling tween differs: Rolling starts it and disabling kills it.
 */
#include "battle/effects/projectiles/BulletMovements.h"
#include "battle/effects/projectiles/FlightMath.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "framework/util/MathUtils.h"

namespace BrackwynGames::Bullet2D {

namespace {
constexpr float kRadToDeg = 57.29577951f;
constexpr float kDegToRad = 0.01745329252f;

// Turns the transform about z so that its right axis points from it at the point.
void PointRightAxisAt(engine::Transform* t, engine::Vector3 point) {
    engine::Vector3 d = point - t->position();
    if (d.x == 0 && d.y == 0) return;
    t->SetRotation(engine::Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * kRadToDeg));
}
}  // namespace

void BulletMovement::Awake() {
    _bullet = gameObject()->GetComponent<Bullet2D>();
}

// A Target that still exists wins over TargetPosition; without a bullet the goal is the object's
// own position, which leaves it nowhere to go.
engine::Vector3 BulletMovement::Goal() const {
    Bullet2D* b = Bullet();
    if (!b) return transform()->position();
    if (engine::Transform* target = b->Target.Get()) return target->position();
    return b->TargetPosition;
}

// --- FixedTargetMovement

void FixedTargetMovement::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
    f("onReachDestination", onReachDestination);
}

void FixedTargetMovement::StartMovement() {
    _destination = Goal();
    // Keeping the own z makes the distance checks in Update measure only the plane, so a goal at
    // another depth can still be reached.
    _destination.z = transform()->position().z;
}

void FixedTargetMovement::Update() {
    engine::Transform* t = transform();
    // Within 0.01 units counts as arrived, since 0.0001 is a squared distance. A maximum distance
    // of 0 then makes Bullet2D::EngineUpdate end the flight however far it has flown.
    if ((t->position() - _destination).SqrMagnitude() <= 0.0001f) {
        // Standing on the destination: the bullet's own maximum-distance rule ends the flight.
        if (Bullet2D* b = Bullet()) b->SetMaxDistance(0);
        return;
    }
    t->SetPosition(MoveTowards(t->position(), _destination, speed * engine::Time::deltaTime()));
    if ((t->position() - _destination).SqrMagnitude() <= 0.0001f) onReachDestination.Invoke();
}

// --- MoveFollowTarget

void MoveFollowTarget::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
    f("minDistance", minDistance);
    f("onReachTarget", onReachTarget);
    f("onLostTarget", onLostTarget);
}

void MoveFollowTarget::StartMovement() {
    _end = false;
    // Only a Target can be followed; TargetPosition isn't used, so a bullet without a Target
    // raises onLostTarget in its first Update.
    _followed = Bullet() ? Bullet()->Target.Get() : nullptr;
}

void MoveFollowTarget::Update() {
    engine::Transform* followed = _followed.Get();
    if (!followed) {
        // _end lets just one of the two events through per flight: a target lost after it was
        // reached doesn't raise onLostTarget.
        if (!_end) {
            _end = true;
            onLostTarget.Invoke();
        }
        return;
    }
    engine::Transform* t = transform();
    // Movement goes on after arrival, so the bullet stays with a moving target.
    t->SetPosition(MoveTowards(t->position(), followed->position(), speed * engine::Time::deltaTime()));
    if (!_end && (t->position() - followed->position()).SqrMagnitude() <= minDistance * minDistance) {
        _end = true;
        onReachTarget.Invoke();
    }
}

// --- MoveParabolic

void MoveParabolic::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
    f("arcHeight", arcHeight);
    f("onReachTarget", onReachTarget);
}

void MoveParabolic::StartMovement() {
    _reachTarget = false;
    _start = transform()->position();
    _goal = Goal();
}

// A parabola with zeros at x0 and x1 and its peak halfway: with x0 0, x1 4 and arcHeight 2, x = 2
// gives 2 * 2 * -2 / -4 = 2, and x = 1 gives 1.5. Equal ends would divide by zero, so they return
// 0.
float MoveParabolic::ArcAt(float x, float x0, float x1, float arcHeight) {
    const float d = x1 - x0;
    if (d == 0) return 0;
    return arcHeight * (x - x0) * (x - x1) / (-0.25f * d * d);
}

void MoveParabolic::Update() {
    if (_reachTarget) return;
    engine::Transform* t = transform();
    const engine::Vector3 now = t->position();
    const float step = speed * engine::Time::deltaTime();
    const float x0 = _start.x, x1 = _goal.x, d = x1 - x0;
    engine::Vector3 next;
    if (d == 0) {
        // No horizontal distance to arc over: straight to the goal.
        next = MoveTowards(now, {_goal.x, _goal.y, now.z}, step);
    } else {
        // The speed is horizontal: x advances by at most one step without passing the goal, and y
        // is derived from x, so steep parts of the arc are flown faster.
        const float nextX = now.x + std::clamp(x1 - now.x, -step, step);
        const float u = std::clamp((nextX - x0) / d, 0.0f, 1.0f);
        const float baseY = _start.y + (_goal.y - _start.y) * u;
        next = {nextX, baseY + ArcAt(nextX, x0, x1, arcHeight), now.z};
    }
    t->SetPosition(next);
    const engine::Vector3 goal{_goal.x, _goal.y, next.z};
    if ((next - goal).SqrMagnitude() < 1e-10f) {
        _reachTarget = true;
        onReachTarget.Invoke();
    }
}

// --- MoveParabolicPhysics

void MoveParabolicPhysics::Fields(engine::FieldVisitor& f) {
    f("movingDuration", movingDuration);
    f("stopWhenReachDestination", stopWhenReachDestination);
    f("lookAtGraphic", lookAtGraphic);
    f("onReachDestinationEvent", onReachDestinationEvent);
}

void MoveParabolicPhysics::Awake() {
    BulletMovement::Awake();
    _rigidbody = gameObject()->GetComponent<engine::Rigidbody2D>();
    _collider = gameObject()->GetInterface<engine::Collider2D>();
}

// With dx 6, dy 0, t 2 and g.y -10 the result is (3, 10): after 2 seconds y is 10 * 2 - 5 * 4 = 0.
// A t of 0 or less gives no velocity, and Update then ends the flight in its first frame.
engine::Vector2 MoveParabolicPhysics::LaunchVelocity(float dx, float dy, float t, engine::Vector2 g) {
    if (t <= 0) return {};
    // x(t) = vx t, y(t) = vy t + g t^2 / 2: the body is at (dx, dy) after t.
    return {dx / t, (dy - 0.5f * g.y * t * t) / t};
}

void MoveParabolicPhysics::StartMovement() {
    _timer = 0;
    _reachTarget = false;
    const engine::Vector3 goal = Goal();
    _destination = {goal.x, goal.y};
    engine::Rigidbody2D* body = _rigidbody.Get();
    // With the collider off, the bullet touches nothing on the way; Update turns it back on at
    // landing.
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(false);
    if (!body) return;
    // Needed for each flight, since the last landing may have left the body kinematic, which
    // gravity doesn't move.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 g = engine::Physics2D::gravity() * body->gravityScale();
    body->SetVelocity(LaunchVelocity(_destination.x - at.x, _destination.y - at.y, movingDuration, g));
}

void MoveParabolicPhysics::Update() {
    if (_reachTarget) return;
    if (engine::Transform* g = lookAtGraphic.Get()) PointRightAxisAt(g, {_destination.x, _destination.y, 0});
    _timer += engine::Time::deltaTime();
    // Arrival is decided by time alone, so movingDuration must still be the value the launch
    // velocity was computed with.
    if (_timer < movingDuration) return;
    _timer = 0;
    _reachTarget = true;
    if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(true);
    if (stopWhenReachDestination)
        if (engine::Rigidbody2D* body = _rigidbody.Get()) {
            body->SetVelocity({});
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        }
    onReachDestinationEvent.Invoke();
}

// --- MoveRandomInBound

void MoveRandomInBound::Fields(engine::FieldVisitor& f) {
    f("changePositionPeriod", changePositionPeriod);
    f("speed", speed);
}

void MoveRandomInBound::NewGoal() {
    if (Bullet2D* b = Bullet()) _goal = Util::MathUtils::RandomPointInBound2D(b->MovementBound);
}

void MoveRandomInBound::StartMovement() {
    NewGoal();
}

void MoveRandomInBound::Update() {
    _timer += engine::Time::deltaTime();
    // A new point is drawn by time, not on arrival: a fast bullet waits at its goal, and a slow
    // one may turn off before reaching it.
    if (_timer >= changePositionPeriod) {
        _timer = 0;
        NewGoal();
    }
    transform()->SetPosition(MoveTowards(transform()->position(), _goal, speed * engine::Time::deltaTime()));
}

// --- MoveSinWave

void MoveSinWave::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
    f("frequency", frequency);
    f("magnitude", magnitude);
    f("randomInRange", randomInRange);
    f("frequencyRange", frequencyRange);
    f("magnitudeRange", magnitudeRange);
}

void MoveSinWave::StartMovement() {
    // The wave is laid over a separate base point, because adding the offset to the transform's
    // own position would pile it up frame after frame. The axis is fixed here, while the forward
    // direction is read anew in Update.
    _base = transform()->position();
    _axis = transform()->up();
    _flown = 0;
    if (randomInRange) {
        frequency = engine::Random::Range(frequencyRange.x, frequencyRange.y);
        magnitude = engine::Random::Range(magnitudeRange.x, magnitudeRange.y);
    }
}

void MoveSinWave::Update() {
    _flown += engine::Time::deltaTime();
    _base += transform()->right() * (engine::Time::deltaTime() * speed);
    transform()->SetPosition(_base + _axis * (std::sin(_flown * frequency) * magnitude));
}

// --- straight flights

void MoveStraightDirection::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
    f("direction", direction);
}

void MoveStraightDirection::Update() {
    if (Bullet2D* b = Bullet(); b && b->ReachMaxDistance) return;
    transform()->Translate(direction * (engine::Time::deltaTime() * speed));
}

void MoveStraightToTarget::Fields(engine::FieldVisitor& f) {
    f("speed", speed);
    f("lookAt", lookAt);
    f("noiseAngle", noiseAngle);
}

void MoveStraightToTarget::StartMovement() {
    Bullet2D* b = Bullet();
    Framework::Character::Actor* owner = b ? b->Owner() : nullptr;
    Framework::Character::Actor* enemy = owner ? owner->TargetFinder()->CurrentTargetEnemy() : nullptr;
    const engine::Vector3 at = transform()->position();
    // The owner's current enemy decides the direction; without one the bullet goes where the owner
    // faces, or along its own right axis if it has no owner. Update doesn't revise the choice, so
    // the flight doesn't home in.
    if (enemy) {
        _targetPoint = enemy->CachedTransform()->position();
        _direction = (_targetPoint - at).Normalized();
    } else {
        _direction = owner ? owner->MovementEngine()->FacingDirection() : transform()->right();
        _targetPoint = b ? b->TargetPosition : at;
    }
    _targetPoint.z = 0;
    _direction.z = 0;
    if (noiseAngle > 0) {
        // Turns the direction by a random angle of up to noiseAngle degrees to either side; a turn
        // of 90 would make (1, 0) into (0, 1).
        const float a = engine::Random::Range(-noiseAngle, noiseAngle) * kDegToRad;
        const float c = std::cos(a), s = std::sin(a);
        _direction = {_direction.x * c - _direction.y * s, _direction.x * s + _direction.y * c, 0};
    }
    if (lookAt) PointRightAxisAt(transform(), _targetPoint);
}

void MoveStraightToTarget::Update() {
    transform()->Translate(_direction * (engine::Time::deltaTime() * speed));
}

// --- SpiralMovement

void SpiralMovement::Fields(engine::FieldVisitor& f) {
    f("initRotSpeed", initRotSpeed);
    f("targetRotSpeed", targetRotSpeed);
    f("lerpRotSpeed", lerpRotSpeed);
    f("outwardSpeed", outwardSpeed);
}

void SpiralMovement::StartMovement() {
    _rotSpeed = initRotSpeed;
}

void SpiralMovement::Update() {
    const float dt = engine::Time::deltaTime();
    // lerpRotSpeed is a change per second, not a blend factor, and its sign must lead from
    // initRotSpeed to targetRotSpeed: from 100 to 300 at 50 takes 4 seconds. Ordering the bounds
    // lets the speed fall as well as rise, since std::clamp needs the lower one first.
    _rotSpeed = std::clamp(_rotSpeed + lerpRotSpeed * dt, std::min(initRotSpeed, targetRotSpeed),
                           std::max(initRotSpeed, targetRotSpeed));
    engine::Transform* t = transform();
    t->Translate(t->right() * (dt * outwardSpeed));
    t->SetRotation(engine::Quaternion::Euler(0, 0, _rotSpeed * dt) * t->rotation());
}

// --- BounceMovement

void BounceMovement::Fields(engine::FieldVisitor& f) {
    f("minVelocity", minVelocity);
    f("facingMovingDirection", facingMovingDirection);
    f("wallTag", wallTag);
    f("onBouncing", onBouncing);
}

void BounceMovement::Awake() {
    BulletMovement::Awake();
    _rigidbody = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void BounceMovement::StartMovement() {
    Bullet2D* b = Bullet();
    Framework::Character::Actor* owner = b ? b->Owner() : nullptr;
    const engine::Vector3 from = owner ? owner->CachedTransform()->position() : transform()->position();
    // Launches directly away from the owner, so the bullet must be spawned at an offset from it;
    // the offset's direction sets the course, and its length doesn't matter.
    _initialVelocity = (transform()->position() - from).Normalized() * minVelocity;
    if (engine::Rigidbody2D* body = _rigidbody.Get())
        body->SetVelocity({_initialVelocity.x, _initialVelocity.y});
}

void BounceMovement::Update() {
    if (!facingMovingDirection) return;
    engine::Rigidbody2D* body = _rigidbody.Get();
    if (!body) return;
    transform()->SetRotation(engine::Quaternion::Euler(0, body->velocity().x > 0 ? 180.0f : 0.0f, 0));
}

void BounceMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->tag() == wallTag) onBouncing.Invoke();
}

// --- RollingMovingDirection

void RollingMovingDirection::Fields(engine::FieldVisitor& f) {
    f("duration", duration);
    f("distance", distance);
    f("onComplete", onComplete);
}

void RollingMovingDirection::Awake() {
    _origin = transform()->position();
}

void RollingMovingDirection::Rolling() {
    const engine::Vector3 at = transform()->position();
    // Rolls away from where the object woke: with _origin.x 5, the object at 3 and distance 2, it
    // goes to 1. At the origin itself it goes left.
    const float sign = _origin.x >= at.x ? -1.0f : 1.0f;
    // The tween may finish after the component is gone, so its callback checks this handle instead
    // of using a raw pointer.
    engine::Ref<RollingMovingDirection> self = this;
    _tweenId = engine::Tweens::Current()
                   .MoveTo(transform(), at + engine::Vector3{sign * distance, 0, 0}, duration)
                   .WhenDone([self] {
                       if (RollingMovingDirection* r = self.Get()) r->onComplete.Invoke();
                   })
                   .id();
}

// A tween left running could go on moving the object after it is disabled or reused. An id of 0
// means there is none to kill.
void RollingMovingDirection::OnDisable() {
    if (_tweenId != 0) engine::Tweens::Current().Kill(_tweenId);
    _tweenId = 0;
}

}  // namespace BrackwynGames::Bullet2D

ENGINE_COMPONENT(BrackwynGames::Bullet2D::FixedTargetMovement);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveFollowTarget);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveParabolic);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveParabolicPhysics);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveRandomInBound);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveSinWave);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveStraightDirection);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveStraightToTarget);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::MoveToTargetPosition);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::SpiralMovement);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::BounceMovement);
ENGINE_COMPONENT(BrackwynGames::Bullet2D::RollingMovingDirection);
ENGINE_METHOD(BrackwynGames::Bullet2D::RollingMovingDirection, Rolling);
