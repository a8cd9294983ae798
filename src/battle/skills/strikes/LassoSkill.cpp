/*
 * Runs the lasso as a small state machine held in flags: _isThrowing first, then either _success
 * or _isPullingStringBack. OnCasting picks the target and starts the animation, whose event leads
 * through OnThrow to Throw, which sends the lasso along a tween. OnExecuting keeps the rope ends
 * in place, judges the throw once the tween has set _reachDest, then reels in a miss or hands a
 * catch to Drag. OnExit stops the tween, hides the lasso objects and takes back the attribute
 * modifier, so it has to cope with an end at any stage.
 */
#include "battle/skills/strikes/LassoSkill.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/skills/strikes/LassoRope.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Bone.h"
#include "engine/animation/Event.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/util/Bound2D.h"

namespace Framework::Skills {

using Character::Actor;

void LassoSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_handBoneName", _handBoneName);
    f("_rootTrans", _rootTrans);
    f("_firePoint", _firePoint);
    f("_lineRenderer", _lineRenderer);
    f("_bulletLasso", _bulletLasso);
    f("_lassoAnim", _lassoAnim);
    f("_successLasso", _successLasso);
    f("_lassoDuration", _lassoDuration);
    f("_throwingDuration", _throwingDuration);
    f("_tweeningType", _tweeningType);
    f("_pullingBackSpeed", _pullingBackSpeed);
    f("_maxDistance", _maxDistance);
    f("_allowTargetOffset", _allowTargetOffset);
    f("_eventThrowName", _eventThrowName);
    f("_pullBackAnimationName", _pullBackAnimationName);
    f("_restDuration", _restDuration);
    f("_modData", _modData);
}

void LassoSkill::EngineAwake() {
    BaseSkill::EngineAwake();
    // The order is remembered because a miss lowers it by 2 while reeling in, for example from 5
    // to 3. OnCasting puts it back for the next throw.
    if (LassoRope* rope = _lineRenderer.Get()) _lassoSortingLayer = rope->SortingOrder();
}

void LassoSkill::EngineStart() {
    BaseSkill::EngineStart();
    Actor* caster = Caster();
    // An empty bone name leaves _handBone null, and HandPosition then falls back to the fire
    // point.
    if (caster && !_handBoneName.empty()) _handBone = caster->AnimationEngine()->FindBone(_handBoneName);
    _throwEventData = CasterEvents::Find(caster, _eventThrowName);
    if (_throwEventData)
        _events.Subscribe(this, caster,
                          [this](engine::TrackEntry& entry, const engine::Event& e) { OnThrow(entry, e); });
}

void LassoSkill::EngineDestroy() {
    _events.Unsubscribe(this);
    BaseSkill::EngineDestroy();
}

// The bone position is in skeleton space, so the root transform is needed to bring it into the
// world. Without a bone or root the fire point is used, and without that the skill's own position.
engine::Vector3 LassoSkill::HandPosition() const {
    engine::Transform* root = _rootTrans ? _rootTrans->transform() : nullptr;
    if (_handBone && root) {
        engine::Vector2 p = _handBone->skeletonPosition();
        return root->TransformPoint({p.x, p.y, 0});
    }
    if (_firePoint) return _firePoint->transform()->position();
    return transform()->position();
}

// Dereferences the caster unchecked, so call it only where the caster is known to exist, as
// OnExecuting and Drag do.
engine::Vector3 LassoSkill::RandomPointOfBound() const {
    const BrackwynGames::Util::Bound2D& b = Caster()->MovementEngine()->MovementBound();
    return {engine::Random::Range(b.XLow, b.XHigh), engine::Random::Range(b.YLow, b.YHigh), 0};
}

void LassoSkill::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    _target = caster->TargetFinder()->CurrentTargetEnemy();
    if (LassoRope* rope = _lineRenderer.Get()) rope->SetSortingOrder(_lassoSortingLayer);
    Actor* target = _target.Get();
    // Ending here leaves the caster without a new state or animation when there is nobody to
    // catch.
    if (!target) {
        SetIsExecuting(false);
        return;
    }
    caster->ChangeState<Character::ActorCastSkillState>();
    caster->MovementEngine()->SyncGraphicDirection(target->CachedTransform()->position() -
                                                   caster->CachedTransform()->position());
    caster->AnimationEngine()->ChangeAnimation(CastingAnimation(), false);
}

