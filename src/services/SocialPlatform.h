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
#include <optional>
#include <string>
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

    // What the social network hands back from a share or a friend invite: none (the call did not reach
    // it), an error, a cancel, or its raw reply text ({"to":"id,id,..."} for an invite).
    struct Result {
        bool present = true;
        std::string error;
        bool cancelled = false;
        std::string raw;
    };
    // A share of a link and a friend invite with a message; the stand-in answers at once with the result
    // a test set, else with a clean one (an invite of nobody).
    void ShareLink(const std::string& url, const std::function<void(const Result&)>& done);
    void InviteFriends(const std::string& message, const std::function<void(const Result&)>& done);
    void SetNextResult(Result result) { nextResult_ = std::move(result); }
    // Whether a user is signed in to the social network (the game's own sign-in kind 2 counts).
    bool SocialSignedIn() const { return socialSignedIn_; }
    void SetSocialSignedIn(bool on) { socialSignedIn_ = on; }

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
    std::optional<Result> nextResult_;
    bool socialSignedIn_ = false;
    bool gamesActive_ = false, gamesDebugLog_ = false;
    int gamesInits_ = 0;
    int analyticsStatus_ = 0;
};

}  // namespace services
