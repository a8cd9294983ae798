#pragma once
// One event on an animation's timeline: which event, when, and the payload it fires with. A key that
// gives no payload of its own fires with its event's default payload.
#include <string>

#include "engine/Reflection.h"
#include "engine/animation/EventData.h"

namespace engine {

struct AnimationEventKey {
    std::string name;
    float time = 0;  // seconds from the start of the animation, within its duration
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const EventData* data = nullptr;  // resolved by the skeleton data when it is indexed

    bool HasPayload() const { return intValue != 0 || floatValue != 0 || !stringValue.empty(); }
    void Fields(FieldVisitor& f) {
        f("name", name);
        f("time", time);
        f("int", intValue);
        f("float", floatValue);
        f("string", stringValue);
    }
};

}  // namespace engine
