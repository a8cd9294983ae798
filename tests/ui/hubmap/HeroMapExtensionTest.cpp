// The self-contained hub walker: a joystick straight up moves it at (0, 0.6 × speed) without turning, one
// to the left turns it left and moves it at (-0.8 × speed, 0); it stays inside its strip, is drawn in
// front when lower, and stands idle once the stick is let go.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"
#include "ui/hubmap/HeroMapExtension.h"

namespace {

TEST(HeroMapExtension, TheJoystickSetsItsHeadingAndVelocityAndTheStripHoldsIt) {
    TestWorld world;
    engine::GameObject* figure = world.Create("Walker");
    auto* body = figure->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* walker = figure->AddComponent<HeroMapExtension>();
    walker->rigi = body;
    world.Frame();

    struct Case {
        engine::Vector2 stick;
        engine::Vector2 velocity;
        float scaleX;
    } cases[] = {
        {{0, 1}, {0, 3}, 1},     // straight up: no turn
        {{-1, 0}, {-4, 0}, 1},   // left: faces left (scale 1)
        {{1, -1}, {3, -3}, -1},  // down and to the right: turned
    };
    for (const Case& c : cases) {
        walker->PlayerMove(c.stick);
        world.Frame();
        EXPECT_FLOAT_EQ(body->velocity().x, c.velocity.x) << c.stick.x << "," << c.stick.y;
        EXPECT_FLOAT_EQ(body->velocity().y, c.velocity.y) << c.stick.x << "," << c.stick.y;
        EXPECT_FLOAT_EQ(figure->transform()->localScale().x, c.scaleX);
    }
    walker->StopMove();
    world.Frame();
    EXPECT_EQ(walker->Run, -1);
    EXPECT_FLOAT_EQ(body->velocity().x, 0);
    EXPECT_FLOAT_EQ(body->velocity().y, 0);

    figure->transform()->SetPosition({40, -8, 0});
    world.Frame();
    const engine::Vector3 p = figure->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 25);
    EXPECT_FLOAT_EQ(p.y, -5.5f);
    EXPECT_FLOAT_EQ(p.z, -8) << "the depth follows the height before the clamp";
}

}  // namespace
