#pragma once
// A keyframed curve mapping a raw score to a score: cubic Hermite between neighbouring keys, the end
// key's value beyond either end. Keys are kept sorted by time. Without keys it answers 0.
#include <vector>

#include "battle/actors/utility/Keyframe.h"
#include "engine/Reflection.h"

namespace UtilityAI {

class ResponseCurve {
public:
    ResponseCurve() = default;
    explicit ResponseCurve(std::vector<Keyframe> keys);
    // The curve of a new scorer: (0, 0) to (1, 1) with flat tangents, that is 3t^2 - 2t^3 on [0, 1].
    static ResponseCurve EaseInOut();
    static ResponseCurve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    // Puts the keys in time order; owners call it after reading the keys from content.
    void Sort();
    const std::vector<Keyframe>& keys() const { return keys_; }

    void Fields(engine::FieldVisitor& f) { f("keys", keys_); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace UtilityAI
