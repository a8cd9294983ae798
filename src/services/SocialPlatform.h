#pragma once
// SocialPlatform: the stand-in of the social network's and the games service's own libraries, and of the
// analytics service's dependency check, as far as the game's start-up sets them up (the sign-ins
// themselves are SignIn's). No such library exists on this machine:
//   - the social network initialises at once (a test may make it fail); its app events, the app
//     activation among them, go to the analytics log under their own names; nothing of it ever covers the
//     game, so its hide handler is kept and never called;
//   - the games service's client keeps the configuration, the debug-log switch and the activation it was
//     given;
//   - the analytics dependency check reports its status at once (0: available; a test may set another).
#include <functional>
#include <string_view>

#include "engine/Engine.h"

namespace services {

class SocialPlatform : public engine::EngineModule {
public:
    // The app event an app activation reports.
    static constexpr const char* kActivateAppEvent = "fb_mobile_activate_app";

    explicit SocialPlatform(engine::Engine& engine) : engine_(engine) {}
    static SocialPlatform& Get() { return engine::Engine::Current().Module<SocialPlatform>(); }

    // The social network.
    bool SocialInitialized() const { return socialInitialized_; }
    void InitSocial(std::function<void()> onInitialized, std::function<void(bool shown)> onHideUnity);
    void ActivateApp();
    void LogAppEvent(std::string_view name);
    void SetSocialInitFails(bool fails) { socialFails_ = fails; }

    // The games service's client.
    void InitGamesService();
    void SetGamesServiceDebugLog(bool on) { gamesDebugLog_ = on; }
    void ActivateGamesService() { gamesActive_ = true; }
    bool GamesServiceActive() const { return gamesActive_; }
    bool GamesServiceDebugLog() const { return gamesDebugLog_; }
    int GamesServiceInits() const { return gamesInits_; }

    // The analytics service's dependency check; done receives the status.
    void CheckAnalyticsDependencies(const std::function<void(int status)>& done) const {
        done(analyticsStatus_);
    }
    void SetAnalyticsStatus(int status) { analyticsStatus_ = status; }

private:
    engine::Engine& engine_;
    bool socialInitialized_ = false, socialFails_ = false;
    std::function<void(bool)> onHideUnity_;
    bool gamesActive_ = false, gamesDebugLog_ = false;
    int gamesInits_ = 0;
    int analyticsStatus_ = 0;
};

}  // namespace services
