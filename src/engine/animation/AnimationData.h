#pragma once
// One animation of a skeleton: a name, a length in seconds, whether it loops unless told otherwise,
// and the events on its timeline (kept sorted by time).
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "engine/animation/AnimationEventKey.h"

namespace engine {

struct AnimationData {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<AnimationEventKey> events;

    void Fields(FieldVisitor& f) {
        f("name", name);
        f("duration", duration);
        f("loop", loop);
        f("events", events);
    }
};

}  // namespace engine
