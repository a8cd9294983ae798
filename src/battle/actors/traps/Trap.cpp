/*
 * Two flags split the trap's life into phases. Until _trigger is set, Update runs the expiry clock
 * and stay events look for a victim; Spring then binds the victim, and Update plays the trigger
 * animation, idles while the status lasts and calls Finish. OnEnable resets the flags, clock and
 * target, because a pooled trap is enabled again for each use while Awake runs once.
 */
#include "battle/actors/traps/Trap.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ExtensionLayerMask.h"
#include "framework/util/ExtensionSkeletonAnimation.h"

namespace Framework::Character {

void Trap::Fields(engine::FieldVisitor& f) {
    f("_startingAnimation", _startingAnimation);
    f("_triggerAnimation", _triggerAnimation);
    f("_idleAnimation", _idleAnimation);
    f("_endAnimation", _endAnimation);
    f.LayerMask("_enemyMask", _enemyMask);
    f("_diffY", _diffY);
    f("_duration", _duration);
    f("_damageDealer", _damageDealer);
    f("_status", _status);
}

void Trap::Awake() {
    engine::Behaviour::Awake();
    _trans = transform();
    _skeleton = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Trap::OnEnable() {
    engine::Behaviour::OnEnable();
    _timer = 0;
    _target.Reset(nullptr);
    _trigger = false;
    _doneAnimationTrigger = false;
    if (!_startingAnimation.empty())
        ExtensionSkeletonAnimation::ChangeAnimation(_skeleton.Get(), _startingAnimation, true);
}

void Trap::OnTriggerStay2D(engine::Collider2D* other) {
    // Without a status template the trap doesn't spring at all, and simply expires.
    if (_trigger || !other || !_status) return;
    engine::GameObject* object = other->gameObject();
    if (!ExtensionLayerMask::Contains(_enemyMask, object)) return;
    Actor* actor = object->GetInterface<Actor>();
    if (!actor) return;
    // With _diffY at 0.2, a unit 0.15 above or below springs the trap and one 0.3 away doesn't; it
    // is tested again while it stays in the trigger.
    if (std::fabs(actor->CachedTransform()->position().y - _trans->position().y) > _diffY) return;
    Spring(actor);
}

void Trap::Spring(Actor* actor) {
    // The flag is set before the victim is moved or hurt, so a stay event raised by that can't
    // spring the trap twice.
    _trigger = true;
    _target = actor;
    engine::Vector3 at = _trans->position();
    actor->MovementEngine()->Teleport({at.x, at.y + 0.1f, at.z});
    IStatusEngine* statuses = actor->StatusEngine();
    // The status is filed under this component's id, the same id Update asks for with HasStatus.
    // If it is refused, that test fails and the trap ends right after its trigger animation.
    if (Status::BaseStatus* status =
            statuses->AddStatus(gameObject(), GetInstanceID(), _status.Get(), false)) {
        // The victim's own copy gets the trap's duration, scaled as the engine scales harmful ones.
        const float mul = status->IsNegative() ? statuses->NegativeStatusDurationMul() : 1.0f;
        // A duration of 4 and a multiplier of 0.5 give a harmful status 2 s; any other keeps the
        // full 4.
        status->SetDuration(_duration * mul);
    }
    // The damage doesn't depend on the status having been accepted.
    if (Damage::DamageDealer* dealer = _damageDealer.Get())
        dealer->DealDamage(nullptr, actor, GetInstanceID());
}

void Trap::Update() {
    engine::Behaviour::Update();
    if (_trigger) {
        Actor* target = _target.Get();
        if (!target) return;
        if (!_doneAnimationTrigger) {
            if (PlayedThrough(_triggerAnimation, false)) {
                ExtensionSkeletonAnimation::ChangeAnimation(_skeleton.Get(), _idleAnimation, true);
                _doneAnimationTrigger = true;
            }
            // The frame that switches to idle ends here too, so the status is first checked on the
            // next one.
            return;
        }
        if (target->StatusEngine()->HasStatus(GetInstanceID())) return;
        Finish();
        return;
    }
    _timer += engine::Time::deltaTime();
    if (_timer >= _duration) Finish();
}

// Update calls this frame after frame once the trap is done: the first call starts the end
// animation, later ones wait for it, and the object is despawned when it has played through.
void Trap::Finish() {
    if (PlayedThrough(_endAnimation, false)) BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

bool Trap::PlayedThrough(const std::string& name, bool loop) {
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->valid() || !skeleton->skeletonData() ||
        !skeleton->skeletonData()->FindAnimation(name))
        return true;
    // Completion is asked for only after the named animation is in place, so the finished state of
    // an earlier one isn't taken for it.
    return ExtensionSkeletonAnimation::EnsureSetAnimation(skeleton, name, loop) &&
           ExtensionSkeletonAnimation::IsCurrentAnimationComplete(skeleton);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::Trap);
