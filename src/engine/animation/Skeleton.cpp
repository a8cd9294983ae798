/*
 * Builds the bones once from the shared data, then finds them, resets them and swaps the skin,
 * which is kept as the skeleton's own copy.
 */
#include "engine/animation/Skeleton.h"

#include "engine/Log.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    // Children hold pointers into this vector, so the room is taken up front; growing it during
    // the loop would leave them dangling. A parent must also come before its children, as its
    // element is addressed here.
    bones_.reserve(data.boneCount());
    for (size_t i = 0; i < data.boneCount(); ++i) {
        const BoneData& b = data.bone(i);
        Bone* parent = b.parentIndex >= 0 ? &bones_[static_cast<size_t>(b.parentIndex)] : nullptr;
        bones_.emplace_back(b, *this, parent);
    }
    if (!data.defaultSkin().empty()) {
        if (const SkinData* s = data.FindSkin(data.defaultSkin())) skin_ = *s;
    }
}

Bone* Skeleton::FindBone(const std::string& name) const {
    int i = data_->FindBoneIndex(name);
    return i >= 0 && static_cast<size_t>(i) < bones_.size() ? &bones_[static_cast<size_t>(i)] : nullptr;
}

bool Skeleton::SetSkin(const std::string& name) {
    if (name.empty()) {
        skin_.reset();
        return true;
    }
    const SkinData* s = data_->FindSkin(name);
    if (!s) {
        Log::Warning("skeleton '{}': no skin '{}'", data_->path(), name);
        return false;
    }
    skin_ = *s;
    return true;
}

void Skeleton::SetSkin(const SkinData& skin) {
    skin_ = skin;
}

const std::string& Skeleton::skinName() const {
    // Static, so the reference handed out without a skin outlives the call.
    static const std::string none;
    return skin_ ? skin_->name : none;
}

void Skeleton::SetBonesToSetupPose() {
    if (!bonesOffSetup_) return;
    for (Bone& b : bones_) b.SetToSetupPose();
    bonesOffSetup_ = false;
}

}  // namespace engine
