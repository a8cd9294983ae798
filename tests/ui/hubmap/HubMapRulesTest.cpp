// The hub map's rules: the walker's velocity table, its heading from the joystick, the clamp and the
// joystick arrow's angle.
#include <gtest/gtest.h>

#include "ui/hubmap/HubMapRules.h"

using namespace hub_map;

TEST(HubMap, VelocityTableTimesSpeed) {
    struct Case {
        int a, upAndDown;
        engine::Vector2 velocity;
    } cases[] = {
        {0, 1, {3, 3}},  {0, -1, {3, -3}},  {0, 0, {4, 0}},   // moving right
        {1, 1, {-3, 3}}, {1, -1, {-3, -3}}, {1, 0, {-4, 0}},  // moving left
        {2, 1, {0, 3}},  {2, -1, {0, -3}},  {2, 0, {7, 7}},   // vertical only: no up or down keeps it
    };
    for (const Case& c : cases) {
        const engine::Vector2 v = Velocity(c.a, c.upAndDown, 5, {7, 7});
        EXPECT_FLOAT_EQ(v.x, c.velocity.x) << c.a << "/" << c.upAndDown;
        EXPECT_FLOAT_EQ(v.y, c.velocity.y) << c.a << "/" << c.upAndDown;
    }
}

TEST(HubMap, HeadingClampAndArrow) {
    struct Case {
        engine::Vector2 joystick;
        int run, upAndDown;
        float angle;
    } cases[] = {
        {{0, 1}, 2, 1, 0},    // straight up: vertical only, no turn
        {{-1, 0}, 0, 0, 90},  // left
        {{1, 0}, 1, 0, -90},  // right: negative
        {{0, -1}, 2, -1, 180}, {{1, 1}, 1, 1, -45},
    };
    for (const Case& c : cases) {
        const Heading h = HeadingOf(c.joystick);
        EXPECT_EQ(h.run, c.run);
        EXPECT_EQ(h.upAndDown, c.upAndDown);
        EXPECT_NEAR(ArrowAngle(c.joystick), c.angle, 1e-3f);
    }
    EXPECT_FLOAT_EQ(ArrowAngle({0, 0}), 0);
    const engine::Vector2 p = Clamp({30, -6}, kMoveBound);
    EXPECT_FLOAT_EQ(p.x, 25);
    EXPECT_FLOAT_EQ(p.y, -5.4f);
    const engine::Vector2 q = Clamp({-10, -3}, kWalkerClamp);
    EXPECT_FLOAT_EQ(q.x, -9);
    EXPECT_FLOAT_EQ(q.y, -3.5f);
}
