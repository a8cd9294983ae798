#pragma once
// A tween moving a transform's world position along a TweenPath. Internal to the tweening facility.
#include <vector>

#include "engine/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine::detail {

class PathTween final : public TweenCore {
public:
    Transform* transform = nullptr;  // bound: never written once its object is gone
    std::vector<Vector3> points;
    PathKind kind = PathKind::Linear;

    bool CanUseSpeed() const override { return true; }
    void Capture() override {
        if (path_.empty()) path_.Build(points, kind);
    }
    float Distance() const override { return path_.Length(); }
    void Apply(float eased, int) override {
        if (transform && !path_.empty()) transform->SetPosition(path_.Sample(eased));
    }

private:
    TweenPath path_;
};

}  // namespace engine::detail
