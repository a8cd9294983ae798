/*
 * Runs the engine's demo components in a test world, one through the automation driver and one by
 * advancing frames directly. The first test clicks a button by its object path and reads the label
 * back, so it depends on the scene content as well as on the code. The second compares an
 * orbiter's angle, ball position and draw output after one second.
 */
#include <gtest/gtest.h>

#include "engine/automation/AutomationDriver.h"
#include "engine/automation/DemoCounter.h"
#include "engine/automation/DemoOrbiter.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace {

// The demo scene of the real content: its button, wired in the scene file, counts into the label.
TEST(AutomationEngineDemo, ThePlayButtonCountsClicksIntoTheCounter) {
    TestWorld world;
    ASSERT_TRUE(world.LoadScene("EngineDemo"));
    world.Frame();
    std::string error;
    auto script = engine::AutomationScript::Parse(R"({"steps": [
        {"expect": {"text": "Canvas/Main/Counter", "equals": "Clicks: 0"}},
        {"click": "Canvas/Main/BtnPlay"},
        {"click": "Canvas/Main/BtnPlay"},
        {"expect": {"text": "Canvas/Main/Counter", "equals": "Clicks: 2"}}
    ]})",
                                                  "demo", error);
    ASSERT_TRUE(script) << error;
    auto r = world.engine().Module<engine::AutomationDriver>().Run(*script);
    EXPECT_TRUE(r.passed) << r.Describe();
    // The script has checked the label's text; this checks the count in the component itself, so a
    // label that merely looks right is not enough.
    EXPECT_EQ(world.engine().FindObjectOfType<engine::DemoCounter>()->clicks(), 2);
}

TEST(AutomationEngineDemo, OrbitersTurnWithTheScaledClockAndDrawTheirBall) {
    TestWorld world;
    engine::GameObject* o = world.Create("Orbit");
    o->transform()->SetPosition({1, 1, 0});
    auto* orbiter = o->AddComponent<engine::DemoOrbiter>();  // 90 degrees a second on a ring of 2
    world.Frames(60);                                        // one second
    // From angle 0, 90 degrees a second for one second gives 90. The ball is then straight above
    // the centre {1, 1} at distance 2, hence {1, 3}. Half a degree on that ring is about 0.017
    // units, which fits the 0.02 allowed below.
    EXPECT_NEAR(orbiter->angle(), 90, 0.5);
    EXPECT_NEAR(orbiter->BallPosition().x, 1, 0.02);
    EXPECT_NEAR(orbiter->BallPosition().y, 3, 0.02);
    engine::DrawList list;
    orbiter->DrawWorld(list);
    // Has to stop the test when nothing was drawn, because back() needs at least one item.
    ASSERT_FALSE(list.items().empty());
    const engine::DrawItem& ball = list.items().back();
    EXPECT_EQ(ball.kind, engine::DrawItem::Kind::FilledCircle);
    EXPECT_NEAR(ball.a.y, 3, 0.02);
}

}  // namespace
