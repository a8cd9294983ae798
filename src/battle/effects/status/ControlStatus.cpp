/*
 * Takes control of a unit away and gives it back. ControlStatus sets the locks that last from
 * start to end, while each kind's OnTick renews its own locks every frame and its Release lifts
 * them. OnFinish calls Release first, so a kind that adds a lock in OnTick must lift it there.
 */
#include "battle/effects/status/ControlStatus.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Panic.h"
#include "battle/effects/status/Taunt.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

namespace Framework::Status {

using Character::Actor;

void ControlStatus::OnBegin(Actor& actor) {
    Character::IStatusEngine* engine = actor.StatusEngine();
    // Cleared first: a cleared panic or taunt lifts at its end the immunities it set, which would lift
    // this guard's too.
    engine->ClearStatuses<Panic>(false);
    engine->ClearStatuses<Taunt>(false);
    engine->SetImmune<Panic>(true);
    engine->SetImmune<Taunt>(true);
    actor.SkillEngine()->SetIsLocked(true);
    actor.SkillEngine()->InterrupAllSkills();
}

// Release comes first because Stun and StunStopMotion free the state transitions in it, which
// BackToDefaultState then relies on.
void ControlStatus::OnFinish(Actor& actor) {
    Release(actor);
    actor.SkillEngine()->SetIsLocked(false);
    actor.StatusEngine()->SetImmune<Panic>(false);
    actor.StatusEngine()->SetImmune<Taunt>(false);
    actor.BackToDefaultState();
}

void ControlStatus::HoldStill(Actor& actor) {
    actor.AnimationEngine()->SetTimeScale(1);
    // Input that is not active is left alone, so a unit driven by its AI gets no input lock here.
    if (actor.PlayerInput()->Active()) actor.PlayerInput()->SetLock(true);
    actor.MovementEngine()->SetIsMoving(false);
}

void Stun::Fields(engine::FieldVisitor& f) {
    ControlStatus::Fields(f);
    f("_graphicOverhead", _graphicOverhead);
}

void Stun::OnBegin(Actor& actor) {
    if (_graphicOverhead) RaiseOverHead(actor);
    ControlStatus::OnBegin(actor);
}

void Stun::OnTick(Actor& actor) {
    HoldStill(actor);
    // Forced every frame, so an animation started by other code in between does not stay.
    actor.AnimationEngine()->ForceChangeAnimation("kk", true);
}

void Stun::Release(Actor& actor) {
    actor.SetLockStateTransitions(false);
    actor.MovementEngine()->SetBlockMovement(false);
    if (actor.PlayerInput()->Active()) actor.PlayerInput()->SetLock(false);
}

void StunStopMotion::OnTick(Actor& actor) {
    HoldStill(actor);
    actor.MovementEngine()->SetBlockMovement(true);
    // Must follow HoldStill, which sets the time scale to 1 each frame.
    actor.AnimationEngine()->SetTimeScale(0.1f);
}

void StunStopMotion::Release(Actor& actor) {
    actor.SetLockStateTransitions(false);
    actor.MovementEngine()->SetBlockMovement(false);
    if (actor.PlayerInput()->Active()) actor.PlayerInput()->SetLock(false);
    // Without this the unit would keep moving at a tenth of its animation speed after the stun.
    actor.AnimationEngine()->SetTimeScale(1);
}

void Shackle::EngineAwake() {
    ControlStatus::EngineAwake();
    _anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

// The visual is optional: without a valid skeleton the unit is still held, only nothing plays. The
// opening animation plays once, and 0.667 seconds later the looping idle takes over.
void Shackle::OnBegin(Actor& actor) {
    if (engine::SkeletonAnimation* anim = _anim.Get(); anim && anim->valid()) {
        anim->SetAnimation(0, "animation", false);
        // The delayed call holds a reference, not a raw pointer, so it does nothing if the
        // skeleton is gone by then.
        engine::Ref<engine::SkeletonAnimation> ref = anim;
        _idleCall = engine::Tweens::Current()
                        .After(IDLE_DELAY,
                               [ref] {
                                   if (engine::SkeletonAnimation* a = ref.Get())
                                       a->SetAnimation(0, "idle", true);
                               })
                        .Bind(this)
                        .id();
    }
    ControlStatus::OnBegin(actor);
}

// Does not use HoldStill, because here the input is locked whether or not it is active, and the
// unit is also made static.
void Shackle::OnTick(Actor& actor) {
    actor.AnimationEngine()->SetTimeScale(1);
    actor.PlayerInput()->SetLock(true);
    actor.MovementEngine()->SetStatic(true);
    actor.MovementEngine()->SetIsMoving(false);
    actor.MovementEngine()->SetBlockMovement(true);
    actor.AnimationEngine()->ForceChangeAnimation("kk", true);
}

void Shackle::Release(Actor& actor) {
    // The idle switch belongs to this use of the visual: it must not fire into the next one.
    if (_idleCall != 0) engine::Tweens::Current().Kill(_idleCall);
    // Zero means that no switch is pending, which is also what Release finds when OnBegin had no
    // skeleton to play.
    _idleCall = 0;
    actor.MovementEngine()->SetStatic(false);
    actor.MovementEngine()->SetBlockMovement(false);
    // Its tick locks the input whoever drives the unit, so its end unlocks it the same way.
    actor.PlayerInput()->SetLock(false);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Stun);
ENGINE_COMPONENT(Framework::Status::StunStopMotion);
ENGINE_COMPONENT(Framework::Status::Shackle);
