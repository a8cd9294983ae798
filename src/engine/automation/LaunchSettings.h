#pragma once
// What the program was started with that the engine itself does not use, kept for the layers above
// (the online client reads the back end's address here).
#include <string>

#include "engine/Engine.h"

namespace engine {

class LaunchSettings : public EngineModule {
public:
    explicit LaunchSettings(Engine&) {}
    static LaunchSettings& Get() { return Engine::Current().Module<LaunchSettings>(); }

    std::string backendUrl;   // "http://127.0.0.1:<port>", or empty when the game plays offline
    std::string testAccount;  // `--account NAME`: the sign-in's stand-in signs in "test_NAME"; else empty
    std::string scriptFile;   // the automation script being played, or empty
};

}  // namespace engine
