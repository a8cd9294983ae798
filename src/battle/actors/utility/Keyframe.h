#pragma once
// One key of a response curve: a time, a value and the slopes arriving at and leaving the key.
#include "engine/Reflection.h"

namespace UtilityAI {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Fields(engine::FieldVisitor& f) {
        f("time", time);
        f("value", value);
        f("inTangent", inTangent);
        f("outTangent", outTangent);
    }
};

}  // namespace UtilityAI
