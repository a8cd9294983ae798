#pragma once
// The game program once its options are read: makes the engine, loads the first scene and runs the
// frame loop (1/60 s steps, windowed paced by the wall clock, headless as fast as it can), or plays an
// automation script.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

class Application {
public:
    struct Options {
        bool headless = false;
        std::string scriptFile;  // play this automation script, then exit
        uint32_t seed = 1;
        std::string dataDir;      // the player's store (made by PrepareDataDir)
        std::string contentDir;   // empty: the installed content folder
        std::string backendUrl;   // empty: offline
        std::string testAccount;  // the named test account the sign-in's stand-in signs in; empty: none
        std::string firstScene = "EngineDemo";
        int frames = -1;  // without a script: run this many frames, then exit (-1: until quit)
        int screenWidth = 1280, screenHeight = 720;  // the screen the game lays itself out for
        // Called once, when the first frame of the first scene has run: from then on the scene takes
        // taps (the start-up benchmark stamps the time here).
        std::function<void()> firstFrameDone;
    };

    // Exit codes of Run.
    static constexpr int kExitOk = 0;
    static constexpr int kExitStepFailed = 1;   // a script step failed
    static constexpr int kExitCannotStart = 2;  // bad script, missing scene, unusable folders

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs to the end and tells every behaviour of the pause and quit of the application on the way out.
    // Ctrl-C (SIGINT) and SIGTERM end the run the same way, as a closed window does.
    int Run();

    // $XDG_DATA_HOME/ravude, else ~/.local/share/ravude; empty when neither variable is usable.
    static std::string DefaultDataDir();
    // Makes the folder when missing; false with the reason when it cannot be made, is not a folder or
    // cannot be written.
    static bool PrepareDataDir(const std::string& dir, std::string& error);

    Engine* engine() const { return engine_.get(); }

private:
    void Frame();
    void FirstFrameDone();
    int Finish(int code);

    Options options_;
    std::unique_ptr<Engine> engine_;
    double lastFrameSeconds_ = -1;  // steady clock, seconds, when the windowed loop last looked
    double lag_ = 0;                // wall-clock time the simulation still has to step
    int stepsSincePicture_ = 0;
};

}  // namespace engine
