/*
 * Answers animation calls with no skeleton or renderer behind them. Setters drop their argument,
 * except the two lock flags, which keep their last value in the shared instance. Lookups return
 * null, false, zero or an empty list, while completion, alpha and time scale report a finished,
 * fully visible animation at normal speed.
 */
#pragma once
// The shared do-nothing animation part of units without one. Lock and LockColor are stored, so what one
// unit sets is seen through every unit without an animation part.
#include "battle/actors/IAnimationEngine.h"

namespace Framework::Character {

class DefaultAnimationEngine final : public IAnimationEngine {
public:
    static DefaultAnimationEngine& NullAnimationEngine();

    void SetLock(bool value) override { _lock = value; }
    bool Lock() const override { return _lock; }
    // Code that waits for an animation to end gets its go-ahead at the first check; nothing plays
    // here, so false would make it wait forever.
    bool IsCurrentAnimationComplete() const override { return true; }
    void SetSkeletonAlpha(float) override {}
    float SkeletonAlpha() const override { return 1; }
    void SetTimeScale(float) override {}
    float TimeScale() const override { return 1; }
    void SetClearStateOnDisable(bool) override {}
    bool ClearStateOnDisable() const override { return false; }
    void SetLockColor(bool value) override { _lockColor = value; }
    bool LockColor() const override { return _lockColor; }
    void Initialize(Attributes::AttributeGroup*) override {}
    // The handler is dropped, so it is not called and unsubscribing has nothing to undo.
    void SubcribeEvent(const void*, EventHandler) override {}
    void UnsubcribeEvent(const void*) override {}
    void SetTintColorAlpha(float) override {}
    void SetTintColor(engine::Color) override {}
    void SetWhiteFadingAmount(float) override {}
    void InterruptAnimation() override {}
    void ChangeAnimationSet(const std::string&) override {}
    void ChangeToDefaultAnimationSet() override {}
    void ChangeSkin(const std::string&) override {}
    void SetActiveRenderer(bool) override {}
    void ResetPose() override {}
    void SetFlipX(bool) override {}
    void SetFlipY(bool) override {}
    float GetAnimationDuration(const std::string&) const override { return 0; }
    // Null for every name, as are events and bones, so a result must be tested before use.
    const engine::AnimationData* FindAnimation(const std::string&) const override { return nullptr; }
    const engine::EventData* FindEvent(const std::string&) const override { return nullptr; }
    engine::Bone* FindBone(const std::string&) const override { return nullptr; }
    void UpdateLocal(const void*, BonesUpdateHandler) override {}
    std::vector<std::string> GetAnimationNamesContainString(const std::string&) const override { return {}; }
    bool HasAnimation(const std::string&) const override { return false; }
    bool IsPlaying(const std::string&) const override { return false; }
    void ChangeAnimation(const std::string&, bool) override {}
    void ForceChangeAnimation(const std::string&, bool) override {}
    // False even for a name just passed to ChangeAnimation, because no current animation is
    // stored.
    bool EnsureSetAnimation(const std::string&, bool) override { return false; }
    bool ForceEnsureSetAnimation(const std::string&, bool) override { return false; }

private:
    bool _lock = false;
    bool _lockColor = false;
};

}  // namespace Framework::Character