void LassoSkill::OnThrow(engine::TrackEntry&, const engine::Event& e) {
    Actor* caster = Caster();
    // IsExecuting rejects an event that arrives when the skill is no longer running. The other
    // checks reject events of other animations.
    if (!IsExecuting() || !_throwEventData || e.data != _throwEventData || !caster ||
        !caster->AnimationEngine()->IsPlaying(CastingAnimation()))
        return;
    Throw();
}

void LassoSkill::Throw() {
    Actor* target = _target.Get();
    engine::GameObject* lasso = _bulletLasso.Get();
    if (!target || !lasso) return;
    Actor* caster = Caster();
    // The aim is fixed at the moment of the throw. A target that walks on during the flight can
    // escape, since the landing is compared with its position at that time.
    _destination = target->CenterPosition();
    engine::Vector3 fire = _firePoint ? _firePoint->transform()->position() : transform()->position();
    lasso->transform()->SetPosition(fire);
    bool right = _destination.x >= fire.x;
    lasso->transform()->SetRotation(right ? engine::Quaternion::Euler(0, 180, 0)
                                          : engine::Quaternion::Identity());
    lasso->SetActive(true);
    if (LassoRope* rope = _lineRenderer.Get()) rope->SetEnabled(true);
    if (engine::SkeletonAnimation* anim = _lassoAnim.Get()) anim->SetAnimation(0, "start", false);
    _isThrowing = true;
    _reachDest = false;
    float casterY = caster->CachedTransform()->position().y;
    // A Catmull-Rom segment is shaped by a neighbour on each side, so both end points are doubled
    // to give the outer segments one.
    _pts[0] = _pts[1] = fire;
    _pts[3] = _pts[4] = _destination;
    // The middle point lies halfway in x and as far above the fire point as that is above the
    // caster. With fire at (1, 2), caster y 0.5 and destination x 7, it is (4, 3.5).
    _pts[2] = {(fire.x + _destination.x) / 2, fire.y + (fire.y - casterY), fire.z};
    engine::Tween tween =
        engine::Tweens::Current()
            .FollowPath(lasso->transform(), std::vector<engine::Vector3>(_pts.begin(), _pts.end()),
                        _throwingDuration, engine::PathKind::CatmullRom)
            .Easing(_tweeningType)
            .WhenDone([this] { _reachDest = true; });
    // The callback captures this, so the id is kept for OnExit to kill a tween still in flight.
    _tweenId = tween.id();
}

void LassoSkill::OnExecuting() {
    BaseSkill::OnExecuting();
    Actor* caster = Caster();
    Actor* target = _target.Get();
    LassoRope* rope = _lineRenderer.Get();
    engine::GameObject* lasso = _bulletLasso.Get();
    // Checked on each call, so losing the target ends the skill in flight, while reeling in or
    // during the drag.
    if (!caster || !target || !lasso) {
        if (rope) rope->SetEnabled(false);
        SetIsExecuting(false);
        return;
    }
    engine::Vector3 hand = HandPosition();
    if (rope) {
        rope->SetPosition(0, hand);
        rope->SetPosition(1, lasso->transform()->position());
    }
    if (_isPullingStringBack) {
        engine::Vector3 at = lasso->transform()->position();
        engine::Vector3 to = hand - at;
        float step = _pullingBackSpeed * engine::Time::deltaTime();
        // When the rest of the way fits into this step, the lasso snaps to the hand instead of
        // overshooting. With speed 10 and a frame of 0.02 s the step is 0.2: a gap of 0.15 ends
        // the skill, a gap of 0.5 shrinks to 0.3. A zero gap also ends here, so Normalized is not
        // given a zero vector.
        if (to.SqrMagnitude() <= step * step) {
            lasso->transform()->SetPosition(hand);
            _isPullingStringBack = false;
            SetIsExecuting(false);
            return;
        }
        lasso->transform()->SetPosition(at + to.Normalized() * step);
    }
    // Both branches clear _isThrowing, so a throw is judged once.
    if (_isThrowing && _reachDest) {
        // The throw aimed at CenterPosition, but the gap is taken to the transform position, so
        // _allowTargetOffset must also cover the distance between those two points.
        engine::Vector3 gap = target->CachedTransform()->position() - lasso->transform()->position();
        gap.z = 0;
        if (gap.SqrMagnitude() <= _allowTargetOffset * _allowTargetOffset) {
            _isMoving = true;
            _isThrowing = false;
            _success = true;
            _currentMoveDest = RandomPointOfBound();
            lasso->SetActive(false);
            if (engine::GameObject* tied = _successLasso.Get()) {
                tied->SetActive(true);
                float w = target->Width();
                tied->transform()->SetLocalScale({w, w, w});
            }
            caster->AnimationEngine()->ChangeAnimation("run", true);
            // The modifier lasts for the drag; OnExit removes it by the same attribute name and
            // modifier.
            if (auto* attributes = caster->Attribute())
                attributes->AddModifier(_modData.AttributeName(), _modData.Modifier(), this);
        } else {
            // The reeling block above has already been passed, so the lasso starts back on the
            // next call.
            caster->AnimationEngine()->ChangeAnimation(_pullBackAnimationName, true);
            _isThrowing = false;
            _isPullingStringBack = true;
            if (rope) rope->SetSortingOrder(_lassoSortingLayer - 2);
            if (engine::SkeletonAnimation* anim = _lassoAnim.Get()) anim->SetAnimation(0, "thuday", true);
        }
    }
    // A catch made just above is dragged in the same call.
    if (_success) Drag(caster, target);
}

