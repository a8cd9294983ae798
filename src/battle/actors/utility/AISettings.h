#pragma once
// The settings of a utility brain.
#include "engine/Reflection.h"

namespace UtilityAI {

struct AISettings {
    float updateInterval = 0;  // seconds of game time between two choices

    void Fields(engine::FieldVisitor& f) { f("updateInterval", updateInterval); }
};

}  // namespace UtilityAI
