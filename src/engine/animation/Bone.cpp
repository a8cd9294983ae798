/*
 * Converts between a bone's local offset and skeleton space by summing offsets up the parent chain
 * on each call, so no stored position can go stale, and mirroring the result by the skeleton's
 * flips.
 */
#include "engine/animation/Bone.h"

#include "engine/animation/Skeleton.h"

namespace engine {

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent), local_(data.position) {}

void Bone::SetLocalPosition(Vector2 p) {
    local_ = p;
    skeleton_->BoneMoved();
}

Vector2 Bone::ParentOffset() const {
    Vector2 sum{};
    for (const Bone* b = parent_; b; b = b->parent_) sum += b->local_;
    return sum;
}

Vector2 Bone::skeletonPosition() const {
    Vector2 p = ParentOffset() + local_;
    return {skeleton_->flipX() ? -p.x : p.x, skeleton_->flipY() ? -p.y : p.y};
}

// Flips are undone first because the parents' sum is unflipped: with flipX, a point at x -5 and
// parents summing to 2 give 3.
Vector2 Bone::SkeletonToLocal(Vector2 skeletonPoint) const {
    Vector2 unflipped{skeleton_->flipX() ? -skeletonPoint.x : skeletonPoint.x,
                      skeleton_->flipY() ? -skeletonPoint.y : skeletonPoint.y};
    return unflipped - ParentOffset();
}

}  // namespace engine
