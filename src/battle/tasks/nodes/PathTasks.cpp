/*
 * Drives transforms with tweens for two kinds of step. The path move turns its local points into
 * world points around the object's position at Begin and completes from the tween's done callback.
 * The bounce loops without end, so its End must cancel the tween.
 */
#include "battle/tasks/nodes/PathTasks.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Framework::Tasks {

void FollowPathTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_transform", _transform);
    f("_bouncingPathRoot", _bouncingPathRoot);
    f("_duration", _duration);
    f("_localPath", _localPath);
}

void FollowPathTask::EngineAwake() {
    Task::EngineAwake();
    _path.assign(_localPath.size() + 2, engine::Vector3{});
}

void FollowPathTask::Begin() {
    Task::Begin();
    engine::Transform* t = _transform.Get();
    // An empty path completes at once, which also keeps the back() calls below valid.
    if (!t || _localPath.empty()) {
        SetIsCompleted(true);
        return;
    }
    engine::Vector3 origin = t->position();
    _path.assign(_localPath.size() + 2, engine::Vector3{});
    _path[0] = origin;
    // Local points are shifted by the origin: (1,1,0) from an object at (5,0,0) becomes (6,1,0).
    for (size_t i = 1; i <= _localPath.size(); ++i) _path[i] = _localPath[i - 1] + origin;
    _path.back() = _localPath.back();
    // The curve's first and last points only shape its ends: the origin is given twice so the move starts
    // there, and the last entry of the path shapes the end, so the move ends on the last moved point.
    std::vector<engine::Vector3> through;
    through.reserve(_path.size() + 1);
    through.push_back(origin);
    through.insert(through.end(), _path.begin(), _path.end());
    engine::Tweens::Current()
        .FollowPath(t, through, _duration, engine::PathKind::CatmullRom)
        .Bind(this)
        .WhenDone([this] { SetIsCompleted(true); });
}

void BounceGroundTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_transform", _transform);
    f("_bounceHeight", _bounceHeight);
    f("_bounceDuration", _bounceDuration);
    f("_easeType", _easeType);
}

void BounceGroundTask::Begin() {
    Task::Begin();
    engine::Transform* t = _transform.Get();
    // With no transform the step starts no tween and is not completed here.
    if (!t) return;
    // Starting from local zero makes the ping-pong swing between 0 and _bounceHeight.
    t->SetLocalPosition(engine::Vector3{});
    _tweenId = engine::Tweens::Current()
                   .LocalMoveYTo(t, _bounceHeight, _bounceDuration)
                   .Easing(static_cast<engine::Ease>(_easeType))
                   .Forever(engine::LoopMode::PingPong)
                   .id();
}

// The tween is cancelled before the position is reset, so it cannot move the object off local zero
// afterwards.
void BounceGroundTask::End() {
    Task::End();
    engine::Tweens::Current().Kill(_tweenId);
    if (engine::Transform* t = _transform.Get()) t->SetLocalPosition(engine::Vector3{});
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::FollowPathTask);
ENGINE_COMPONENT(Framework::Tasks::BounceGroundTask);
ENGINE_COMPONENT(Framework::Tasks::MoveDirectionTask);
