/*
 * Keeps the plant asleep until its target finder has a current enemy, then drives the body and
 * both leaves through waking and hands over to CarnivorousPlantIdle. Enter sets the sleeping pose
 * and clears _trigger; Execute sets _trigger and, from then on, runs the waking part on each call.
 */
#include "battle/actors/capture/CarnivorousPlantSleep.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CarnivorousPlantIdle.h"
#include "engine/Reflection.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/util/ExtensionSkeletonAnimation.h"

namespace Framework::Character {

void CarnivorousPlantSleep::Fields(engine::FieldVisitor& f) {
    f("_sleepAnimation", _sleepAnimation);
    f("_idleFrontLeafAnimation", _idleFrontLeafAnimation);
    f("_idleBackLeafAnimation", _idleBackLeafAnimation);
    f("_awakeAnimation", _awakeAnimation);
    f("_awakeFrontLeafAnimation", _awakeFrontLeafAnimation);
    f("_awakeBackLeafAnimation", _awakeBackLeafAnimation);
    f("_frontLeaf", _frontLeaf);
    f("_backLeaf", _backLeaf);
}

void CarnivorousPlantSleep::Enter() {
    State<Actor>::Enter();
    _trigger = false;
    ExtensionSkeletonAnimation::ChangeAnimation(_frontLeaf.Get(), _idleFrontLeafAnimation, true);
    ExtensionSkeletonAnimation::ChangeAnimation(_backLeaf.Get(), _idleBackLeafAnimation, true);
    machine()->AnimationEngine()->ChangeAnimation(_sleepAnimation, true);
}

void CarnivorousPlantSleep::Execute() {
    State<Actor>::Execute();
    Actor* plant = machine();
    // Once set, the flag stays set until the next Enter, so an enemy that leaves again does not
    // stop the waking.
    if (plant->TargetFinder()->CurrentTargetEnemy()) _trigger = true;
    if (!_trigger) return;
    ExtensionSkeletonAnimation::ChangeAnimation(_frontLeaf.Get(), _awakeFrontLeafAnimation, true);
    ExtensionSkeletonAnimation::ChangeAnimation(_backLeaf.Get(), _awakeBackLeafAnimation, true);
    IAnimationEngine* anim = plant->AnimationEngine();
    // Completion is asked only after the waking animation is reported as set; otherwise the end of
    // the sleep animation could be taken for the end of waking.
    if (anim->EnsureSetAnimation(_awakeAnimation, true) && anim->IsCurrentAnimationComplete())
        plant->ChangeState<CarnivorousPlantIdle>();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::CarnivorousPlantSleep);
