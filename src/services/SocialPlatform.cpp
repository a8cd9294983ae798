/*
 * Answers social and games service calls on the spot, so callbacks run before the call that took
 * them returns.
 */
#include "services/SocialPlatform.h"

#include "services/Analytics.h"
#include "services/Platform.h"

namespace services {

void SocialPlatform::InitSocial(std::function<void()> onInitialized, std::function<void(bool)> onHideUnity) {
    onHideUnity_ = std::move(onHideUnity);
    // Set before the callback, which can then already log events. The callback also runs after a
    // failed start, so it has to ask SocialInitialized().
    socialInitialized_ = !socialFails_;
    if (onInitialized) onInitialized();
}

void SocialPlatform::ActivateApp() {
    LogAppEvent(kActivateAppEvent);
}

void SocialPlatform::LogAppEvent(std::string_view name) {
    if (socialInitialized_) engine_.Module<Platform>().analytics().LogEvent(name);
}

void SocialPlatform::ShareLink(const std::string& url, const std::function<void(const Result&)>& done) {
    Result result = nextResult_.value_or(Result{true, "", false, "{\"postId\":\"" + url + "\"}"});
    // Cleared before done runs: a set result serves one call, and one set inside the callback
    // survives for the next.
    nextResult_.reset();
    if (done) done(result);
}

void SocialPlatform::InviteFriends([[maybe_unused]] const std::string& message,
                                   const std::function<void(const Result&)>& done) {
    Result result = nextResult_.value_or(Result{true, "", false, "{\"request\":\"local\",\"to\":\"\"}"});
    nextResult_.reset();
    if (done) done(result);
}

void SocialPlatform::InitGamesService() {
    ++gamesInits_;
    gamesActive_ = false;
    gamesDebugLog_ = false;
}

}  // namespace services
