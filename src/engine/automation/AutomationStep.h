#pragma once
// One step of an automation script, checked and ready to run (see AutomationScript for the format).
#include <string>

#include "engine/Math.h"

namespace engine {

struct AutomationStep {
    enum class Kind {
        LoadScene,    // text: scene name
        WaitSeconds,  // seconds
        WaitFrames,   // frames
        WaitUntil,    // condition, text, expected, seconds: timeout
        Click,        // text: object path
        Hold,         // text: object path, seconds
        Joystick,     // direction, seconds
        Key,          // text: key name
        Expect,       // condition, text, expected
        Screenshot,   // text: file
        Dump,         // text: file
        Log,          // text: message
    };
    // What a wait_until or an expect step looks at.
    enum class Condition {
        None,
        Scene,   // text: the active scene's name
        Exists,  // text: an active object at this path
        Text,    // text: object path, expected: the displayed text
        Active,  // text: object path, flag: whether it is active in the hierarchy
        Value,   // text: "section.key.0.key" in the dump, expected: the value as JSON text
    };

    Kind kind = Kind::Log;
    Condition condition = Condition::None;
    std::string text;
    std::string expected;
    bool flag = false;
    float seconds = 0;
    int frames = 0;
    Vector2 direction{};
    std::string source;  // the step as written, for messages
};

}  // namespace engine
