/*
 * Runs the bite in two animation phases, with _openMouth telling them apart: false while the mouth
 * opens, true from the swallow to the end of the attack animation. Execute moves between the
 * phases and passes the target to CarnivorousPlantHold, while the bone callback acts only in the
 * second phase. Exit reads _openMouth and _handedOver to decide who is responsible for the target,
 * so both must be right before a ChangeState.
 */
#include "battle/actors/capture/CarnivorousPlantAttack.h"

#include <typeinfo>

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CarnivorousPlantHold.h"
#include "battle/actors/capture/CarnivorousPlantIdle.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Bone.h"
#include "engine/animation/SkeletonAnimation.h"
#include "framework/util/ExtensionSkeletonAnimation.h"

namespace Framework::Character {

void CarnivorousPlantAttack::Fields(engine::FieldVisitor& f) {
    f("_targetBoneName", _targetBoneName);
    f("_openMouthAnimation", _openMouthAnimation);
    f("_attackAnimation", _attackAnimation);
    f("_atkFrontAnimation", _atkFrontAnimation);
    f("_atkBackAnimation", _atkBackAnimation);
    f("_frontLeaf", _frontLeaf);
    f("_backLeaf", _backLeaf);
    f("_offsetBonePosition", _offsetBonePosition);
    f("_flipVec", _flipVec);
}

void CarnivorousPlantAttack::Initialize() {
    State<Actor>::Initialize();
    IAnimationEngine* anim = machine()->AnimationEngine();
    _targetBone = anim->FindBone(_targetBoneName);
    engine::Ref<CarnivorousPlantAttack> self = this;
    // The callback checks its Ref before use, so a call that comes after this state is gone does
    // nothing.
    anim->UpdateLocal(this, [self](engine::SkeletonAnimation&) {
        if (self) self->UpdateTargetPosition();
    });
}

void CarnivorousPlantAttack::UpdateTargetPosition() {
    Actor* target = _capturedActor.Get();
    Actor* plant = machine();
    engine::Transform* graphic = plant ? plant->GraphicTransform() : nullptr;
    if (!_openMouth || !target || !_targetBone || !graphic) return;
    // The position goes from world space to the graphic's local space, then from skeleton space to
    // the bone's own, since SetLocalPosition expects the last of these.
    engine::Vector3 local =
        graphic->InverseTransformPoint(target->CachedTransform()->position() + _offsetBonePosition);
    _targetBone->SetLocalPosition(_targetBone->SkeletonToLocal({local.x, local.y}));
}

void CarnivorousPlantAttack::Enter() {
    State<Actor>::Enter();
    _openMouth = false;
    _handedOver = false;
    _capturedActor = machine()->TargetFinder()->CurrentTargetEnemy();
}

namespace {
// Lets a swallowed unit out where it stands: shown and, unless it fell meanwhile, switched on.
void LetOut(Actor* actor) {
    actor->SetActiveGraphic(true);
    if (!actor->Die()) actor->SetActive(true);
}
}  // namespace

void CarnivorousPlantAttack::Execute() {
    State<Actor>::Execute();
    Actor* plant = machine();
    Actor* target = _capturedActor.Get();
    // A target lost during the bite ends the attack. It is let out only if already swallowed, and
    // the reference is cleared before the state change so that Exit finds nothing to let out
    // again.
    if (!target || !target->gameObject()->activeInHierarchy()) {
        if (_openMouth && target) LetOut(target);
        _openMouth = false;
        _capturedActor.Reset(nullptr);
        plant->ChangeState<CarnivorousPlantIdle>();
        return;
    }
    if (engine::Transform* graphic = plant->GraphicTransform()) {
        // With the plant at x = 5, a target at x = 3 is on the left and gets _flipVec, which
        // mirrors x by default; a target at x = 5 or more gets the plain scale.
        const bool left = target->CachedTransform()->position().x < plant->CachedTransform()->position().x;
        graphic->SetLocalScale(left ? _flipVec : engine::Vector3{1, 1, 1});
    }
    IAnimationEngine* anim = plant->AnimationEngine();
    if (!_openMouth) {
        // Both conditions must hold before the swallow; until then each tick returns here and the
        // leaves don't move.
        if (anim->EnsureSetAnimation(_openMouthAnimation, false) && anim->IsCurrentAnimationComplete()) {
            _openMouth = true;
            target->SetActive(false);
            target->SetActiveGraphic(false);
        }
        return;
    }
    ExtensionSkeletonAnimation::ChangeAnimation(_frontLeaf.Get(), _atkFrontAnimation, false);
    ExtensionSkeletonAnimation::ChangeAnimation(_backLeaf.Get(), _atkBackAnimation, false);
    if (anim->EnsureSetAnimation(_attackAnimation, false) && anim->IsCurrentAnimationComplete()) {
        // The flags and the hold state's actor are set before the change of state: Exit relies on
        // the flags, and the hold state needs its captive from the start.
        _openMouth = false;
        _handedOver = true;
        if (auto* hold = plant->GetState<CarnivorousPlantHold>()) hold->SetHoldActor(target);
        plant->ChangeState<CarnivorousPlantHold>();
    }
}

// Three outcomes: a target handed over stays with the hold state if that comes next, a swallowed
// one is let out, and one not yet swallowed is left alone because it was never switched off.
void CarnivorousPlantAttack::Exit() {
    State<Actor>::Exit();
    Actor* target = _capturedActor.Get();
    const bool swallowed = _openMouth;
    const bool handedOver = _handedOver;
    _openMouth = false;
    _handedOver = false;
    _capturedActor.Reset(nullptr);
    if (!target) return;
    Actor* plant = machine();
    if (handedOver) {
        // The hand-over holds only when the hold state is what comes next; anything else (a fall, a
        // capture of the plant) takes the target back from the hold state and lets it out.
        auto* hold = plant ? plant->GetState<CarnivorousPlantHold>() : nullptr;
        auto* next = plant ? plant->nextState() : nullptr;
        // The typeid comparison needs the exact type, so a class derived from CarnivorousPlantHold
        // would not count as the hand-over.
        if (next && typeid(*next) == typeid(CarnivorousPlantHold)) return;
        if (hold && hold->HoldActor() == target) hold->SetHoldActor(nullptr);
        LetOut(target);
    } else if (swallowed) {
        LetOut(target);
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::CarnivorousPlantAttack);
