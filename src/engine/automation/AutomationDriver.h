#pragma once
// Plays automation scripts against the running game, as a player would: it loads scenes, waits in
// engine frames (1/60 s when headless, so runs are deterministic), clicks and holds widgets by their
// object path, pushes the joystick, taps keys, checks texts and flags, and writes screenshots and dumps.
//
// It is an engine module, so any subsystem can add a section to the dump for the life of the engine:
//
//   int id = engine.Module<engine::AutomationDriver>().AddDumpSection("profile", [this] { return ToJson();
//   });
//   ...
//   engine.Module<engine::AutomationDriver>().RemoveDumpSection(id);
//
// The engine knows no game: the profile layer registers the writer that "set_profile" steps call.
// The driver's own "ui" section lists the visible interactable widgets (see AutomationScript).
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/automation/AutomationScript.h"

namespace engine {

class AutomationDriver : public EngineModule {
public:
    struct Result {
        bool passed = false;
        int failedStep = 0;  // 1-based index of the step that failed; 0 when every step passed
        std::string step;    // that step as written
        std::string reason;
        int stepsRun = 0;  // steps that passed
        std::string Describe() const;
    };
    // Advances the game by one frame (the application's frame: input, pacing and all).
    using FrameFunction = std::function<void()>;
    // Returns the JSON text of a dump section.
    using DumpSection = std::function<std::string()>;
    // Writes the profile keys of a JSON object text; returns why it refused them (empty when written).
    using ProfileWriter = std::function<std::string(const std::string& json)>;
    // Sets the device clock to a local date and time text; returns why it refused it (empty when set).
    using ClockWriter = std::function<std::string(const std::string& localTime)>;
    static constexpr const char* kUiSection = "ui";

    explicit AutomationDriver(Engine& engine);
    static AutomationDriver& Get() { return Engine::Current().Module<AutomationDriver>(); }

    // Plays the steps in order and stops at the first that fails, or when the game quits before the
    // last step. frame defaults to one Engine::Frame(). Must be called between frames, never from one.
    Result Run(const AutomationScript& script, const FrameFunction& frame = {});
    bool running() const { return running_; }

    // A section appears in every dump as a top-level key holding the parsed JSON its function returns.
    // A second section under a name replaces the first. The built-in keys ("scene", "frame", "time",
    // "unscaledTime", "seed", "objects") cannot be taken: std::logic_error.
    int AddDumpSection(const std::string& name, DumpSection section);
    void RemoveDumpSection(int id);  // only the section that id named; unknown ids are ignored
    bool HasDumpSection(const std::string& name) const;

    // The writer of "set_profile" steps; one at a time (a new one replaces the old). Remove with the id.
    int SetProfileWriter(ProfileWriter writer);
    void ClearProfileWriter(int id);
    // Writes through the registered writer; the reason when there is none or it refused.
    std::string WriteProfile(const std::string& json) const;
    // The setter of "set_clock" steps, the same way.
    int SetClockWriter(ClockWriter writer);
    void ClearClockWriter(int id);
    std::string WriteClock(const std::string& localTime) const;
    // A fault of the game caused by the step being played (a save that failed): that step fails with the
    // reason even when it did its own part. A fault reported while no script runs fails the next step
    // played; after the last one it waits for TakeFault. Only the first fault until then is kept.
    void ReportFault(const std::string& reason);
    // The fault reported and not yet charged to a step; empty when none.
    std::string TakeFault();
    // The "ui" section as JSON text.
    std::string UiJson() const;

    // The dump as JSON text: only the named sections when sections is not empty, and without the
    // values at the dotted paths in except (a path that is not there is fine). False with error (naming
    // the section) when a section gives no valid JSON or a named section is not there.
    bool Dump(std::string& out, std::string& error, const std::vector<std::string>& sections = {},
              const std::vector<std::string>& except = {}) const;
    bool WriteDump(const std::string& file, std::string& error, const std::vector<std::string>& sections = {},
                   const std::vector<std::string>& except = {}) const;
    // One value of the dump as JSON text, by a dotted path: object keys, list indices, or in a list of
    // named objects a name ("objects.Canvas.children.Counter.text"). False with the reason when absent.
    bool DumpValue(const std::string& path, std::string& out, std::string& error) const;

    Engine& engine() const { return engine_; }

private:
    struct DumpDoc;
    bool BuildDump(DumpDoc& into, const std::vector<std::string>* only, std::string& error) const;
    struct Section {
        int id;
        std::string name;
        DumpSection call;
    };
    Engine& engine_;
    std::vector<Section> sections_;
    int nextSection_ = 1;
    // A service's writer of one kind of step, registered by the service and cleared by the id it got.
    struct Writer {
        std::function<std::string(const std::string&)> call;
        int id = 0;
        int Set(std::function<std::string(const std::string&)> f) {
            call = std::move(f);
            return ++id;
        }
        void Clear(int which) {
            if (which == id) call = {};
        }
        std::string Write(const std::string& text, const char* none) const {
            return call ? call(text) : none;
        }
    };
    Writer profileWriter_, clockWriter_;
    std::string fault_;
    bool running_ = false;
};

}  // namespace engine
