/*
 * Walks the caster to its current enemy in two phases: straight at it until the horizontal gap is
 * within _range, then to a chosen arrival point. With an aim point, RunWithAimPoint brings that
 * point to the height of the target's body; without one, RunLevel lines the caster up with the
 * target. HeldUp ends a run that no longer gets closer. Begin adds a speed modifier that
 * StopRunning takes back, from End as well as from Interrupt.
 */
#include "battle/tasks/RunningToTargetTask.h"

#include <cmath>
#include <limits>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Tasks {

using Character::Actor;

void RunningToTargetTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_aimPoint", _aimPoint);
    f("_movingAnimation", _movingAnimation);
    f("_loopAnimation", _loopAnimation);
    f("_follow", _follow);
    f("_range", _range);
    f("_completeIfInRange", _completeIfInRange);
    f("_offsetY", _offsetY);
    f("_yRandomOffset", _yRandomOffset);
    f("_speedMod", _speedMod);
}

void RunningToTargetTask::EngineAwake() {
    SkillTask::EngineAwake();
    Actor* caster = Caster();
    // Measured once, as the aim point's height above the caster: an aim point at y 1.5 on a caster
    // at y 0.2 gives 1.3.
    if (_aimPoint && caster) _aimHeight = _aimPoint->position().y - caster->CachedTransform()->position().y;
}

void RunningToTargetTask::Begin() {
    SkillTask::Begin();
    _reachTarget = false;
    _closest = std::numeric_limits<float>::infinity();
    _heldUpTime = 0;
    Actor* caster = Caster();
    if (!caster) return;
    bool above = caster->CachedTransform()->position().y >= 0;
    // The sign follows the caster's half of the field: with an offset of 0.5, a caster at y 2
    // draws from 0 to 0.5 and one at y -2 from -0.5 to 0.
    _currentOffsetY =
        above ? engine::Random::Range(0.0f, _yRandomOffset) : engine::Random::Range(-_yRandomOffset, 0.0f);
    // Held once per run, whatever the number of begins, so End always takes back what was added.
    if (Attributes::AttributeGroup* group = caster->Attribute(); group && !_holdsSpeedMod) {
        group->AddModifier(_speedMod.AttributeName(), _speedMod.Modifier());
        _holdsSpeedMod = true;
    }
}

void RunningToTargetTask::Run() {
    SkillTask::Run();
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IMovementEngine* move = caster->MovementEngine();
    // A caster that may not move would never arrive, so the step completes instead of waiting.
    if (move->BlockMovement()) {
        SetIsCompleted(true);
        return;
    }
    Actor* target = caster->TargetFinder()->CurrentTargetEnemy();
    if (!target) {
        // Only a non-following run under the AI asks to be interrupted when the enemy is gone;
        // otherwise the node stays active and looks again on the next Run.
        if (!_follow && caster->EnableAI()) SetForceInterruptTask(true);
        return;
    }
    if (_reachTarget) return;
    if (!_movingAnimation.empty()) {
        Character::IAnimationEngine* anim = caster->AnimationEngine();
        anim->ChangeAnimation(_movingAnimation, _loopAnimation);
        if (Attributes::AttributeGroup* group = caster->Attribute())
            anim->SetTimeScale(_runSpeed.Value(group));
    }
    engine::Vector3 t = target->CachedTransform()->position();
    engine::Vector3 p = caster->CachedTransform()->position();
    if (caster->EnableAI()) move->LookAt(t);
    float dx = t.x - p.x;
    // Only the horizontal gap counts here: with a range of 2, a target 3 away in x is approached
    // directly, whatever its height.
    if (std::fabs(dx) > _range) {
        move->MoveTo(t);
        _closest = std::numeric_limits<float>::infinity();  // the arrival point is not chosen yet
        return;
    }
    // Ends after the first phase, so no arrival point is chosen and the heights may still differ.
    if (_completeIfInRange) {
        SetIsCompleted(true);
        return;
    }
    if (_aimPoint)
        RunWithAimPoint(caster, target);
    else
        RunLevel(caster, target);
}

void RunningToTargetTask::RunWithAimPoint(Actor* caster, Actor* target) {
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 t = target->CachedTransform()->position();
    engine::Vector3 p = caster->CachedTransform()->position();
    float dx = t.x - p.x;
    const auto& bound = move->MovementBound();
    bool overlapping = std::fabs(dx) <= caster->Width();
    _dest = p;
    // Puts the aim point _offsetY below the target's top. For a target at y 1 with height 2, an
    // aim height of 1.3 and an offset of 0.5, the caster goes to 1.2 and its aim point to 2.5,
    // inside the body from 1 to 3.
    _dest.y = t.y + target->Height() - _aimHeight - _offsetY;
    // The caster keeps to its own side unless the edge leaves no room and it already overlaps.
    if (p.x >= t.x)
        _dest.x = (t.x + _range >= bound.XHigh && overlapping) ? t.x - _range : t.x + _range;
    else
        _dest.x = (t.x - _range <= bound.XLow && overlapping) ? t.x + _range : t.x - _range;
    move->MoveTo(_dest);
    float aimY = _aimPoint ? _aimPoint->position().y : p.y;
    // Arrival is judged by the aim point's height alone, strictly inside the target's body; the
    // caster need not have reached _dest.x. A following run never gives up through HeldUp.
    if ((aimY > t.y && aimY < t.y + target->Height()) ||
        (!_follow && HeldUp(caster->CachedTransform()->position())))
        Reached();
}

