#pragma once
// A live skeleton made from skeleton data: its bones, its skin, its colour and its flips. The data is
// shared and read only; everything here belongs to one skeleton animation.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/animation/Bone.h"
#include "engine/animation/SkinData.h"

namespace engine {

class SkeletonData;

class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }

    // Bones in the data's order (parents before children); none for an unknown name.
    Bone* FindBone(const std::string& name) const;
    const std::vector<Bone>& bones() const { return bones_; }

    // Wears the data's skin of that name; an unknown name is refused with a log line and the skin
    // stays. An empty name takes the skin off.
    bool SetSkin(const std::string& name);
    // Wears a skin made at run time (copied, so the caller's record may go).
    void SetSkin(const SkinData& skin);
    const SkinData* skin() const { return skin_ ? &*skin_ : nullptr; }
    const std::string& skinName() const;

    // The skeleton's colour multiplies the drawn colour; its alpha is the skeleton's alpha.
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    // Puts every bone back to its set-up offset (the colour, skin and flips stay).
    void SetBonesToSetupPose();
    void SetToSetupPose() { SetBonesToSetupPose(); }

private:
    friend class Bone;
    void BoneMoved() { bonesOffSetup_ = true; }

    const SkeletonData* data_;
    // Made once with the skeleton and never resized, so the bones' parent links hold. Mutable as a
    // bone steered through FindBone belongs to the pose, not to what the skeleton is.
    mutable std::vector<Bone> bones_;
    std::optional<SkinData> skin_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    // Whether a bone may stand off its set-up offset: only Bone::SetLocalPosition moves one, so a pose
    // that nothing steered needs no putting back, as most units' every frame.
    bool bonesOffSetup_ = false;
};

}  // namespace engine
