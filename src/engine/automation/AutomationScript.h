#pragma once
// An automation script: {"steps": [ ... ]}, checked whole before anything runs.
//
//   {"load_scene": NAME}                       load a scene now and run one frame so its objects start
//   {"wait_seconds": S}                        frames until S seconds of unscaled time have passed
//   {"wait_frames": N}                         N frames
//   {"wait_until": {"scene": NAME, "timeout": S}}              until NAME is the active scene and started
//   {"wait_until": {"exists": PATH, "timeout": S}}             until an active object is at PATH
//   {"wait_until": {"text": PATH, "equals": T, "timeout": S}}  until PATH shows T
//   {"click": PATH}                            tap the clickable widget on the active object at PATH
//   {"hold": PATH, "seconds": S}               press the holdable widget at PATH, wait, release
//   {"joystick": {"x": X, "y": Y, "seconds": S}}  push the first active joystick, wait, release
//   {"key": NAME}                              tap a key for one frame
//   {"expect": {"text": PATH, "equals": T}}    the text shown by PATH (or its children) is T
//   {"expect": {"active": PATH, "equals": B}}  the object at PATH is (or is not) active
//   {"expect": {"scene": NAME}}                NAME is the active scene
//   {"expect": {"value": "section.key.0", "equals": V}}  a value of a dump section equals V
//   {"screenshot": FILE}                       save the screen as a PNG
//   {"dump": FILE}                             write the scene, frame, time and object tree as JSON
//   {"log": TEXT}                              print a line (a note in the script's output)
//
// PATH is an object path from a scene root ("Canvas/Main/BtnPlay"). A wait_until timeout (seconds of
// unscaled time) is optional and defaults to 10. Relative files are relative to the working folder.
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/AutomationStep.h"

namespace engine {

class AutomationScript {
public:
    static constexpr float kDefaultTimeout = 10.0f;

    // None when the text is not a valid script; error then names the source, the step and what is wrong.
    static std::optional<AutomationScript> Parse(const std::string& text, const std::string& sourceName,
                                                 std::string& error);
    static std::optional<AutomationScript> LoadFile(const std::string& file, std::string& error);

    const std::vector<AutomationStep>& steps() const { return steps_; }
    const std::string& sourceName() const { return sourceName_; }

private:
    std::vector<AutomationStep> steps_;
    std::string sourceName_;
};

}  // namespace engine