// Tells whether the caster has stopped getting closer to _dest. Each call adds a frame's time, so
// it must run at most once per Run, after _dest is set.
bool RunningToTargetTask::HeldUp(engine::Vector3 position) {
    const float left = engine::Vector2{_dest.x - position.x, _dest.y - position.y}.Magnitude();
    // _closest moves only when the gain exceeds kProgress, so small steps add up against the same
    // mark and a slow approach still counts as progress. The infinity set by Begin makes the first
    // call count as progress too.
    if (left < _closest - kProgress) {
        _closest = left;
        _heldUpTime = 0;
        return false;
    }
    _heldUpTime += engine::Time::deltaTime();
    return _heldUpTime >= kHeldUpSeconds;
}

void RunningToTargetTask::Reached() {
    SetIsCompleted(true);
    _reachTarget = true;
}

void RunningToTargetTask::RunLevel(Actor* caster, Actor* target) {
    Character::IMovementEngine* move = caster->MovementEngine();
    engine::Vector3 t = target->CachedTransform()->position();
    engine::Vector3 p = caster->CachedTransform()->position();
    _dest = p;
    // With a random offset of 0.5 and a draw of 0.3, a caster at y 3 heads for 1.3 when the target
    // is at y 1, but one already at 1.4 keeps its height. _offsetY applies only when there is no
    // random offset.
    if (_yRandomOffset > 0)
        _dest.y = std::fabs(p.y - t.y) >= _yRandomOffset ? t.y + _currentOffsetY : p.y;
    else
        _dest.y = t.y + _offsetY;
    // Straight above or below the target, the vertical move would walk into it and be pushed back for
    // good: the caster steps beside it, on its own side unless the bound leaves no room there.
    const float apart = 0.5f * (caster->Width() + target->Width());
    const bool besideFirst = std::fabs(t.x - p.x) < apart && std::fabs(_dest.y - t.y) < apart;
    if (besideFirst) {
        const auto& bound = move->MovementBound();
        float side = p.x >= t.x ? 1.0f : -1.0f;
        // With the target at x 9.5, a distance of 1.2 and XHigh 10, the right side would be 10.7,
        // so the caster goes to 8.3 on the left.
        if (t.x + side * apart > bound.XHigh || t.x + side * apart < bound.XLow) side = -side;
        _dest.x = t.x + side * apart;
    }
    // A target pushed past the caster's bound is met at the edge: the caster can never stand beyond it.
    _dest = move->Bound(_dest);
    move->MoveTo(_dest);
    // A following run does not complete here; it keeps choosing a new point as the target moves.
    if (_follow) return;
    // Read again after MoveTo, so a step already taken counts towards arrival.
    const engine::Vector3 now = caster->CachedTransform()->position();
    // The x distance matters only when the caster had to step aside; otherwise _dest.x is the x it
    // stood at before the move.
    const bool arrived =
        std::fabs(now.y - _dest.y) <= kArrival && (!besideFirst || std::fabs(now.x - _dest.x) <= kArrival);
    if (arrived || HeldUp(now)) Reached();
}

// Can run twice for one run, from Interrupt and then End; _holdsSpeedMod lets only the first call
// remove the modifier.
void RunningToTargetTask::StopRunning() {
    Actor* caster = Caster();
    if (!caster) {
        // With no caster there is no attribute group to take the modifier from, so just the flag
        // is dropped and the next Begin can add it again.
        _holdsSpeedMod = false;
        return;
    }
    caster->MovementEngine()->SetIsMoving(false);
    caster->AnimationEngine()->ChangeAnimation("idle", true);
    if (_holdsSpeedMod)
        if (Attributes::AttributeGroup* group = caster->Attribute())
            group->RemoveModifier(_speedMod.AttributeName(), _speedMod.Modifier());
    _holdsSpeedMod = false;
}

void RunningToTargetTask::End() {
    SkillTask::End();
    StopRunning();
}

void RunningToTargetTask::Interrupt() {
    SkillTask::Interrupt();
    StopRunning();
    // Marks the step complete as well, so an interrupted run does not count as still on its way.
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RunningToTargetTask);
