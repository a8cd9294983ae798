/*
 * Queries and changes what a skeleton animation plays on track 0, identifying animations by name.
 * Both setters go through IsPlaying, so repeating a request leaves the running entry alone instead
 * of restarting it. The name searches read the skeleton data and leave the track untouched.
 */
#include "framework/util/ExtensionSkeletonAnimation.h"

#include "engine/animation/SkeletonAnimation.h"

namespace Framework {

bool ExtensionSkeletonAnimation::IsPlaying(const engine::SkeletonAnimation* anim,
                                           const std::string& animationName) {
    if (!anim || !anim->valid()) return false;
    const engine::TrackEntry* e = anim->GetCurrent(0);
    return e && e->animationName() == animationName;
}

bool ExtensionSkeletonAnimation::ChangeAnimation(engine::SkeletonAnimation* anim, const std::string& name,
                                                 bool loop) {
    // The loop flag takes no part in the comparison: asking for the current animation with another
    // loop value changes nothing and returns false.
    if (!anim || !anim->valid() || IsPlaying(anim, name)) return false;
    return anim->SetAnimation(0, name, loop) != nullptr;
}

bool ExtensionSkeletonAnimation::EnsureSetAnimation(engine::SkeletonAnimation* anim, const std::string& name,
                                                    bool loop) {
    if (IsPlaying(anim, name)) return true;
    // The result is dropped, so false covers both an animation just started and one that could not
    // be started.
    ChangeAnimation(anim, name, loop);
    return false;
}

bool ExtensionSkeletonAnimation::IsCurrentAnimationComplete(const engine::SkeletonAnimation* anim) {
    // A missing skeleton counts as complete, so a caller waiting for the end is not held up by it.
    if (!anim) return true;
    const engine::TrackEntry* e = anim->GetCurrent(0);
    return !e || e->IsComplete();
}

std::string ExtensionSkeletonAnimation::GetCurrentAnimationName(const engine::SkeletonAnimation* anim) {
    return anim ? anim->CurrentAnimationName(0) : std::string();
}

std::vector<std::string> ExtensionSkeletonAnimation::GetAnimationNamesContainString(
    const engine::SkeletonAnimation* anim, const std::string& subStr) {
    std::vector<std::string> out;
    if (!anim || !anim->skeletonData()) return out;
    for (const std::string& n : anim->skeletonData()->AnimationNames())
        if (n.find(subStr) != std::string::npos) out.push_back(n);
    return out;
}

std::optional<std::string> ExtensionSkeletonAnimation::GetAnimationNameContainString(
    const engine::SkeletonAnimation* anim, const std::string& subStr) {
    auto names = GetAnimationNamesContainString(anim, subStr);
    // Calling front() on an empty vector is undefined, so the case without a match has to leave
    // first.
    if (names.empty()) return std::nullopt;
    return names.front();
}

}  // namespace Framework
