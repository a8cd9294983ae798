/*
 * Two sources drive one skeleton: a delay that renews itself and starts the one-shot clip, and a
 * completion handler that puts the idle loop back. Start sets up both, and OnDestroy takes the
 * handler off again.
 */
#include "ui/widgets/AnimMainController.h"

#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

void AnimMainController::Start() {
    if (engine::SkeletonAnimation* anim = skeleton ? skeleton->animation() : nullptr) {
        engine::Ref<AnimMainController> self(this);
        // Added under the key `this`, the same key OnDestroy removes it by.
        anim->state().onComplete.Add(
            [self](engine::TrackEntry&) {
                if (self && self->skeleton) self->skeleton->SetAnimation("normal", true, false);
            },
            this);
    }
    MoveAfter(kFirstMove);
}

void AnimMainController::MoveAfter(float delay) {
    engine::Ref<AnimMainController> self(this);
    engine::Tweens::Current()
        .After(delay,
               [self] {
                   if (!self) return;
                   if (self->skeleton) self->skeleton->SetAnimation("move", false);
                   // The callback arms the next delay itself, so the moves come at 2 s, 7 s, 12 s
                   // and so on.
                   self->MoveAfter(kEvery);
               })
        .Bind(gameObject());
}

void AnimMainController::OnDestroy() {
    engine::SkeletonAnimation* anim = skeleton ? skeleton->animation() : nullptr;
    if (anim) anim->state().onComplete.RemoveKey(this);
}

ENGINE_COMPONENT(AnimMainController);
