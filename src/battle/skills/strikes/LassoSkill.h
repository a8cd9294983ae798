#pragma once
// Throws a lasso at the current target along an arc. A catch drags the target behind the caster, kept
// within a largest distance, while the caster runs to random points of its movement bound with rests in
// between; a miss reels the lasso back, and the skill ends once it is back at the hand.
#include <array>
#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "framework/attributes/ModifierData.h"

namespace engine {
class Bone;
struct Event;
struct EventData;
class GameObject;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace Framework::Skills {

class LassoRope;

class LassoSkill : public BaseSkill {
public:
    bool IsThrowing() const { return _isThrowing; }
    bool Success() const { return _success; }
    bool IsPullingStringBack() const { return _isPullingStringBack; }
    Character::Actor* Target() const { return _target.Get(); }
    float MaxDistance() const { return _maxDistance; }

    void EngineAwake() override;
    void EngineStart() override;
    void EngineDestroy() override;
    void Throw();
    void OnThrow(engine::TrackEntry& entry, const engine::Event& e);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    engine::Vector3 HandPosition() const;
    engine::Vector3 RandomPointOfBound() const;
    void Drag(Character::Actor* caster, Character::Actor* target);

    std::string _handBoneName;
    engine::Ref<engine::GameObject> _rootTrans;
    engine::Ref<engine::GameObject> _firePoint;
    engine::Ref<LassoRope> _lineRenderer;
    engine::Ref<engine::GameObject> _bulletLasso;
    engine::Ref<engine::SkeletonAnimation> _lassoAnim;
    engine::Ref<engine::GameObject> _successLasso;
    float _lassoDuration = 0;
    float _throwingDuration = 0;
    engine::Ease _tweeningType = engine::Ease::Linear;
    float _pullingBackSpeed = 0;
    float _maxDistance = 0;
    float _allowTargetOffset = 0;
    std::string _eventThrowName = "attack";
    std::string _pullBackAnimationName;
    float _restDuration = 0;
    Attributes::ModifierData _modData;
    engine::Ref<Character::Actor> _target;
    engine::Vector3 _destination{};
    const engine::EventData* _throwEventData = nullptr;
    bool _isThrowing = false;
    bool _success = false;
    bool _isPullingStringBack = false;
    bool _reachDest = false;
    std::array<engine::Vector3, 5> _pts{};
    int _tweenId = 0;
    engine::Bone* _handBone = nullptr;  // part of the caster's skeleton, which lives as long as the caster
    engine::Vector3 _currentMoveDest{};
    bool _isMoving = false;
    float _timer = 0;
    float _restTimer = 0;
    int _lassoSortingLayer = 0;
    CasterEvents _events;
};

}  // namespace Framework::Skills
