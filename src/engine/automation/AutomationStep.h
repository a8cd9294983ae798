#pragma once
// One step of an automation script, checked and ready to run (see AutomationScript for the format).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct AutomationStep {
    enum class Kind {
        LoadScene,    // text: scene name
        WaitSeconds,  // seconds
        WaitFrames,   // frames
        WaitUntil,    // condition, text, expected, seconds: timeout
        Click,        // text: object path, or the label shown when flag is set
        Hold,         // text: object path, or the label shown when flag is set; seconds
        Joystick,     // direction, seconds; or, with flag set, steered from the object at text to the
                      // object at expected until within direction.x of it, seconds: timeout
        Key,          // text: key name
        Type,         // text: typed into the focused text field, as the keyboard would
        Expect,       // condition, text, expected
        Screenshot,   // text: file
        Dump,         // text: file, names: the sections to write (all of the dump when empty),
                      // except: dotted paths of values left out
        Log,          // text: message
        SetProfile,   // text: a JSON object of profile keys and their values
        RandomSeed,   // seed
        SetClock,     // text: the device's local date and time, "yyyy-MM-dd HH:mm:ss"
    };
    // What a wait_until or an expect step looks at.
    enum class Condition {
        None,
        Scene,   // text: the active scene's name
        Exists,  // text: an active object at this path
        Text,    // text: object path, expected: the displayed text
        Active,  // text: object path, flag: whether it is active in the hierarchy
        Value,   // text: "section.key.0.key" in the dump, expected: the value as JSON text;
                 // flag: the condition holds while the value differs from expected instead
        Label,   // text: a label shown by a visible interactable widget; flag: holds when none shows it
    };

    Kind kind = Kind::Log;
    Condition condition = Condition::None;
    std::string text;
    std::string expected;
    bool flag = false;
    float seconds = 0;
    bool realtime = false;  // a wait_until timeout counted in wall-clock seconds, not game time
    int frames = 0;
    uint32_t seed = 0;
    Vector2 direction{};
    std::vector<std::string> names;
    std::vector<std::string> except;
    std::string source;  // the step as written, for messages
};

}  // namespace engine
