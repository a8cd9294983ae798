#pragma once
// The affine map a collider's shape goes through: from the collider's own 2D coordinates (offset, size,
// points) to the frame of the body that carries it. It holds the object's scale, the rotation of its
// whole hierarchy projected onto the xy plane, and the body's pose taken back out.
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::detail {

struct ShapeFrame {
    Vector2 origin{};
    Vector2 col0{1, 0};  // image of the local x axis
    Vector2 col1{0, 1};  // image of the local y axis

    Vector2 Map(Vector2 p) const { return origin + col0 * p.x + col1 * p.y; }
    float Determinant() const { return col0.x * col1.y - col0.y * col1.x; }
    // Circles grow with the larger of the two axis scales, as the platform does.
    float RadiusScale() const { return std::max(col0.Magnitude(), col1.Magnitude()); }
};

}  // namespace engine::detail
