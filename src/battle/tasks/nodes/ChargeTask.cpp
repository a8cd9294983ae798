/*
 * Moves the caster along a straight line that is fixed at the start: Begin stores the direction,
 * and each Run takes one step along it until an end condition completes the task. Neither charge
 * aims again, so a target that moves after Begin is not followed.
 */
#include "battle/tasks/nodes/ChargeTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

void ChargeCurrentDirectionTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_speed", _speed);
    f("_distance", _distance);
}

void ChargeCurrentDirectionTask::Begin() {
    SkillTask::Begin();
    if (Character::Actor* caster = Caster()) {
        _startPos = caster->CachedTransform()->position();
        _chargeDir = caster->MovementEngine()->CurrentDirection();
    }
}

void ChargeCurrentDirectionTask::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IMovementEngine* movement = caster->MovementEngine();
    bool moved = movement->MoveDirection(_chargeDir, _speed);
    float travelled = (caster->CachedTransform()->position() - _startPos).SqrMagnitude();
    // Distances are compared squared: with _distance 3 the charge ends once the squared offset
    // from the start reaches 9. The test follows the move, so the last step may carry the caster a
    // little past the distance.
    if (!moved || movement->ReachBound() || travelled >= _distance * _distance) SetIsCompleted(true);
}

void ChargeToTargetTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_aimPoint", _aimPoint);
    f("_speed", _speed);
    f("_checkingObstacle", _checkingObstacle);
    f("_hitAnimation", _hitAnimation);
}

void ChargeToTargetTask::Begin() {
    SkillTask::Begin();
    // A flag left over from an earlier charge would send Run straight to the hit animation.
    _blockByObstacle = false;
    Character::Actor* caster = Caster();
    Character::Actor* target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    if (target) {
        // The aim point, when set, wins over the target's position, but a current target is needed
        // either way.
        engine::Vector3 aim = _aimPoint ? _aimPoint->position() : target->CachedTransform()->position();
        _chargeDir = aim - caster->CachedTransform()->position();
    } else {
        SetIsCompleted(true);
    }
    _chargeDir.z = 0;
}

void ChargeToTargetTask::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IMovementEngine* movement = caster->MovementEngine();
    // The obstacle check comes after the step, so a hit found in one Run changes the behaviour
    // from the next one on. Without _checkingObstacle only the bound ends the charge.
    if (!_checkingObstacle || !_blockByObstacle) {
        movement->MoveDirection(_chargeDir, _speed);
        // The charge is cut when the cell ahead is an obstacle.
        if (_checkingObstacle) _blockByObstacle = movement->CheckingObstacleAhead();
        if (movement->ReachBound()) SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // The order matters: completion is asked about only once the hit animation is in place,
    // otherwise the end of a previous animation could count.
    if (anim->EnsureSetAnimation(_hitAnimation, false) && anim->IsCurrentAnimationComplete())
        SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ChargeCurrentDirectionTask);
ENGINE_COMPONENT(Framework::Tasks::ChargeToTargetTask);
