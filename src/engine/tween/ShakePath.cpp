/*
 * Turns a shake's settings into a list of offsets that starts and ends at zero, then reads between
 * them. Build makes all the random draws, so Sample gives the same offset for the same u until the
 * next Build.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace engine {

void ShakePath::Build(const ShakeShape& shape, RandomSource& random) {
    points_.clear();
    smoothness_ = std::clamp(shape.smoothness, 0.0f, 1.0f);
    float duration = std::max(shape.duration, 0.0f);
    // Vibrato 10 over 0.5 s gives 5 legs and 6 points. The minimum of 2 leaves one thrown point
    // and keeps legs - 1 above zero for the fade.
    int legs = std::max(2, static_cast<int>(std::lround(std::max(shape.vibrato, 1) * duration)));
    float randomness = std::clamp(shape.randomness, 0.0f, 180.0f);
    float angle = shape.initialAngle >= 0 ? shape.initialAngle : random.Range(0.0f, 360.0f);
    points_.reserve(static_cast<size_t>(legs) + 1);
    points_.push_back({});
    for (int i = 1; i < legs; ++i) {
        if (i > 1) angle += 180 + (randomness > 0 ? random.Range(-randomness, randomness) : 0.0f);
        // With 5 legs the four throws get 1, 0.75, 0.5 and 0.25 of the strength.
        float amp = shape.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(legs - 1) : 1;
        float rad = angle * kDeg2Rad;
        float z = shape.strength.z != 0 ? shape.strength.z * (i & 1 ? 1.0f : -1.0f) : 0.0f;
        points_.push_back(Vector3{std::cos(rad) * shape.strength.x, std::sin(rad) * shape.strength.y, z} *
                          amp);
    }
    points_.push_back({});
}

Vector3 ShakePath::Sample(float u) const {
    if (points_.size() < 2 || !(u > 0) || u >= 1) return {};
    float x = u * static_cast<float>(points_.size() - 1);
    // Rounding can bring x up to the last index; the limit keeps leg + 1 in range.
    size_t leg = std::min(static_cast<size_t>(x), points_.size() - 2);
    float t = x - static_cast<float>(leg);
    float smooth = t * t * (3 - 2 * t);
    t += (smooth - t) * smoothness_;
    return points_[leg] + (points_[leg + 1] - points_[leg]) * t;
}

}  // namespace engine
