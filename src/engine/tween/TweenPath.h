#pragma once
// A path of points for path tweens, walked at an even speed: Sample(u) is the point at share u of the
// path's length. Linear paths are the straight legs through every point, from the first to the last.
// Catmull-Rom paths are a smooth curve through the inner points, from the second to the one before
// last; the first and the last point only shape the curve's two ends (pass a point twice to make an
// end start straight at it). With fewer than four points the curve runs through all of them.
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class PathKind { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(const std::vector<Vector3>& points, PathKind kind) { Build(points, kind); }

    // Replaces the path; an empty list makes an empty path (Sample gives the origin).
    void Build(const std::vector<Vector3>& points, PathKind kind);
    bool empty() const { return samples_.empty(); }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // u is clamped to 0..1; the ends are the path's end points exactly.
    Vector3 Sample(float u) const;

private:
    std::vector<Vector3> samples_;  // the path as short straight pieces
    std::vector<float> lengths_;    // running length at each sample
};

}  // namespace engine
