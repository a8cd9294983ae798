#pragma once
// The animation part of a unit over its skeleton animation: animations play by name on track 0 through
// the current animation set (a renaming table such as a rage form), a name containing "run" plays at
// the unit's "scale_speed", and tint, alpha and the white flash go to the skeleton's renderer.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/IAnimationEngine.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/attributes/AttributeReader.h"

namespace Framework::Character {

class AnimationEngine : public engine::Behaviour, public IAnimationEngine {
public:
    // One renaming: the name callers ask for and the name played instead.
    struct SwappableAnimation {
        std::string Original;
        std::string NewAnimation;
        void Fields(engine::FieldVisitor& f);
    };
    // A set of renamings under a keyword ("default", "rage"). Of two renamings of one name the later
    // one holds.
    struct AnimationSet {
        std::string _keyword;
        std::vector<SwappableAnimation> _swapAnimations;
        // Built at run time: the renamings in force, sorted by the name asked for (one block a set
        // rather than a node a name).
        std::vector<uint32_t> _byOriginal;
        const std::string& Keyword() const { return _keyword; }
        // The name played for `original`, none when the set does not rename it.
        const std::string* Find(const std::string& original) const;
        void Index();
        void Fields(engine::FieldVisitor& f);
    };

    static constexpr const char* ShaderFlashAmount = "_FlashAmount";
    static constexpr const char* ShaderTintColor = "_Color";
    static constexpr const char* ShaderActiveTintBlack = "_TintBlack";

    void SetLock(bool value) override { _lock = value; }
    bool Lock() const override { return _lock; }
    bool IsCurrentAnimationComplete() const override;
    void SetSkeletonAlpha(float alpha) override;
    float SkeletonAlpha() const override;
    void SetTimeScale(float scale) override;
    float TimeScale() const override;
    void SetClearStateOnDisable(bool value) override;
    bool ClearStateOnDisable() const override;
    void SetLockColor(bool value) override { _lockColor = value; }
    bool LockColor() const override { return _lockColor; }
    void Initialize(Attributes::AttributeGroup* attributeGroup) override;
    void SubcribeEvent(const void* receiver, EventHandler handler) override;
    void UnsubcribeEvent(const void* receiver) override;
    // Changes the alpha of the skeleton data's shared colour, so every unit showing that data.
    void SetTintColorAlpha(float a) override;
    void SetTintColor(engine::Color color) override;
    void SetWhiteFadingAmount(float value) override;
    void InterruptAnimation() override;
    void ChangeAnimationSet(const std::string& key) override;
    void ChangeToDefaultAnimationSet() override;
    void ChangeSkin(const std::string& skinName) override;
    void SetActiveRenderer(bool active) override;
    void ResetPose() override;
    void SetFlipX(bool flip) override;
    void SetFlipY(bool flip) override;
    float GetAnimationDuration(const std::string& name) const override;
    const engine::AnimationData* FindAnimation(const std::string& name) const override;
    const engine::EventData* FindEvent(const std::string& name) const override;
    engine::Bone* FindBone(const std::string& name) const override;
    void UpdateLocal(const void* receiver, BonesUpdateHandler handler) override;
    std::vector<std::string> GetAnimationNamesContainString(const std::string& sub) const override;
    bool HasAnimation(const std::string& animName) const override;
    bool IsPlaying(const std::string& name) const override;
    void ChangeAnimation(const std::string& name, bool loop) override;
    void ForceChangeAnimation(const std::string& name, bool loop) override;
    bool EnsureSetAnimation(const std::string& name, bool loop) override;
    bool ForceEnsureSetAnimation(const std::string& name, bool loop) override;

    void InitializeDefaultSet();
    // The current set's name for `name`, or `name` itself when the set does not rename it.
    std::string GetSwapAnimation(const std::string& name) const;
    bool HasSwapAnimation(const std::string& name) const;
    void SetActiveTintBlack(bool active);

    engine::SkeletonAnimation* Skeleton() const { return _skeletonAnimation.Get(); }
    const AnimationSet* CurrentAnimationSet() const;

    void Fields(engine::FieldVisitor& f) override;

private:
    // What a requested name comes to in the current set: whether the unit has it, the name played and
    // whether that is a run. The last few names asked for are kept (a running unit asks for its run
    // every frame); they are forgotten when the sets are rebuilt, and kept per set.
    struct ResolvedName {
        std::string name;
        int set = -1;
        bool known = false;
        bool run = false;
        std::string swapped;
    };
    const ResolvedName& Resolve(const std::string& name);
    void ForgetResolvedNames();
    // Plays at "scale_speed" when the swapped name is a run.
    void ApplyRunSpeed(bool run);

    bool _lockColor = false;
    std::vector<AnimationSet> _animationSets;
    int _currentAnimationSet = 0;
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    // The names the default set plays (indices of its renamings, sorted by the name played): what a
    // caller may ask for at all.
    std::vector<uint32_t> _animationLookup;
    bool IsKnown(const std::string& name) const;
    bool _lock = false;
    static constexpr size_t kResolvedNames = 4;
    ResolvedName _resolved[kResolvedNames];
    size_t _nextResolved = 0;
    Attributes::AttributeReader _runSpeed{AttributeKey::TIMESCALE_SPEED};
};

}  // namespace Framework::Character
