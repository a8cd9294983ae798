/*
 * Acts on the caster through its movement, animation and target-finder interfaces. The wander
 * picks and checks its spot in Begin, then spends Run first walking and then standing. The
 * teleport blocks movement in Begin, jumps there or on an animation event subscribed to in
 * EngineStart, and lifts the block in End. The two turning steps look up the current target enemy
 * at the moment they turn. Without a caster the wander and the teleport complete at once in Begin,
 * while a turning step just turns nothing.
 */
#include "battle/tasks/nodes/WanderTasks.h"

#include <cmath>
#include <numbers>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/util/MathUtils.h"

namespace Framework::Tasks {

using BrackwynGames::Util::MathUtils;

void RandomMovementTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_runAnimation", _runAnimation);
    f("_idleAnimation", _idleAnimation);
    f("_global", _global);
    f("_standingDuration", _standingDuration);
    f("_localBound", _localBound);
    f("_destination", _destination);
}

void RandomMovementTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IMovementEngine* movement = caster->MovementEngine();
    engine::Vector3 spot =
        _global ? MathUtils::RandomPointInBound2D(movement->MovementBound())
                : MathUtils::RandomPointInBound2D(_localBound) + caster->CachedTransform()->position();
    // A local spot is relative to the caster, so near an edge it can fall outside the movement
    // bound; hence this second pass against that bound.
    spot = MathUtils::Bound2D(spot, movement->MovementBound(), 1, -1, 1, -1);
    _destination = spot;
    // There is no second draw: a refused spot ends the step without a walk or a pause, and the
    // caster's own place becomes the destination.
    if (!movement->CheckingPositionAvailable(spot)) {
        _destination = caster->CachedTransform()->position();
        SetIsCompleted(true);
    }
    // Interrupt and End leave this state alone, so a wander cut short while standing would
    // otherwise start the next one as already arrived.
    _reachTarget = false;
    _destination.z = 0;
    _standingTimer = 0;
}

void RandomMovementTask::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster) return;
    // Standing phase: it returns before MoveTo, so no new move is ordered. The arrival frame is
    // not counted; with a duration of 1 and frames of 0.25, the fourth standing frame completes
    // the step.
    if (_reachTarget) {
        _standingTimer += engine::Time::deltaTime();
        if (_standingTimer >= _standingDuration) {
            _reachTarget = false;
            _standingTimer = 0;
            SetIsCompleted(true);
        }
        return;
    }
    caster->AnimationEngine()->EnsureSetAnimation(_runAnimation, true);
    caster->MovementEngine()->MoveTo(_destination);
    // Compares squared lengths, so arrival means within 0.01 units: 0.005 away gives 0.000025 and
    // stops, 0.02 away gives 0.0004 and walks on.
    if ((caster->CachedTransform()->position() - _destination).SqrMagnitude() <= 0.0001f) {
        caster->AnimationEngine()->EnsureSetAnimation(_idleAnimation, true);
        _reachTarget = true;
    }
}

void RandomMovementTask::End() {
    SkillTask::End();
    if (Character::Actor* caster = Caster())
        caster->AnimationEngine()->EnsureSetAnimation(_idleAnimation, true);
}

// A walk can be cut off before arrival, which would leave the run animation on.
void RandomMovementTask::Interrupt() {
    if (Character::Actor* caster = Caster())
        caster->AnimationEngine()->EnsureSetAnimation(_idleAnimation, true);
}

void ActorRandomTeleportTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_destination", _destination);
    f("_randomPosition", _randomPosition);
    f("_offset", _offset);
    f("_bound", _bound);
}

void ActorRandomTeleportTask::EngineStart() {
    SkillTask::EngineStart();
    Character::Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    // Looked up once and kept, so that OnAnimationEvent can match by pointer instead of comparing
    // names.
    _eventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (_eventData) SubscribeAnimationEvents(caster);
}

void ActorRandomTeleportTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    caster->MovementEngine()->SetIsMoving(false);
    caster->MovementEngine()->SetBlockMovement(true);
    // With an event name the jump is left to OnAnimationEvent. Without one it happens now, and the
    // step lasts as long as _animation, or no time when that is empty.
    if (!_eventName.empty()) return;
    Teleport();
    if (_animation.empty()) SetIsCompleted(true);
}

void ActorRandomTeleportTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    Character::Actor* caster = Caster();
    // The IsPlaying test turns away the same event raised while another animation plays. Each
    // matching event teleports again, so a cue occurring twice gives two jumps.
    if (caster && _eventData && e.data == _eventData && caster->AnimationEngine()->IsPlaying(_animation))
        Teleport();
}

void ActorRandomTeleportTask::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster || _animation.empty()) return;
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    anim->ChangeAnimation(_animation, false);
    // IsPlaying comes first so that the end of some other animation is not taken for the end of
    // this one.
    if (anim->IsPlaying(_animation) && anim->IsCurrentAnimationComplete()) SetIsCompleted(true);
}

void ActorRandomTeleportTask::Teleport() {
    Character::Actor* caster = Caster();
    if (!caster) return;
    // A random draw replaces only the local point, never _destination. The offset applies to
    // either kind of goal: a drawn x of 3 with an offset of 2 lands at 5.
    engine::Vector3 point = _destination;
    if (_randomPosition) {
        const auto& b = caster->MovementEngine()->MovementBound();
        point = {engine::Random::Range(b.XLow, b.XHigh), engine::Random::Range(b.YLow, b.YHigh), 0};
    }
    caster->CachedTransform()->SetPosition(point + _offset);
}

void ActorRandomTeleportTask::End() {
    SkillTask::End();
    Character::Actor* caster = Caster();
    // A status may hold the same movement block; clearing it here would free a caster that the
    // status still pins.
    if (caster && !caster->StatusEngine()->HasStatusWithTag(Status::StatusTag::BLOCK_MOVEMENT))
        caster->MovementEngine()->SetBlockMovement(false);
}

void FacingTargetTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_once", _once);
}

void FacingTargetTask::Face() {
    Character::Actor* caster = Caster();
    Character::Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    // With no target the caster keeps the facing it has.
    if (target) caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void FacingTargetTask::Begin() {
    SkillTask::Begin();
    // With _once the step completes here even if there was no target; otherwise Run keeps turning
    // the caster and this class never completes the step itself.
    if (!_once) return;
    Face();
    SetIsCompleted(true);
}

void FacingTargetTask::Run() {
    SkillTask::Run();
    if (!_once) Face();
}

void LookAtTarget2D::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_transform", _transform);
}

void LookAtTarget2D::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    Character::Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    if (target && _transform) {
        engine::Vector3 d = target->CachedTransform()->position() - _transform->position();
        // The angle runs counter-clockwise from +x: a target straight above gives 90, one straight
        // to the left 180. The part must therefore point along +x when unrotated.
        float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        _transform->SetRotation(engine::Quaternion::Euler(0, 0, degrees));
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RandomMovementTask);
ENGINE_COMPONENT(Framework::Tasks::ActorRandomTeleportTask);
ENGINE_COMPONENT(Framework::Tasks::FacingTargetTask);
ENGINE_COMPONENT(Framework::Tasks::LookAtTarget2D);
