/*
 * Loads the scenes of the core fixtures, at once and in the background, and checks when the old
 * objects go, what outlives the switch and when the new ones can be found. A switch made by
 * LoadScene settles over a frame: the old objects are still alive when the call returns and are
 * gone after the next Frame().
 */
#include <gtest/gtest.h>

#include "engine/core/Probes.h"
#include "support/TestWorld.h"

namespace {

using coretest::Probe;

class Scenes : public ::testing::Test {
protected:
    TestWorld world{TestWorld::Fixtures("core")};
};

TEST_F(Scenes, LoadResolvesPathsAcrossRootsAndFindsByPath) {
    ASSERT_TRUE(world.LoadScene("Start"));
    EXPECT_EQ(world.engine().scenes().activeScene(), "Start");
    engine::GameObject* btn = world.engine().Find("Canvas/Main/BtnPlay");
    ASSERT_NE(btn, nullptr);
    engine::GameObject* hero = world.engine().Find("World/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(btn->GetComponent<Probe>()->target.Get(), hero);
    EXPECT_EQ(world.engine().Find("World/Hero/Hidden"), nullptr);  // inactive
    EXPECT_NE(world.engine().FindIncludingInactive("World/Hero/Hidden"), nullptr);
}

TEST_F(Scenes, SwitchingDestroysTheOldSceneButKeepsSurvivors) {
    ASSERT_TRUE(world.LoadScene("Start"));
    engine::GameObject* keeper = world.Create("Keeper");
    keeper->DontDestroyOnLoad();
    // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
    engine::Ref<engine::GameObject> old(world.engine().Find("World"));
    std::vector<std::string> loaded;
    // Added after Start has loaded, so the list holds Next alone.
    world.engine().scenes().AddSceneLoaded([&](const std::string& n) { loaded.push_back(n); });
    ASSERT_TRUE(world.engine().scenes().LoadScene("Next"));
    EXPECT_TRUE(old);  // at the end of the frame
    world.Frame();
    EXPECT_FALSE(old);
    EXPECT_NE(world.engine().Find("Keeper"), nullptr);
    EXPECT_NE(world.engine().Find("NextRoot"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Next"}));
}

TEST_F(Scenes, BackgroundLoadStopsAtNinetyPercentUntilAllowed) {
    auto op = world.engine().scenes().LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        world.Frame();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // Held back, the load climbs to 0.9 and waits there; once activation is allowed, a single
    // frame finishes it.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.engine().Find("NextRoot"), nullptr);
    op->allowSceneActivation = true;
    world.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(world.engine().Find("NextRoot"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsRefused) {
    EXPECT_FALSE(world.engine().scenes().LoadScene("Nope"));
    // A refused background load still returns an operation to ask, with failed() true before any
    // frame has run.
    auto op = world.engine().scenes().LoadSceneAsync("../core/scenes/Start");
    EXPECT_TRUE(op->failed());
}

}  // namespace
