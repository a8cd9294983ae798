#pragma once
// An automation script: {"steps": [ ... ]}, checked whole before anything runs.
//
//   {"load_scene": NAME}                       load a scene now and run one frame so its objects start
//   {"wait_seconds": S}                        frames until S seconds of unscaled time have passed
//   {"wait_frames": N}                         N frames
//   {"wait_until": {"scene": NAME, "timeout": S}}              until NAME is the active scene and started
//   {"wait_until": {"exists": PATH, "timeout": S}}             until an active object is at PATH
//   {"wait_until": {"text": PATH, "equals": T, "timeout": S}}  until PATH shows T
//   {"wait_until": {"value": "section.key", "equals": V, "timeout": S}}  until a dump value equals V
//   {"wait_until": {"value": "section.key", "not": V, "timeout": S}}     until it is there and is not V
//   {"wait_until": {"label": T, "timeout": S}}  until a visible interactable widget shows T
//   {"wait_until": {"label": T, "present": false, "timeout": S}}  until none does
//   {"click": PATH}                            tap the clickable widget on the active object at PATH
//   {"click": {"label": T}}                    tap the one visible interactable widget that shows T (its
//                                              own text or a child's) as the pointer would at its centre;
//                                              fails naming the candidates when none or several do, and
//                                              what takes the tap when something covers its centre
//   {"hold": PATH, "seconds": S}               press the holdable widget at PATH, wait, release
//   {"hold": {"label": T}, "seconds": S}       the same on the one visible holdable widget showing T,
//                                              refused as a tap by label is
//   {"joystick": {"x": X, "y": Y, "seconds": S}}  push the first active joystick, wait, release
//   {"joystick": {"from": PATH, "to": PATH, "within": D, "timeout": S}}  steer it, frame by frame, from the
//                                              object at "from" toward the one at "to" until they stand
//                                              within D world units or "to" went away on the way (taken,
//                                              as a drop picked up); fails when either is missing at the
//                                              start or at the timeout (default 10 s)
//   {"key": NAME}                              tap a key for one frame
//   {"type": T}                                type T into the focused text field, as the keyboard would
//   {"expect": {"text": PATH, "equals": T}}    the text shown by PATH (or its children) is T
//   {"expect": {"active": PATH, "equals": B}}  the object at PATH is (or is not) active
//   {"expect": {"scene": NAME}}                NAME is the active scene
//   {"expect": {"value": "section.key.0", "equals": V}}  a value of a dump section equals V
//   {"expect": {"label": T}}                   a visible interactable widget shows T
//   {"expect": {"label": T, "present": false}} no visible interactable widget shows T
//   {"set_profile": {KEY: VALUE, ...}}         write profile fields by their stored key names, as if
//                                              loaded from the store, then save (needs the profile service);
//                                              a refused key changes nothing
//   {"set_clock": "yyyy-MM-dd HH:mm:ss"}       set the device's local date and time; from there the clock
//                                              runs on with the game's unscaled time, frame by frame (needs
//                                              the platform services; a malformed time changes nothing)
//   {"random_seed": N}                         seed the game's random numbers anew (after a wait on the
//                                              wall clock, so what follows plays the same on every run)
//   {"screenshot": FILE}                       save the screen as a PNG ("{data}/F.png": in the data folder)
//   {"dump": FILE}                             write the scene, frame, time and object tree as JSON
//   {"dump": FILE, "sections": [NAME, ...]}    write only these dump sections (stable across runs)
//   {"dump": FILE, "except": ["section.key"]}  leave these values out (counters that tick with play)
//   {"log": TEXT}                              print a line (a note in the script's output)
//
// A step also fails when the game reports a fault the step caused (AutomationDriver::ReportFault: a save
// of the profile that failed); such a fault after the last step fails the run all the same (exit 1).
//
// The dump's "ui" section lists every visible interactable widget (one whose centre lies under another
// widget, a dialog or an overlay is not visible): {"path", "type", "label", "texts",
// "interactable", and "isOn" for toggles, "value" for sliders, "text" for input fields}.
//
// PATH is an object path from a scene root ("Canvas/Main/BtnPlay"). A wait_until timeout (seconds of
// unscaled time) is optional and defaults to 10; with "realtime": true it counts wall-clock seconds (for
// waits on the network, which headless frames outrun). Relative files are relative to the working folder.
//
// Besides "steps" and "description", a script may hold keys for the end-to-end runner, which the game
// checks and otherwise ignores: "runs" (1 to 10, the times the runner plays the script, each run in its
// own working folder), "keep_data" (true: the runs share one data folder, emptied only before the first)
// "same_files" (files every run writes, which must come out byte for byte the same), "equal_files" (pairs
// [A, B] of files one run writes, B byte for byte the same as A in every run) and "data_fixture"
// (a folder of tests/e2e/fixtures/ whose prefs.json, {"key": value, ...}, becomes the device store the
// data folder starts with on every run: whole numbers, decimals, texts, and lists of whole numbers stored
// as the profile's integer arrays).
#include <optional>
#include <string>
#include <utility>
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
    int runs() const { return runs_; }
    bool keepData() const { return keepData_; }
    const std::vector<std::string>& sameFiles() const { return sameFiles_; }
    const std::vector<std::pair<std::string, std::string>>& equalFiles() const { return equalFiles_; }
    const std::string& dataFixture() const { return dataFixture_; }

private:
    std::vector<AutomationStep> steps_;
    std::string sourceName_;
    int runs_ = 1;
    bool keepData_ = false;
    std::vector<std::string> sameFiles_;
    std::vector<std::pair<std::string, std::string>> equalFiles_;
    std::string dataFixture_;
};

}  // namespace engine
