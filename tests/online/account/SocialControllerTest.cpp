// The start-up of the outside services: the social network initialised once (its app events in the
// analytics log), the games service configured and made active whatever became of the social network,
// and analytics collection switched on only when its dependencies are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/account/SocialController.h"
#include "services/Analytics.h"
#include "services/Platform.h"
#include "services/SocialPlatform.h"
#include "support/TestWorld.h"

namespace {

// The names of the analytics events logged so far.
std::vector<std::string> Events() {
    std::vector<std::string> names;
    std::ifstream in(services::Platform::Get().analytics().FilePath());
    // Without a log file the stream yields no lines, so the result is empty, the same as when no
    // event was logged.
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("\"name\":\"");
        // The marker "name":" is 8 characters long, so the value starts at at + 8 and ends before
        // the next quote. With the marker at 20 and that quote at 33, the name is the 33 - 20 - 8
        // = 5 characters from 28.
        if (at != std::string::npos && line.find("\"kind\":\"event\"") != std::string::npos)
            names.push_back(line.substr(at + 8, line.find('"', at + 8) - at - 8));
    }
    return names;
}

// Matches a fragment anywhere in a recent line. The tests clear the recent lines first, or a line
// from an earlier start would count.
bool Logged(const std::string& text) {
    const auto& lines = engine::Log::Recent();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
}

// The checks follow directly on this one frame, so the controller has to finish its start-up work
// within it.
void StartUp(TestWorld& world) {
    world.Create("Social")->AddComponent<SocialController>();
    world.Frame();
}

TEST(SocialController, SetsUpTheSocialNetworkOnceTheGamesServiceAndAnalytics) {
    const std::vector<std::string> activated = {services::SocialPlatform::kActivateAppEvent,
                                                SocialController::kSceneEvent};
    struct Case {
        const char* name;
        bool initFails;
        std::vector<std::string> events;
        const char* logged;
    };
    // The expected list is empty on failure: neither the activation nor the scene event may be
    // logged then.
    for (const Case& c :
         {Case{"initialised", false, activated, "Success to Initialize the Facebook SDK"},
          Case{"the social network fails", true, {}, "Failed to Initialize the Facebook SDK"}}) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        engine::Log::ClearRecent();
        services::SocialPlatform& social = services::SocialPlatform::Get();
        // Set before the controller starts, since its start-up is what meets the failure.
        social.SetSocialInitFails(c.initFails);
        StartUp(world);
        EXPECT_EQ(social.SocialInitialized(), !c.initFails);
        EXPECT_TRUE(social.GamesServiceActive())
            << "the games service is set up whatever the social network did";
        EXPECT_TRUE(social.GamesServiceDebugLog());
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(Events(), c.events);
    }
}

TEST(SocialController, AnalyticsCollectsOnlyOnceItsDependenciesAreThere) {
    struct Case {
        int status;
        bool collecting;
        bool errorLogged;
    };
    for (const Case& c : {Case{0, true, false}, Case{2, false, true}, Case{-1, false, true}}) {
        SCOPED_TRACE(c.status);
        TestWorld world;
        engine::Log::ClearRecent();
        services::SocialPlatform::Get().SetAnalyticsStatus(c.status);
        // Collection is off beforehand, so finding it on can only be the work of the start-up.
        services::Platform::Get().analytics().SetCollectionEnabled(false);
        StartUp(world);
        EXPECT_EQ(services::Platform::Get().analytics().CollectionEnabled(), c.collecting);
        // Compared both ways: statuses 2 and -1 must be logged with their number, and status 0
        // must leave no such line.
        EXPECT_EQ(Logged("analytics dependencies: status " + std::to_string(c.status)), c.errorLogged);
        EXPECT_TRUE(services::SocialPlatform::Get().GamesServiceActive()) << "sign-in and play go on";
    }
}

TEST(SocialController, ASecondStartUpOnlyReportsAnotherActivation) {
    TestWorld world;
    StartUp(world);
    engine::Log::ClearRecent();
    StartUp(world);
    // Order counts here: activation and scene event from the first start, then one more activation
    // and no second scene event.
    EXPECT_EQ(Events(), (std::vector<std::string>{services::SocialPlatform::kActivateAppEvent,
                                                  SocialController::kSceneEvent,
                                                  services::SocialPlatform::kActivateAppEvent}));
    // This fragment is part of both the success and the failure message, so its absence shows that
    // no second initialisation was reported either way.
    EXPECT_FALSE(Logged("Initialize the Facebook SDK"));
    EXPECT_EQ(services::SocialPlatform::Get().GamesServiceInits(), 2) << "configured and activated again";
}

}  // namespace
