/*
 * Carries the caster along a tweened curve whose end point each subclass supplies through Landing.
 * Begin takes the start position, asks for the landing point, turns the caster if told to, and
 * hands five points to the tween. The tween's done callback completes the task, while Interrupt
 * cancels the tween by its stored id.
 */
#include "battle/tasks/nodes/JumpTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Framework::Tasks {

void JumpTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_duration", _duration);
    f("_height", _height);
    f("_peakOffset", _peakOffset);
    f("_tweeningType", _tweeningType);
}

void JumpToOffsetPosition::Fields(engine::FieldVisitor& f) {
    JumpTask::Fields(f);
    f("_offset", _offset);
    f("_syncGraphicDirection", _syncGraphicDirection);
}

void JumpTask::EngineAwake() {
    SkillTask::EngineAwake();
    _pts.assign(5, engine::Vector3{});
}

void JumpTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    engine::Vector3 start = caster->CachedTransform()->position();
    bool turn = false;
    engine::Vector3 landing = Landing(start, turn);
    if (turn) caster->MovementEngine()->SyncGraphicDirection((landing - start).Normalized());
    // The peak lies halfway in x and _height above the start: from (0,0,0) to (4,0,0) with height
    // 1 it is (2,1,0).
    engine::Vector3 peak{(start.x + landing.x) / 2, start.y + _height, start.z};
    // Both ends are doubled because the outermost points of the curve only shape it, so the move
    // runs from start to landing.
    _pts = {start, start, peak, landing, landing};
    auto tween = engine::Tweens::Current()
                     .FollowPath(caster->CachedTransform(), _pts, _duration, engine::PathKind::CatmullRom)
                     .Easing(static_cast<engine::Ease>(_tweeningType))
                     .Bind(this)
                     .WhenDone([this] { SetIsCompleted(true); });
    _tweenId = tween.id();
}

void JumpTask::Interrupt() {
    engine::Tweens::Current().Kill(_tweenId);
    SetIsCompleted(true);
}

// Begin calls this only after checking the caster. An x offset of 3 with direction sign -1 lands 3
// to the left, before Bound is applied.
engine::Vector3 JumpToOffsetPosition::Landing(engine::Vector3 start, bool& turn) {
    Character::IMovementEngine* movement = Caster()->MovementEngine();
    engine::Vector3 landing =
        start + engine::Vector3{_offset.x * movement->DirectionSign(), _offset.y, _offset.z};
    turn = _syncGraphicDirection;
    return movement->Bound(landing);
}

engine::Vector3 JumpingToTarget::Landing(engine::Vector3 start, bool& turn) {
    turn = true;
    Character::Actor* target = Caster()->TargetFinder()->CurrentTargetEnemy();
    return target ? target->CachedTransform()->position() : start;
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::JumpToOffsetPosition);
ENGINE_COMPONENT(Framework::Tasks::JumpingToTarget);
