#pragma once
// The animation part of a unit: plays animations by name on track 0 through its animation sets, and
// sets tint, alpha and the white flash. States, statuses and skills change a unit's look only here.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
struct AnimationData;
class Bone;
struct Event;
struct EventData;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine
namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Character {

class IAnimationEngine {
public:
    // Animation events of the skeleton (track entry, event).
    using EventHandler = std::function<void(engine::TrackEntry&, const engine::Event&)>;
    // Called after the animation posed the bones, so a caller may steer them.
    using BonesUpdateHandler = std::function<void(engine::SkeletonAnimation&)>;
    virtual ~IAnimationEngine() = default;

    // While locked, ChangeAnimation and EnsureSetAnimation do nothing.
    virtual void SetLock(bool value) = 0;
    virtual bool Lock() const = 0;
    virtual bool IsCurrentAnimationComplete() const = 0;
    virtual void SetSkeletonAlpha(float alpha) = 0;
    virtual float SkeletonAlpha() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual float TimeScale() const = 0;
    virtual void SetClearStateOnDisable(bool value) = 0;
    virtual bool ClearStateOnDisable() const = 0;
    virtual void SetLockColor(bool value) = 0;
    virtual bool LockColor() const = 0;
    virtual void Initialize(Attributes::AttributeGroup* attributeGroup) = 0;
    // Handlers are keyed by their receiver, so one receiver is subscribed at most once.
    virtual void SubcribeEvent(const void* receiver, EventHandler handler) = 0;
    virtual void UnsubcribeEvent(const void* receiver) = 0;
    virtual void SetTintColorAlpha(float a) = 0;
    virtual void SetTintColor(engine::Color color) = 0;
    virtual void SetWhiteFadingAmount(float value) = 0;
    virtual void InterruptAnimation() = 0;
    virtual void ChangeAnimationSet(const std::string& key) = 0;
    virtual void ChangeToDefaultAnimationSet() = 0;
    virtual void ChangeSkin(const std::string& skinName) = 0;
    virtual void SetActiveRenderer(bool active) = 0;
    virtual void ResetPose() = 0;
    virtual void SetFlipX(bool flip) = 0;
    virtual void SetFlipY(bool flip) = 0;
    virtual float GetAnimationDuration(const std::string& name) const = 0;
    virtual const engine::AnimationData* FindAnimation(const std::string& name) const = 0;
    virtual const engine::EventData* FindEvent(const std::string& name) const = 0;
    virtual engine::Bone* FindBone(const std::string& name) const = 0;
    virtual void UpdateLocal(const void* receiver, BonesUpdateHandler handler) = 0;
    virtual std::vector<std::string> GetAnimationNamesContainString(const std::string& sub) const = 0;
    virtual bool HasAnimation(const std::string& animName) const = 0;
    virtual bool IsPlaying(const std::string& name) const = 0;
    virtual void ChangeAnimation(const std::string& name, bool loop) = 0;
    virtual void ForceChangeAnimation(const std::string& name, bool loop) = 0;
    // True when the animation already plays (or is unknown); otherwise starts it and answers false.
    virtual bool EnsureSetAnimation(const std::string& name, bool loop) = 0;
    virtual bool ForceEnsureSetAnimation(const std::string& name, bool loop) = 0;
};

}  // namespace Framework::Character
