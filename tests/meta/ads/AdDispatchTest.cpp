// Rewarded videos: each reward goes by its own token to the open screen of its kind, a reward that arrives
// while no such screen is open waits and is paid once, and no video means no token. The full-screen
// advertisement shows only when one is ready and asks for the next one either way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "meta/ads/AdDispatch.h"
#include "services/FullScreenAd.h"
#include "services/RewardedVideo.h"
#include "support/TestWorld.h"

namespace {

// A provider whose videos end when the test says.
class ScriptedVideo : public services::RewardedVideo {
public:
    bool ready = true;
    std::vector<std::function<void()>> playing;
    bool Ready() const override { return ready; }
    bool Show(std::function<void()> onWatched) override {
        playing.push_back(std::move(onWatched));
        return true;
    }
};

TEST(AdDispatch, ARewardPaysTheKindAndPayloadItWasAskedForAndWaitsForItsScreen) {
    TestWorld world;
    ads::AdDispatch& dispatch = ads::AdDispatch::Get();
    ScriptedVideo video;
    std::vector<std::pair<ads::AdKind, int>> paid;
    auto payer = [&paid](const ads::AdToken& t) { paid.emplace_back(t.kind, t.payload); };
    const int calendar = dispatch.Attach(ads::AdKind::DoubleReward, payer);
    dispatch.Attach(ads::AdKind::DailyCollect, payer);

    // The calendar asks for day 12, then the timed collect for point 3; the calendar's video ends first.
    ASSERT_TRUE(dispatch.Request(video, ads::AdKind::DoubleReward, 12));
    ASSERT_TRUE(dispatch.Request(video, ads::AdKind::DailyCollect, 3));
    video.playing[0]();
    EXPECT_EQ(paid, (std::vector<std::pair<ads::AdKind, int>>{{ads::AdKind::DoubleReward, 12}}));

    // The calendar closed before its second video ended: the reward waits for the next calendar.
    ASSERT_TRUE(dispatch.Request(video, ads::AdKind::DoubleReward, 13));
    dispatch.Detach(ads::AdKind::DoubleReward, calendar);
    video.playing[2]();
    EXPECT_EQ(dispatch.Waiting(), 1u);
    video.playing[1]();
    const int reopened = dispatch.Attach(ads::AdKind::DoubleReward, payer);
    EXPECT_EQ(paid, (std::vector<std::pair<ads::AdKind, int>>{{ads::AdKind::DoubleReward, 12},
                                                              {ads::AdKind::DailyCollect, 3},
                                                              {ads::AdKind::DoubleReward, 13}}));
    EXPECT_EQ(dispatch.Waiting(), 0u);
    dispatch.Detach(ads::AdKind::DoubleReward, reopened);
    dispatch.Attach(ads::AdKind::DoubleReward, payer);
    EXPECT_EQ(paid.size(), 3u);  // paid once
}

TEST(AdDispatch, NoVideoGivesNoToken) {
    TestWorld world;
    ScriptedVideo video;
    video.ready = false;
    EXPECT_FALSE(ads::AdDispatch::Get().Request(video, ads::AdKind::CupCard, 1));
    services::RewardedVideo none;  // the build's stand-in never has a video
    EXPECT_FALSE(ads::AdDispatch::Get().Request(none, ads::AdKind::CupCard, 1));
    EXPECT_TRUE(video.playing.empty());
}

class CountedFullScreen : public services::FullScreenAd {
public:
    bool ready = false;
    int shown = 0, requests = 0;
    bool Ready() const override { return ready; }
    bool Show() override {
        ++shown;
        ready = false;
        return true;
    }
    void Request() override { ++requests; }
};

TEST(AdDispatch, AFullScreenAdvertisementShowsWhenReadyAndTheNextIsAlwaysAskedFor) {
    TestWorld world;
    ads::AdDispatch& dispatch = ads::AdDispatch::Get();
    EXPECT_FALSE(dispatch.ShowAdFull());  // the build's stand-in has none
    auto ad = std::make_shared<CountedFullScreen>();
    dispatch.SetFullScreen(ad);
    EXPECT_FALSE(dispatch.ShowAdFull());
    EXPECT_EQ(ad->shown, 0);
    EXPECT_EQ(ad->requests, 1);
    ad->ready = true;
    EXPECT_TRUE(dispatch.ShowAdFull());
    EXPECT_FALSE(dispatch.ShowAdFull());
    EXPECT_EQ(ad->shown, 1);
    EXPECT_EQ(ad->requests, 3);
    dispatch.SetFullScreen(nullptr);
}

}  // namespace
