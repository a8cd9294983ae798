#include "engine/automation/Application.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/StartupChecks.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/LaunchSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kStep = Engine::kFrameSeconds;  // one simulation step, windowed or headless
constexpr double kMaxLag = 0.25;                 // a stall (a slow load, a debugger) is not made up for
constexpr int kMaxStepsPerPicture = 5;           // behind the clock: at most this many steps, then a picture

// Set by SIGINT / SIGTERM; the frame loop turns it into Engine::Quit at the next frame.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int) {
    g_stopSignal = 1;
}

// Installs the stop handlers for the run and puts the previous ones back after it.
class StopSignals {
public:
    StopSignals() {
        g_stopSignal = 0;
        previousInt_ = std::signal(SIGINT, OnStopSignal);
        previousTerm_ = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
        std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void (*previousInt_)(int) = SIG_DFL;
    void (*previousTerm_)(int) = SIG_DFL;
};

double Now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}
Application::~Application() = default;

std::string Application::DefaultDataDir() {
    // Per the XDG base directory rules, a relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "ravude").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "ravude").string();
    return {};
}

bool Application::PrepareDataDir(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        error = "no data folder: set --data-dir, XDG_DATA_HOME or HOME";
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        error = fmt::format("cannot make the data folder \"{}\"{}", dir, ec ? ": " + ec.message() : "");
        return false;
    }
    // The store is written later: find out now, not at the first save, that it cannot be.
    fs::path probe = fs::path(dir) / ".ravude-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        out.flush();
        if (!out) {
            error = fmt::format("the data folder \"{}\" cannot be written", dir);
            fs::remove(probe, ec);
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

void Application::Frame() {
    if (g_stopSignal) engine_->Quit();
    if (options_.headless) {
        engine_->Frame();
        FirstFrameDone();
        return;
    }
    // Windowed: the same 1/60 s steps as headless, each when the wall clock has reached it (a fixed-step
    // loop with an accumulator); the picture is drawn once the steps have caught up with the clock.
    double now = Now();
    if (lastFrameSeconds_ < 0) lastFrameSeconds_ = now;
    lag_ += std::min(now - lastFrameSeconds_, kMaxLag);
    lastFrameSeconds_ = now;
    if (lag_ < kStep) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kStep - lag_));
        now = Now();
        lag_ += std::min(now - lastFrameSeconds_, kMaxLag);
        lastFrameSeconds_ = now;
    }
    lag_ = std::max(0.0, lag_ - kStep);
    engine_->Step();
    if (lag_ < kStep || ++stepsSincePicture_ >= kMaxStepsPerPicture) {
        if (stepsSincePicture_ >= kMaxStepsPerPicture) lag_ = 0;  // too far behind: drop the backlog
        stepsSincePicture_ = 0;
        engine_->Render();
    }
    FirstFrameDone();
}

void Application::FirstFrameDone() {
    if (!options_.firstFrameDone) return;
    auto done = std::move(options_.firstFrameDone);
    options_.firstFrameDone = nullptr;
    done();
}

int Application::Finish(int code) {
    engine_->SendApplicationPause(true);
    engine_->SendApplicationQuit();
    // A script whose steps passed still fails when the game's last work for it did (the quit save).
    auto* driver = engine_->FindModule<AutomationDriver>();
    const std::string fault = driver && !options_.scriptFile.empty() ? driver->TakeFault() : std::string();
    if (code == kExitOk && !fault.empty()) {
        fmt::print(stderr, "automation: {}: the game failed after the last step: {}\n", options_.scriptFile,
                   fault);
        code = kExitStepFailed;
    }
    engine_.reset();
    return code;
}

int Application::Run() {
    std::optional<AutomationScript> script;
    if (!options_.scriptFile.empty()) {
        std::string error;
        script = AutomationScript::LoadFile(options_.scriptFile, error);
        if (!script) {
            fmt::print(stderr, "ravude: bad script: {}\n", error);
            return kExitCannotStart;
        }
    }

    EngineOptions eo;
    eo.headless = options_.headless;
    eo.seed = options_.seed;
    eo.contentDir = options_.contentDir;
    eo.dataDir = options_.dataDir;
    eo.screenWidth = options_.screenWidth;
    eo.screenHeight = options_.screenHeight;
    engine_ = std::make_unique<Engine>(eo);
    LaunchSettings& launch = engine_->Module<LaunchSettings>();
    launch.backendUrl = options_.backendUrl;
    launch.testAccount = options_.testAccount;
    launch.scriptFile = options_.scriptFile;

    // A windowed run opens its window now; a headless one renders only for screenshots.
    if (!options_.headless) {
        Renderer& renderer = engine_->Module<Renderer>();
        if (!renderer.windowOpen()) {
            fmt::print(stderr, "ravude: {}; without a display, run with --headless\n", renderer.lastError());
            return Finish(kExitCannotStart);
        }
    }

    // Content the whole game reads (the art table, the theme, the data tables) must read before it starts.
    if (std::string why = RunStartupChecks(*engine_); !why.empty()) {
        fmt::print(stderr, "ravude: the content in \"{}\" cannot be used: {}\n",
                   engine_->options().contentDir, why);
        return Finish(kExitCannotStart);
    }

    StopSignals signals;
    if (!engine_->scenes().LoadSceneNow(options_.firstScene)) {
        std::string why =
            engine_->scenes().Exists(options_.firstScene) ? engine_->scenes().LastError() : "no such scene";
        fmt::print(stderr, "ravude: cannot load the scene \"{}\" from \"{}\": {}\n", options_.firstScene,
                   engine_->options().contentDir, why);
        return Finish(kExitCannotStart);
    }

    if (script) {
        // As after a load_scene step: one frame, so the first step finds the scene's objects started.
        Frame();
        auto& driver = engine_->Module<AutomationDriver>();
        AutomationDriver::Result result = driver.Run(*script, [this] { Frame(); });
        if (result.passed) {
            fmt::print("automation: {}: {}\n", options_.scriptFile, result.Describe());
            return Finish(kExitOk);
        }
        fmt::print(stderr, "automation: {}: {}\n", options_.scriptFile, result.Describe());
        return Finish(kExitStepFailed);
    }
    for (int64_t frame = 0; !engine_->quitRequested() && (options_.frames < 0 || frame < options_.frames);) {
        Frame();
        if (options_.frames >= 0) ++frame;
    }
    return Finish(kExitOk);
}

}  // namespace engine
