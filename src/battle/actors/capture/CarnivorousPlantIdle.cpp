/*
 * Runs the plant's wait between strikes on two values: _timer at -1 means it has not struck yet,
 * and _cooldown means it is resting after a strike. Each Execute waits for a target, hands over to
 * CarnivorousPlantAttack, or adds to the rest time once control is back here.
 */
#include "battle/actors/capture/CarnivorousPlantIdle.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CarnivorousPlantAttack.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/util/ExtensionSkeletonAnimation.h"

namespace Framework::Character {

void CarnivorousPlantIdle::Fields(engine::FieldVisitor& f) {
    f("_idleAnimation", _idleAnimation);
    f("_tiredAnimation", _tiredAnimation);
    f("_idleFrontLeafAnimation", _idleFrontLeafAnimation);
    f("_idleBackLeafAnimation", _idleBackLeafAnimation);
    f("_frontLeaf", _frontLeaf);
    f("_backLeaf", _backLeaf);
    f("_atkCooldown", _atkCooldown);
}

void CarnivorousPlantIdle::Reset() {
    State<Actor>::Reset();
    _timer = -1;
    _cooldown = false;
}

void CarnivorousPlantIdle::Execute() {
    State<Actor>::Execute();
    Actor* plant = machine();
    ExtensionSkeletonAnimation::ChangeAnimation(_frontLeaf.Get(), _idleFrontLeafAnimation, true);
    ExtensionSkeletonAnimation::ChangeAnimation(_backLeaf.Get(), _idleBackLeafAnimation, true);
    const bool hasTarget = plant->TargetFinder()->CurrentTargetEnemy() != nullptr;
    // -1 is only ever assigned and nothing is added to it, so the exact float comparison holds.
    if (_timer == -1) {
        if (plant->AnimationEngine()->EnsureSetAnimation(_idleAnimation, true) && hasTarget) {
            // Set before the state change, so the next Execute in this state goes straight to
            // resting.
            _cooldown = true;
            _timer = 0;
            plant->ChangeState<CarnivorousPlantAttack>();
        }
        return;
    }
    if (!_cooldown) {
        if (hasTarget) {
            _cooldown = true;
            plant->ChangeState<CarnivorousPlantAttack>();
        }
        return;
    }
    plant->AnimationEngine()->ChangeAnimation(_tiredAnimation, true);
    _timer += engine::Time::deltaTime();
    // With _atkCooldown at 6 and frames of 0.5 s, the twelfth resting frame ends the rest; a
    // strike can follow from the next Execute on.
    if (_timer >= _atkCooldown) {
        _cooldown = false;
        _timer = 0;
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::CarnivorousPlantIdle);
