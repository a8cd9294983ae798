/*
 * The step has two phases, told apart by _target. Begin starts the charge as a tween and keeps its
 * id; while _target is empty, Run does nothing of its own. A contact sets _target and kills the
 * tween, and from then on Run follows the enemy and counts the sticking time.
 */
#include "battle/actors/traps/GhostChargeTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Character {

void GhostChargeTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_distance", _distance);
    f("_chargeDuration", _chargeDuration);
    f("_stickDuration", _stickDuration);
    f("_followSpeed", _followSpeed);
}

void GhostChargeTask::Begin() {
    SkillTask::Begin();
    // A target left from an earlier run would make the trigger ignore new contacts and Run follow
    // at once.
    _target.Reset(nullptr);
    _timer = 0;
    if (Ignore()) return;
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    IMovementEngine* movement = caster->MovementEngine();
    // From x = 4, facing (-1, 0, 0) with a distance of 6, the end is x = -2 before Bound adjusts
    // it.
    engine::Vector3 end = caster->CachedTransform()->position() + movement->FacingDirection() * _distance;
    end = movement->Bound(end);
    // The callback tests this reference first, because the tween may finish after the task is
    // gone.
    engine::Ref<GhostChargeTask> self = this;
    _tweenId = movement->ForceMoveTweening(
        end, _chargeDuration,
        [self] {
            if (self) self->SetIsCompleted(true);
        },
        true, true, static_cast<int>(engine::Ease::Linear));
    // A refused charge (blocked ahead) would never complete: the step ends where the caster stands.
    if (_tweenId == -1) SetIsCompleted(true);
}

void GhostChargeTask::OnTriggerEnter2D(engine::Collider2D* other) {
    Actor* caster = Caster();
    if (!IsRunning() || !other || !caster || _target) return;
    if (!ExtensionLayerMask::Contains(caster->EnemyLayerMask(), other->gameObject())) return;
    _target = other->transform();
    if (IHealth* health = caster->Health()) health->SetInvincible(false);
    // The charge has to stop here, or the tween and MoveTo in Run would both move the caster.
    engine::Tweens::Current().Kill(_tweenId);
}

void GhostChargeTask::Run() {
    SkillTask::Run();
    engine::Transform* target = _target.Get();
    Actor* caster = Caster();
    if (!target || !caster) return;
    caster->MovementEngine()->MoveTo(target->position(), _followSpeed);
    _timer += engine::Time::deltaTime();
    if (_timer >= _stickDuration) {
        SetIsCompleted(true);
        _timer = 0;
    }
}

void GhostChargeTask::End() {
    SkillTask::End();
    _target.Reset(nullptr);
    // This covers a step cut short in mid-charge, whose tween would otherwise go on moving the
    // caster.
    engine::Tweens::Current().Kill(_tweenId);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::GhostChargeTask);
