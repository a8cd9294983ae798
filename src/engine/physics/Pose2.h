#pragma once
// A rigid 2D pose of the physics internals: rotation (cosine, sine), then translation.
#include <cmath>

#include "engine/Math.h"

namespace engine::detail {

struct Pose2 {
    Vector2 p{};
    float c = 1, s = 0;
    static Pose2 FromAngle(Vector2 p, float radians) {
        return Pose2{p, std::cos(radians), std::sin(radians)};
    }
    float angle() const { return std::atan2(s, c); }
    Vector2 Apply(Vector2 local) const {
        return {c * local.x - s * local.y + p.x, s * local.x + c * local.y + p.y};
    }
    Vector2 Rotate(Vector2 d) const { return {c * d.x - s * d.y, s * d.x + c * d.y}; }
    Vector2 InverseApply(Vector2 world) const {
        Vector2 d = world - p;
        return {c * d.x + s * d.y, -s * d.x + c * d.y};
    }
};

}  // namespace engine::detail
