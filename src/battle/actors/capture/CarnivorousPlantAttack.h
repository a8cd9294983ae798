#pragma once
// The carnivorous plant strikes its current target, taken once on entering: it faces the target, opens
// its mouth, swallows it (switched off and hidden) while a bone of the plant follows the target's
// position during the bite, then hands it to the hold state. If the attack is left any other way (the
// plant falls, is captured or given back), a swallowed target is let out where it was swallowed.
#include <string>

#include "battle/actors/Actor.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/statemachine/State.h"

namespace engine {
class Bone;
class SkeletonAnimation;
}  // namespace engine

namespace Framework::Character {

class CarnivorousPlantAttack : public BrackwynGames::StateMachine::State<Actor> {
public:
    Actor* CapturedActor() const { return _capturedActor.Get(); }
    void SetCapturedActor(Actor* actor) { _capturedActor = actor; }
    bool OpenMouth() const { return _openMouth; }
    engine::Bone* TargetBone() const { return _targetBone; }

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    // The plant's local bone-update hook: steers the target bone onto the swallowed target.
    void UpdateTargetPosition();
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _targetBoneName;
    std::string _openMouthAnimation;
    std::string _attackAnimation;
    std::string _atkFrontAnimation;
    std::string _atkBackAnimation;
    engine::Ref<engine::SkeletonAnimation> _frontLeaf;
    engine::Ref<engine::SkeletonAnimation> _backLeaf;
    engine::Vector3 _offsetBonePosition{};
    bool _openMouth = false;
    engine::Bone* _targetBone = nullptr;  // owned by the plant's skeleton, which lives as long as the plant
    engine::Vector3 _flipVec{-1, 1, 1};
    engine::Ref<Actor> _capturedActor;
    bool _handedOver = false;
};

}  // namespace Framework::Character
