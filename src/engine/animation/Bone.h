#pragma once
// A bone of a live skeleton: a named point with a local offset from its parent bone. Its position in
// skeleton space (the skeleton's own frame, flips applied) follows its chain of offsets and the
// skeleton's flips at once; SkeletonAnimation turns that into world space through its transform.
#include <string>

#include "engine/Math.h"
#include "engine/animation/BoneData.h"

namespace engine {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }
    Skeleton& skeleton() const { return *skeleton_; }

    // Offset from the parent bone (or the root), before flips.
    Vector2 localPosition() const { return local_; }
    void SetLocalPosition(Vector2 p);
    void SetToSetupPose() { local_ = data_->position; }

    // Position in skeleton space, flips applied.
    Vector2 skeletonPosition() const;
    // The local offset that puts this bone at a point of skeleton space (flips undone), so a pose
    // hook can steer a bone to a target.
    Vector2 SkeletonToLocal(Vector2 skeletonPoint) const;

private:
    Vector2 ParentOffset() const;  // the parents' offsets summed, before flips

    const BoneData* data_;
    Skeleton* skeleton_;
    Bone* parent_;
    Vector2 local_{};
};

}  // namespace engine
