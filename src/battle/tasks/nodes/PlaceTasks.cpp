/*
 * Places, turns or scales wired transforms as steps of a task graph. Begin does the work and marks
 * the task completed in the same call, except for a timed scale, which completes from its tween's
 * callback. A missing transform or movement engine skips the change but still completes, so the
 * step does not hang. The random nodes draw x and y separately through one shared helper.
 */
#include "battle/tasks/nodes/PlaceTasks.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BaseMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Framework::Tasks {

namespace {
float Uniform(float a, float b) {
    return engine::Random::Range(a, b);
}
}  // namespace

void SetLocalPosition::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_transform", _transform);
    f("_localPosition", _localPosition);
}

void SetLocalPosition::Begin() {
    Task::Begin();
    if (auto* t = _transform.Get()) t->SetLocalPosition(_localPosition);
    SetIsCompleted(true);
}

void SetPositionAtTarget::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_trans", _trans);
    f("_offset", _offset);
}

// Looks the target up again on each call, so a change of target is picked up. Without a caster,
// target or transform, the transform stays where it was.
void SetPositionAtTarget::Follow() {
    Character::Actor* caster = Caster();
    Character::Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    if (target && _trans) _trans->SetPosition(target->CachedTransform()->position() + _offset);
}

void SetPositionAtTarget::Begin() {
    SkillTask::Begin();
    Follow();
    SetIsCompleted(true);
}

// Repeats the placement so that the transform keeps up with a moving target.
void SetPositionAtTarget::Run() {
    SkillTask::Run();
    Follow();
}

void SetPositionRandomInBound::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_movementEngine", _movementEngine);
    f("_transform", _transform);
}

void SetPositionRandomInBound::Begin() {
    Task::Begin();
    if (_movementEngine && _transform) {
        const auto& b = _movementEngine->MovementBound();
        // Position is set in world space, with z forced to 0.
        _transform->SetPosition({Uniform(b.XLow, b.XHigh), Uniform(b.YLow, b.YHigh), 0});
    }
    SetIsCompleted(true);
}

void RandomOffsetInBound::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_trans", _trans);
    f("_offsetBound", _offsetBound);
}

void RandomOffsetInBound::Begin() {
    Task::Begin();
    if (auto* t = _trans.Get()) {
        // Returning to the parent's origin first keeps offsets from adding up when the step begins
        // again: two draws of 1 and 2 end at 2 from the parent, not 3.
        t->SetLocalPosition(engine::Vector3{});
        const auto& b = _offsetBound;
        t->SetPosition(t->position() +
                       engine::Vector3{Uniform(b.XLow, b.XHigh), Uniform(b.YLow, b.YHigh), 0});
    }
    SetIsCompleted(true);
}

void RandomPosition::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_movementEngine", _movementEngine);
    f("_transform", _transform);
    f("_offset", _offset);
}

void RandomPosition::Begin() {
    Task::Begin();
    if (_movementEngine && _transform) {
        const auto& b = _movementEngine->MovementBound();
        // The offset shrinks the bound on both sides: x from 0 to 10 with an offset of 2 draws
        // between 2 and 8.
        _transform->SetPosition({Uniform(b.XLow + _offset.x, b.XHigh - _offset.x),
                                 Uniform(b.YLow + _offset.y, b.YHigh - _offset.y), 0});
    }
    SetIsCompleted(true);
}

void RandomY::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_transform", _transform);
    f("_minY", _minY);
    f("_maxY", _maxY);
}

void RandomY::Begin() {
    Task::Begin();
    if (auto* t = _transform.Get()) {
        engine::Vector3 p = t->position();
        // Only y is replaced; x and z keep their current values.
        p.y = Uniform(_minY, _maxY);
        t->SetPosition(p);
    }
    SetIsCompleted(true);
}

void SetRotationTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_angle", _angle);
    f("_trans", _trans);
}

void SetRotationTask::Begin() {
    Task::Begin();
    if (auto* t = _trans.Get()) t->SetRotation(engine::Quaternion::Euler(_angle.x, _angle.y, _angle.z));
    SetIsCompleted(true);
}

void SetScaleTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_transform", _transform);
    f("_scale", _scale);
    f("_duration", _duration);
}

void SetScaleTask::Begin() {
    Task::Begin();
    engine::Transform* t = _transform.Get();
    // A duration of zero or less applies the scale immediately instead of starting a tween.
    if (!t || _duration <= 0) {
        if (t) t->SetLocalScale(_scale);
        SetIsCompleted(true);
        return;
    }
    engine::Tweens::Current().ScaleTo(t, _scale, _duration).Bind(this).WhenDone([this] {
        SetIsCompleted(true);
    });
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetLocalPosition);
ENGINE_COMPONENT(Framework::Tasks::SetPositionAtTarget);
ENGINE_COMPONENT(Framework::Tasks::SetPositionRandomInBound);
ENGINE_COMPONENT(Framework::Tasks::RandomOffsetInBound);
ENGINE_COMPONENT(Framework::Tasks::RandomPosition);
ENGINE_COMPONENT(Framework::Tasks::RandomY);
ENGINE_COMPONENT(Framework::Tasks::SetRotationTask);
ENGINE_COMPONENT(Framework::Tasks::SetScaleTask);