void LassoSkill::Drag(Actor* caster, Actor* target) {
    _timer += engine::Time::deltaTime();
    if (_timer >= _lassoDuration) {
        _timer = 0;
        SetIsExecuting(false);
        return;
    }
    // The caster runs or rests first; the target is then placed within reach of where it stands.
    Character::IMovementEngine* movement = caster->MovementEngine();
    if (_isMoving) {
        movement->MoveTo(_currentMoveDest, movement->Speed());
        // The limit is a squared distance, so the caster counts as arrived within 0.001 units, z
        // included.
        if ((caster->CachedTransform()->position() - _currentMoveDest).SqrMagnitude() <= 1e-6f) {
            _isMoving = false;
            caster->AnimationEngine()->ChangeAnimation("idle", true);
        }
    } else {
        movement->SetIsMoving(false);
        _restTimer += engine::Time::deltaTime();
        // Rest time builds up only while standing, and its end picks a new point to run to.
        if (_restTimer >= _restDuration) {
            _isMoving = true;
            _restTimer = 0;
            caster->AnimationEngine()->ChangeAnimation("run", true);
            _currentMoveDest = RandomPointOfBound();
        }
    }
    engine::Vector3 me = caster->CachedTransform()->position();
    engine::Vector3 offset = target->CachedTransform()->position() - me;
    // The rope only pulls. A target inside the limit keeps its place; with a limit of 3, an offset
    // of (3, 4) has length 5 and shrinks to (1.8, 2.4).
    if (offset.SqrMagnitude() > _maxDistance * _maxDistance) offset = offset.Normalized() * _maxDistance;
    // Kept on the field: a target dragged past the edge would leave every unit's sight.
    target->MovementEngine()->Teleport(target->MovementEngine()->Bound(me + offset));
    engine::Vector3 centre = target->CenterPosition();
    // The flying lasso is inactive during the drag but must still follow the target, because
    // OnExecuting reads the far end of the rope from it.
    if (_bulletLasso) _bulletLasso->transform()->SetPosition(centre);
    if (_successLasso) _successLasso->transform()->SetPosition(centre);
}

void LassoSkill::OnExit() {
    BaseSkill::OnExit();
    _timer = 0;
    _restTimer = 0;
    // Killed before _reachDest is cleared, so a late callback cannot set it again for the next
    // throw.
    if (_tweenId) engine::Tweens::Current().Kill(_tweenId);
    _tweenId = 0;
    if (engine::GameObject* lasso = _bulletLasso.Get()) lasso->SetActive(false);
    if (engine::GameObject* tied = _successLasso.Get()) tied->SetActive(false);
    if (LassoRope* rope = _lineRenderer.Get()) rope->SetEnabled(false);
    _isThrowing = _success = _isPullingStringBack = _reachDest = false;
    Actor* caster = Caster();
    if (!caster) return;
    if (auto* attributes = caster->Attribute())
        attributes->RemoveModifier(_modData.AttributeName(), _modData.Modifier());
    caster->BackToDefaultState();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::LassoSkill);
