/*
 * Applies a force to the enemies the caster has in sight, gated by a flag that the animation event
 * or an empty animation name raises. EngineStart resolves the event name and subscribes, Begin
 * resets the flag, the event callback raises it, and Run calls the virtual Force each frame while
 * it is up. PullTask inherits that path and replaces Force and the field list. Run itself
 * completes the step only when the caster is gone or the animation has finished.
 */
#include "battle/tasks/nodes/PushBack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/tasks/nodes/ForceMoves.h"
#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"

namespace Framework::Tasks {

void PushBack::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_pushPoint", _point);
    f("_pushSpeed", _speed);
    f("_radius", _radius);
    f("_angleMin", _angleMin);
    f("_angleMax", _angleMax);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
}

// Goes straight to SkillTask::Fields, not PushBack::Fields, because the inherited point and speed
// are stored here under the names "_pullPoint" and "_pullSpeed".
void PullTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_pullPoint", _point);
    f("_pullSpeed", _speed);
    f("_radius", _radius);
    f("_angleMin", _angleMin);
    f("_angleMax", _angleMax);
    engine::Bounded(f, "_targetNumber", _targetNumber, 0, 1000);
    f("_status", _status);
}

void PushBack::EngineStart() {
    SkillTask::EngineStart();
    Character::Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    // Kept as a pointer because the callback matches events by identity; a name that isn't found
    // leaves it null and nothing is subscribed.
    _eventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (_eventData) SubscribeAnimationEvents(caster);
}

void PushBack::Begin() {
    SkillTask::Begin();
    // Also clears a flag left up by an earlier run, so a step with an animation waits for its
    // event again.
    _on = _animation.empty();
}

void PushBack::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    if (!IsRunning() || !_eventData || e.data != _eventData || !caster) return;
    // The event counts only while this step's own animation plays, since another animation may
    // carry the same event.
    if (caster->AnimationEngine()->IsPlaying(_animation)) _on = true;
}

void PushBack::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    if (!_animation.empty()) {
        Character::IAnimationEngine* anim = caster->AnimationEngine();
        if (anim->EnsureSetAnimation(_animation, false) && anim->IsCurrentAnimationComplete())
            SetIsCompleted(true);
    }
    // Comes after the completion check, so the frame that completes the animation still applies
    // its force.
    if (_on) Force();
}

void PushBack::Force() {
    Character::Actor* caster = Caster();
    engine::Transform* point = _point.Get();
    if (!caster || !point) return;
    const Character::ActorList enemies = caster->TargetFinder()->InSightEnemy();
    const float sign = caster->MovementEngine()->DirectionSign();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        if (!enemy) continue;
        engine::Vector3 pos = enemy->CachedTransform()->position();
        if (!ForceMoves::InSector(point, sign, point->position(), pos, _angleMin, _angleMax)) continue;
        enemy->MovementEngine()->SetBlockMovement(false);
        // The direction runs from the point to the enemy: a point at x = 2 and an enemy at x = 5
        // give +3, away from the point.
        enemy->MovementEngine()->MoveDirection(pos - point->position(), _speed);
    }
}

void PullTask::Force() {
    Character::Actor* caster = Caster();
    engine::Transform* point = _point.Get();
    if (!caster || !point) return;
    const Character::ActorList enemies = caster->TargetFinder()->InSightEnemy();
    const float sign = caster->MovementEngine()->DirectionSign();
    const engine::Vector3 at = point->position();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        if (!enemy) continue;
        engine::Vector3 pos = enemy->CachedTransform()->position();
        // Squared lengths avoid a square root: with radius 3, an enemy 4 away gives 16 > 9 and is
        // skipped, while one exactly 3 away is kept.
        if ((pos - at).SqrMagnitude() > _radius * _radius) continue;
        if (!ForceMoves::InSector(point, sign, at, pos, _angleMin, _angleMax)) continue;
        // Reached on every frame of the pull for each enemy in reach, with the caster as the
        // source.
        if (engine::GameObject* status = _status.Get())
            enemy->StatusEngine()->AddStatus(caster->gameObject(), caster->gameObject()->GetInstanceID(),
                                             status, false);
        enemy->MovementEngine()->MoveTo(at, _speed);
    }
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::PushBack);
ENGINE_COMPONENT(Framework::Tasks::PullTask);
