/*
 * Evaluates a keyframed curve by finding the two keys around the input and blending their values
 * and tangents. The lookup is a binary search, so it relies on the time order that the constructor
 * sets up; keys filled in through Fields need a Sort before Evaluate.
 */
#include "battle/actors/utility/ResponseCurve.h"

#include <algorithm>
#include <cmath>

namespace UtilityAI {

ResponseCurve::ResponseCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

void ResponseCurve::Sort() {
    // Stable, so two keys at the same time keep their given order, which decides the value on each
    // side of such a step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

ResponseCurve ResponseCurve::EaseInOut() {
    return ResponseCurve({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}});
}

ResponseCurve ResponseCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero, so they get slope 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return ResponseCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

float ResponseCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // A NaN input has no place on the curve; answer it as the curve's start.
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The range checks above leave t strictly between the first and last key times, so next is
    // neither begin nor end and next - 1 exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, so dt rescales them to the 0..1 span of s. Linear(0, 0, 2, 4)
    // at t = 1 has slope 2 and s = 0.5: 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace UtilityAI
