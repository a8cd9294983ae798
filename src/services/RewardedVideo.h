#pragma once
// RewardedVideo: the rewarded-video side of the two advertising providers. No provider is linked into
// this build, so the stand-in never has a video loaded: Ready() is false and Show() plays nothing. A screen
// that offers a video keeps one of these and can be given another (a test's).
#include <functional>

namespace services {

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // A video is loaded by the first provider, or the second provider's "rewardedVideo" placement is ready.
    virtual bool Ready() const { return false; }
    // Plays a video; onWatched runs only when it is watched to the end. False when none could be played.
    virtual bool Show(std::function<void()> onWatched) {
        (void)onWatched;
        return false;
    }
};

}  // namespace services
