#pragma once
// The platform services of one run, kept by the engine as a module so that tests get fresh ones:
// the clock, the HTTP client (polled at the start of every frame), the preferences store in the data
// folder, localization, analytics and the crash log. An automation script's "set_clock" sets the clock
// here; from then on it runs with the game's unscaled time, so a script plays the same day on every run.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "services/Analytics.h"
#include "services/Clock.h"
#include "services/CrashLog.h"
#include "services/HttpClient.h"
#include "services/Localization.h"
#include "services/LocalizationFonts.h"
#include "services/PreferencesStore.h"

namespace engine {
class AutomationDriver;
class TextCatalog;
}  // namespace engine

namespace services {

class Platform : public engine::EngineModule {
public:
    explicit Platform(engine::Engine& engine);
    ~Platform() override;
    static Platform& Get() { return engine::Engine::Current().Module<Platform>(); }

    Clock& clock() { return clock_; }
    HttpClient& http() { return http_; }
    Localization& localization() { return localization_; }
    const LocalizationFonts& fonts() const { return fonts_; }
    Analytics& analytics() { return *analytics_; }
    CrashLog& crashLog() { return *crashLog_; }
    // The store in the data folder, opened on first use; none when it cannot be opened (see
    // PreferencesError: the file is left as it was).
    PreferencesStore* preferences();
    const std::string& PreferencesError() const { return preferencesError_; }
    const std::string& dataDir() const { return dataDir_; }
    // The back end's address ("http://127.0.0.1:PORT"), set by the program at start.
    const std::string& backendUrl() const { return backendUrl_; }
    void SetBackendUrl(std::string url) { backendUrl_ = std::move(url); }

    // The language the texts fall back to, key by key.
    static constexpr const char* kFallbackLanguage = "English";

    void BeginFrame() override;
    // A script's clock: the local date and time "yyyy-MM-dd HH:mm:ss"; the reason when it is refused.
    std::string SetScriptClock(const std::string& localTime);

private:
    // Draws with the current language's font (the engine's own for a language without one).
    void ApplyFace(engine::Engine& engine);

    std::string dataDir_;
    Clock clock_;
    HttpClient http_;
    Localization localization_;
    LocalizationFonts fonts_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<CrashLog> crashLog_;
    std::unique_ptr<PreferencesStore> preferences_;
    bool preferencesTried_ = false;
    std::string preferencesError_;
    std::string backendUrl_;
    engine::TextCatalog* catalog_ = nullptr;
    engine::Engine& engine_;
    engine::AutomationDriver* driver_ = nullptr;
    int clockWriter_ = 0;
    bool scriptClock_ = false;  // the clock was set by a script and follows the frames
};

// Awaits an HTTP request inside a routine: `co_await services::WaitForReply(request);`.
inline engine::WaitUntil WaitForReply(const std::shared_ptr<HttpRequest>& request) {
    return engine::WaitUntil{[request] { return !request || request->Done(); }};
}

}  // namespace services
