#pragma once
// A named event of a skeleton with its default payload. A skeleton's data holds one per event name;
// FindEvent hands it out and every fired Event points at it, so a listener tells events apart by
// comparing their data with the one it looked up.
#include <string>

#include "engine/Reflection.h"

namespace engine {

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    bool HasPayload() const { return intValue != 0 || floatValue != 0 || !stringValue.empty(); }
    void Fields(FieldVisitor& f) {
        f("name", name);
        f("int", intValue);
        f("float", floatValue);
        f("string", stringValue);
    }
};

}  // namespace engine
