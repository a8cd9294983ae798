#pragma once
// Track-0 shortcuts on a skeleton animation.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

namespace Framework {

class ExtensionSkeletonAnimation {
public:
    // Whether track 0 plays that animation now.
    static bool IsPlaying(const engine::SkeletonAnimation* anim, const std::string& animationName);
    // Sets the animation on track 0 (replacing what plays) unless it plays already; false when nothing
    // was started (no skeleton, or the animation already plays).
    static bool ChangeAnimation(engine::SkeletonAnimation* anim, const std::string& name, bool loop);
    // True when the animation already plays; otherwise starts it and answers false ("start it once,
    // then report that it runs").
    static bool EnsureSetAnimation(engine::SkeletonAnimation* anim, const std::string& name, bool loop);
    // True when track 0 plays nothing or its entry completed its first pass.
    static bool IsCurrentAnimationComplete(const engine::SkeletonAnimation* anim);
    // The name of what plays on track 0 (empty when nothing does).
    static std::string GetCurrentAnimationName(const engine::SkeletonAnimation* anim);
    // Every animation of the skeleton data whose name contains the text (case-sensitive), in data order.
    static std::vector<std::string> GetAnimationNamesContainString(const engine::SkeletonAnimation* anim,
                                                                   const std::string& subStr);
    static std::optional<std::string> GetAnimationNameContainString(const engine::SkeletonAnimation* anim,
                                                                    const std::string& subStr);
};

}  // namespace Framework
