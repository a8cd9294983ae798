/*
 * Turns a list of points into short straight pieces and finds the point at a given share of their
 * total length. Build fills samples_ and lengths_ in step, one running length per sample, and
 * Sample searches the lengths to pick a piece and mixes its two ends.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kPiecesPerSegment = 24;

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

void TweenPath::Build(const std::vector<Vector3>& points, PathKind kind) {
    samples_.clear();
    lengths_.clear();
    if (points.empty()) return;
    if (kind == PathKind::Linear || points.size() < 3) {
        samples_ = points;
    } else {
        std::vector<Vector3> knots;
        Vector3 head, tail;
        if (points.size() >= 4) {
            knots.assign(points.begin() + 1, points.end() - 1);
            head = points.front();
            tail = points.back();
        } else {
            knots = points;
            // Three points leave none to spare for shaping, so each end is mirrored: x values 0,
            // 1, 3 give head -1 and tail 5.
            head = knots[0] * 2 - knots[1];
            tail = knots.back() * 2 - knots[knots.size() - 2];
        }
        samples_.push_back(knots.front());
        for (size_t i = 0; i + 1 < knots.size(); ++i) {
            Vector3 p0 = i == 0 ? head : knots[i - 1];
            Vector3 p3 = i + 2 < knots.size() ? knots[i + 2] : tail;
            for (int k = 1; k < kPiecesPerSegment; ++k)
                samples_.push_back(
                    CatmullRom(p0, knots[i], knots[i + 1], p3, static_cast<float>(k) / kPiecesPerSegment));
            // The knot itself is stored, not a computed point, so the curve meets it without
            // rounding error.
            samples_.push_back(knots[i + 1]);
        }
    }
    lengths_.reserve(samples_.size());
    float run = 0;
    lengths_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i) {
        run += Vector3::Distance(samples_[i - 1], samples_[i]);
        lengths_.push_back(run);
    }
}

Vector3 TweenPath::Sample(float u) const {
    if (samples_.empty()) return {};
    // Written as a negation so that NaN also gives the first point.
    if (!(u > 0)) return samples_.front();
    if (u >= 1) return samples_.back();
    float total = Length();
    if (total <= 0) return samples_.back();
    float at = u * total;
    // The first length is 0 and at is not negative, so i is at least 1 and a stays in range. With
    // lengths 0, 3, 7 and u 0.5, at is 3.5, i is 2 and t is 0.125.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), at);
    size_t i = static_cast<size_t>(it - lengths_.begin());
    if (i >= samples_.size()) return samples_.back();
    size_t a = i - 1;
    float piece = lengths_[i] - lengths_[a];
    float t = piece > 0 ? (at - lengths_[a]) / piece : 0;
    return samples_[a] + (samples_[i] - samples_[a]) * t;
}

}  // namespace engine
