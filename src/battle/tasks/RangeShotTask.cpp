/*
 * Carries a shooting node from start to end. EngineStart finds the firing event and subscribes to
 * it, Begin either shoots and completes at once or turns to the target, Run keeps the animation
 * going, and OnAnimationEvent does the shooting meanwhile. Derived nodes plug in through Attack,
 * OnFiringEvent, CompletesEarly and IdleAtEnd.
 */
#include "battle/tasks/RangeShotTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleAudio.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "battle/tasks/BulletLauncher.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"

namespace Framework::Tasks {

using Character::Actor;

void RangeShotTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_bulletTemplate", _bulletTemplate);
    f("_damageDealer", _damageDealer);
    f("_syncTimeScale", _syncTimeScale);
    f("_poolingBullet", _poolingBullet);
    f("_preAllocation", _preAllocation);
    f("_soundKey", _soundKey);
    f("_onSpawnBullet", _onSpawnBullet);
}

void RangeShotTask::EngineAwake() {
    SkillTask::EngineAwake();
    // A dealer that is already assigned wins; the component on the same object is only the
    // fallback.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    if (_poolingBullet) BulletLauncher::WarmPool(_bulletTemplate.Get(), _preAllocation);
}

void RangeShotTask::EngineStart() {
    SkillTask::EngineStart();
    Actor* caster = Caster();
    if (!caster || _eventName.empty()) return;
    // A skeleton without the firing event never fires on it.
    _eventData = caster->AnimationEngine()->FindEvent(_eventName);
    if (_eventData) SubscribeAnimationEvents(caster);
}

// Turns only a caster under AI control; otherwise the facing is left alone.
void RangeShotTask::FaceTarget() {
    Actor* caster = Caster();
    if (caster && caster->EnableAI())
        if (Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void RangeShotTask::PlaySound() {
    Character::BattleAudio::PlayEvent(_soundKey, transform()->position());
}

bool RangeShotTask::AiWithoutEnemy() const {
    Actor* caster = Caster();
    return caster && caster->EnableAI() && !caster->TargetFinder()->HasEnemyInSight();
}

void RangeShotTask::Begin() {
    SkillTask::Begin();
    if (!FiresOnEvent()) {
        Attack();
        // There is no event or animation to wait for on this path, so the node is complete within
        // Begin.
        SetIsCompleted(true);
    }
    FaceTarget();
}

void RangeShotTask::OnFiringEvent() {
    _onSpawnBullet.Invoke();
    Attack();
}

void RangeShotTask::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    // Events are matched by the data pointer found in EngineStart, not by name. Without the
    // IsRunning test, a subscribed node would also shoot while its step is not active.
    if (!IsRunning() || !_eventData || e.data != _eventData) return;
    Actor* caster = Caster();
    // The node's own animation must be playing too, since another animation of the same skeleton
    // can carry the same event.
    if (!caster || !caster->AnimationEngine()->IsPlaying(_animation)) return;
    OnFiringEvent();
}

void RangeShotTask::Run() {
    SkillTask::Run();
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (_syncTimeScale) FollowAttackTimeScale();
    // Tested before the animation is set, so a node that ends early does not start its animation
    // again.
    if (CompletesEarly()) {
        SetIsCompleted(true);
        return;
    }
    // Completion is not judged in a Run where this call returns false; the next Run tries again.
    if (!anim->EnsureSetAnimation(_animation, false)) return;
    if (anim->IsCurrentAnimationComplete()) SetIsCompleted(true);
}

void RangeShotTask::End() {
    SkillTask::End();
    Actor* caster = Caster();
    if (!caster) return;
    // The scale goes back to 1 only if this node was the one following the attack speed.
    if (_syncTimeScale) caster->AnimationEngine()->SetTimeScale(1);
    if (IdleAtEnd()) caster->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Tasks
