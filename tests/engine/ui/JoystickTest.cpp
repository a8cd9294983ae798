/*
 * Checks how a Joystick turns pointer positions, held keys and script calls into one direction of
 * length at most one. Each test builds a Stick, which puts a joystick on its own canvas and logs
 * the start, move and end events. Input is then sent frame by frame, and both the joystick's state
 * and the log are compared. The log must pair each start with an end, even when pointer and keys
 * overlap.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTestSupport.h"

using engine::Joystick;
using engine::Vector2;

namespace {

// A joystick whose area is the 300 x 300 square at (100, 100); its rest centre is (250, 250).
struct Stick {
    TestWorld world;
    Joystick* joystick = nullptr;
    std::vector<std::string> log;
    std::vector<Vector2> moves;

    explicit Stick(Joystick::Mode mode) {
        engine::Canvas* canvas = uitest::MakeCanvas(world.engine());
        auto* rt = uitest::MakeRect(canvas->transform(), "Joystick", {100, 100, 300, 300});
        joystick = rt->gameObject()->AddComponent<Joystick>();
        joystick->SetMode(mode);
        joystick->radius = 80;
        // The listeners capture this, so a Stick has to stay where it was built; a copy's joystick
        // would still write to the first one's log.
        joystick->onMoveStart.AddListener([this] { log.push_back("start"); });
        joystick->onMove.AddListener([this](Vector2 d) { moves.push_back(d); });
        joystick->onMoveEnd.AddListener([this] { log.push_back("end"); });
        world.Frame();
    }
    engine::Input& input() { return world.engine().Module<engine::Input>(); }
};

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(JoystickPointer, StaticStickPointsFromItsCentreToThePointer) {
    Stick s(Joystick::Mode::Static);
    uitest::Down(s.world, {290, 250});  // 40 right of the centre: half the radius
    EXPECT_TRUE(s.joystick->IsMoving());
    ExpectNear(s.joystick->Direction(), {0.5f, 0});
    // 200 above the centre is 2.5 times the radius of 80, so the result is clamped instead of
    // reaching 2.5.
    uitest::MoveTo(s.world, {250, 450});  // far above: cut to length one
    ExpectNear(s.joystick->Direction(), {0, 1});
    uitest::MoveTo(s.world, {255, 250});  // inside the dead zone
    ExpectNear(s.joystick->Direction(), {0, 0});
    EXPECT_TRUE(s.joystick->IsMoving());
    // Taken before the release, so the later comparison also fails if letting go sends one more
    // move.
    size_t movesHeld = s.moves.size();
    EXPECT_GE(movesHeld, 3u);  // one every frame while held
    uitest::Up(s.world, {255, 250});
    EXPECT_FALSE(s.joystick->IsMoving());
    EXPECT_EQ(s.log, (std::vector<std::string>{"start", "end"}));
    s.world.Frames(3);
    EXPECT_EQ(s.moves.size(), movesHeld);
    uitest::Down(s.world, {600, 600});  // outside the area: not grabbed
    EXPECT_FALSE(s.joystick->IsMoving());
    uitest::Up(s.world, {600, 600});
}

TEST(JoystickPointer, DynamicStickPutsItsBaseWhereThePointerWentDown) {
    Stick s(Joystick::Mode::Dynamic);
    uitest::Down(s.world, {150, 150});
    ExpectNear(s.joystick->BaseCenter(), {150, 150});
    ExpectNear(s.joystick->Direction(), {0, 0});
    // 40 below the new base over a radius of 80 gives -0.5; measured from the rest centre it would
    // point down and left.
    uitest::MoveTo(s.world, {150, 110});
    ExpectNear(s.joystick->Direction(), {0, -0.5f});
    uitest::MoveTo(s.world, {300, 150});
    ExpectNear(s.joystick->Direction(), {1, 0});
    uitest::Up(s.world, {300, 150});
    ExpectNear(s.joystick->BaseCenter(), {250, 250});  // back at rest
}

TEST(JoystickKeys, ArrowsOrWasdDriveItWhenNoPointerDoes) {
    Stick s(Joystick::Mode::Static);
    s.input().PushKey("d", true);
    s.world.Frame();
    ExpectNear(s.joystick->Direction(), {1, 0});
    s.input().PushKey("up", true);
    s.world.Frame();
    // Right and up together would be (1, 1), which has to be scaled back to length one: about
    // 0.707 on each axis.
    float h = std::sqrt(0.5f);
    ExpectNear(s.joystick->Direction(), {h, h});
    // The pointer takes over without a new start, and the keys come back after it.
    uitest::Down(s.world, {250, 170});
    ExpectNear(s.joystick->Direction(), {0, -1});
    uitest::Up(s.world, {250, 170});
    s.world.Frame();
    EXPECT_TRUE(s.joystick->IsMoving());
    ExpectNear(s.joystick->Direction(), {h, h});
    s.input().PushKey("d", false);
    s.input().PushKey("up", false);
    s.world.Frame();
    EXPECT_FALSE(s.joystick->IsMoving());
    // The keys start it, the pointer joins silently, its release ends the move, the held keys
    // start a second one, and releasing them ends that.
    EXPECT_EQ(s.log, (std::vector<std::string>{"start", "end", "start", "end"}));

    // Keys typed into a focused input field do not steer.
    auto* rt = uitest::MakeRect(s.joystick->transform()->parent(), "Field", {600, 100, 200, 40});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    uitest::Tap(s.world, {700, 120});
    // Without focus the "w" below would be expected to steer, so the rest is pointless if this
    // fails.
    ASSERT_TRUE(field->isFocused());
    s.input().PushKey("w", true);
    s.world.Frame();
    EXPECT_FALSE(s.joystick->IsMoving());
}

TEST(JoystickScript, SimulatedMovesHoldUntilReleased) {
    Stick s(Joystick::Mode::Static);
    engine::IJoystick* j = s.joystick;
    j->SimulateMove({3, 4});
    ExpectNear(j->Direction(), {0.6f, 0.8f});
    ASSERT_EQ(s.moves.size(), 1u);  // told at once
    s.world.Frames(2);
    // One move from the call itself plus one for each of the two frames.
    EXPECT_EQ(s.moves.size(), 3u);
    EXPECT_TRUE(j->IsMoving());
    j->SimulateMove({-1, 0});
    ExpectNear(s.moves.back(), {-1, 0});
    j->SimulateRelease();
    EXPECT_FALSE(j->IsMoving());
    EXPECT_EQ(s.log, (std::vector<std::string>{"start", "end"}));
}

}  // namespace
