#include "services/SocialPlatform.h"

#include "services/Analytics.h"
#include "services/Platform.h"

namespace services {

void SocialPlatform::InitSocial(std::function<void()> onInitialized, std::function<void(bool)> onHideUnity) {
    onHideUnity_ = std::move(onHideUnity);
    socialInitialized_ = !socialFails_;
    if (onInitialized) onInitialized();
}

void SocialPlatform::ActivateApp() {
    LogAppEvent(kActivateAppEvent);
}

void SocialPlatform::LogAppEvent(std::string_view name) {
    if (socialInitialized_) engine_.Module<Platform>().analytics().LogEvent(name);
}

void SocialPlatform::InitGamesService() {
    ++gamesInits_;
    gamesActive_ = false;
    gamesDebugLog_ = false;
}

}  // namespace services
