#pragma once
// The offsets of one shake: a row of waypoints around the rest point, `vibrato` of them a second, each
// thrown about half a turn from the one before, give or take up to `randomness` degrees, with the
// amplitude fading to nothing when fadeOut. The offset is zero at the start and at the end, so a
// shaken thing comes back to rest exactly. Shared by the shake tweens and the camera shake.
#include <vector>

#include "engine/Math.h"

namespace engine {

class RandomSource;

struct ShakeShape {
    float duration = 0.5f;
    Vector3 strength{1, 1, 0};  // amplitude on each axis
    int vibrato = 10;           // waypoints a second
    float randomness = 90;      // degrees, 0..180
    bool fadeOut = true;
    float initialAngle = -1;  // degrees of the first throw; negative: a random angle
    float smoothness = 0;     // 0: straight legs between waypoints; 1: each leg eased in and out
};

class ShakePath {
public:
    ShakePath() = default;
    // Draws the waypoints from random (every draw goes through the engine's seeded source).
    void Build(const ShakeShape& shape, RandomSource& random);
    // Offset at share u (0..1) of the shake.
    Vector3 Sample(float u) const;
    size_t waypoints() const { return points_.size(); }

private:
    std::vector<Vector3> points_;
    float smoothness_ = 0;
};

}  // namespace engine
