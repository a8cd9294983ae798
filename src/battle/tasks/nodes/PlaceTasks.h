/*
 * Holds the wired settings of the steps that position, turn or scale a transform. Steps that need
 * nothing but their own fields derive from PlainTask, while the one that looks for the caster's
 * enemy derives from SkillTask to reach the caster. References are held as engine::Ref and tested
 * before use, so an unwired field makes the step do nothing.
 */
#pragma once
// The placing nodes: each sets a transform's position, rotation or scale when it begins and completes
// (the scale tween and the target follower aside).
#include "battle/tasks/SkillTask.h"
#include "battle/tasks/Task.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/util/Bound2D.h"

namespace engine {
class Transform;
}
namespace Framework::Character {
class BaseMovementEngine;
}

namespace Framework::Tasks {

using PlainTask = BrackwynGames::TaskManagement::Task;

class SetLocalPosition : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _localPosition{};
};

class SetPositionAtTarget : public SkillTask {
public:
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void Follow();
    engine::Ref<engine::Transform> _trans;
    // Added in world axes to the target's position; it does not flip with the caster's direction.
    engine::Vector3 _offset{};
};

class SetPositionRandomInBound : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::BaseMovementEngine> _movementEngine;
    engine::Ref<engine::Transform> _transform;
};

class RandomOffsetInBound : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _trans;
    // Range of the random shift, measured from the parent's origin rather than from the current
    // position.
    BrackwynGames::Util::Bound2D _offsetBound;
};

class RandomPosition : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Character::BaseMovementEngine> _movementEngine;
    engine::Ref<engine::Transform> _transform;
    // Margin kept from each edge of the movement bound.
    engine::Vector2 _offset{};
};

class RandomY : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _transform;
    // World heights; with both left at 0 the object is put at y 0.
    float _minY = 0;
    float _maxY = 0;
};

class SetRotationTask : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector3 _angle{};
    engine::Ref<engine::Transform> _trans;
};

class SetScaleTask : public PlainTask {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _scale{1, 1, 1};
    // In seconds; zero or less sets the scale at once.
    float _duration = 0;
};

}  // namespace Framework::Tasks
