#pragma once
// An event as an animation fires it: its data (the skeleton's record of that name), the time on the
// animation's timeline, and the payload of the key that fired it.
#include <string>

#include "engine/animation/EventData.h"

namespace engine {

struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& name() const {
        static const std::string none;
        return data ? data->name : none;
    }
};

}  // namespace engine
