#pragma once
// Records what an animation state reports, as short lines: "start idle", "complete idle",
// "end idle", "idle:attack@0.5:7:last" (event, time, then its int and string payload when set).
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/AnimationState.h"

namespace animtest {

inline std::string Describe(const engine::TrackEntry& entry, const engine::Event& e) {
    std::string s = fmt::format("{}:{}@{:g}", entry.animationName(), e.name(), e.time);
    if (e.intValue != 0) s += fmt::format(":{}", e.intValue);
    if (!e.stringValue.empty()) s += ":" + e.stringValue;
    return s;
}

struct AnimationRecorder {
    std::vector<std::string> lines;

    void Attach(engine::AnimationState& state) {
        state.onStart.Add([this](engine::TrackEntry& e) { lines.push_back("start " + e.animationName()); });
        state.onComplete.Add(
            [this](engine::TrackEntry& e) { lines.push_back("complete " + e.animationName()); });
        state.onEnd.Add([this](engine::TrackEntry& e) { lines.push_back("end " + e.animationName()); });
        state.onEvent.Add(
            [this](engine::TrackEntry& t, const engine::Event& e) { lines.push_back(Describe(t, e)); });
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

}  // namespace animtest
