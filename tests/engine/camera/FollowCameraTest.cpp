/*
 * Checks how a following camera gets its position from weighted targets, offsets, bounds, rooms,
 * smoothing and shaking. The fixture gives a test its own world with one camera at (0, 0, -10);
 * the test then places targets, changes settings and runs frames, and the position read afterwards
 * is the result. Changed settings show once a frame has run, while Snap moves the camera within
 * the call. The expected values lean on that start: an axis with nothing to follow keeps its
 * coordinate, and z stays at -10.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

using engine::CameraTarget;
using engine::FollowCamera;
using engine::Vector2;
using engine::Vector3;

namespace {

class FollowCameraTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so world can already create objects here. The
    // z of -10 serves as a mark: the tests expect it back unchanged, even with a target at z 5.
    FollowCameraTest() {
        engine::GameObject* o = world.Create("Camera");
        o->transform()->SetPosition({0, 0, -10});
        cam = o->AddComponent<FollowCamera>();
    }
    engine::Transform* Target(Vector3 at) {
        engine::GameObject* o = world.Create("Target");
        o->transform()->SetPosition(at);
        return o->transform();
    }
    Vector3 Pos() const { return cam->transform()->position(); }

    TestWorld world{TestWorld::Fixtures("camera")};
    FollowCamera* cam = nullptr;
};

// An eps of 0 demands exact equality, which the shake tests use to show that no remainder of a
// shake stays in the position.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(FollowCameraTest, FollowsTheWeightedCentreOfItsTargetsPerAxis) {
    auto* a = Target({0, 0, 0});
    auto* b = Target({4, 2, 5});
    // Weights count per axis: (0 * 1 + 4 * 3) / 4 = 3 on x and (0 * 1 + 2 * 3) / 4 = 1.5 on y.
    cam->AddTarget(a, 1, 1);
    cam->AddTarget(b, 3, 3);
    cam->SetOffset({0, 1});
    world.Frame();
    ExpectNear(Pos(), {3, 2.5f, -10});  // focus (3, 1.5) plus the offset; z untouched
    ExpectNear(Vector3(cam->FocusPoint()), {3, 1.5f, 0});

    cam->TargetAt(0)->weightY = 0;  // a pulls only on x
    world.Frame();
    ExpectNear(Pos(), {3, 3, -10});
    cam->TargetAt(1)->offset = {0, -2};
    world.Frame();
    ExpectNear(Pos(), {3, 1, -10});
}

TEST_F(FollowCameraTest, AnAxisWithoutPullOrFollowingHoldsWhereTheCameraIs) {
    auto* a = Target({5, 5, 0});
    cam->AddTarget(a, 0, 1);  // no pull on x
    // The weights on x add up to zero, so there is no centre to compute and x keeps the camera's
    // 0, while y goes to 5.
    world.Frame();
    ExpectNear(Pos(), {0, 5, -10});
    cam->TargetAt(0)->weightX = 1;
    cam->SetFollowHorizontal(false);
    a->SetPosition({8, -1, 0});
    world.Frame();
    ExpectNear(Pos(), {0, -1, -10});
    cam->SetFollowHorizontal(true);
    world.Frame();
    ExpectNear(Pos(), {8, -1, -10});
    cam->ClearTargets();
    a->SetPosition({-20, -20, 0});
    world.Frame();
    ExpectNear(Pos(), {8, -1, -10});
    EXPECT_FALSE(cam->HasTargets());
}

// Without targets both axes hold, but holding must not pin a world position: the rig's move of 3
// on y has to show in the camera.
TEST_F(FollowCameraTest, HoldingCameraIsCarriedByAMovingParent) {
    engine::GameObject* rig = world.Create("Rig");
    cam->transform()->SetParent(rig->transform());
    world.Frame();
    rig->transform()->SetPosition({0, 3, 0});
    world.Frame();
    ExpectNear(Pos(), {0, 3, -10});
}

TEST_F(FollowCameraTest, BoundsKeepTheWholeViewInside) {
    struct Case {
        Vector3 target;
        engine::CameraBounds bounds;
        Vector2 expected;
    };
    // The view is 4 wide and 2 high, so edges at 10 stop the centre at 10 - 2 = 8 and 10 - 1 = 9.
    // The bottom is not switched on, which lets y -30 through unchanged.
    engine::CameraBounds rightTop;
    rightTop.useRight = true;
    rightTop.right = 10;
    rightTop.useTop = true;
    rightTop.top = 10;
    engine::CameraBounds narrow;
    narrow.useLeft = narrow.useRight = true;
    narrow.left = 0;
    narrow.right = 3;  // narrower than the 4 wide view: centred
    const Case cases[] = {
        {{20, 20, 0}, rightTop, {8, 9}},
        {{5, -30, 0}, rightTop, {5, -30}},
        {{-7, 2, 0}, narrow, {1.5f, 2}},
    };
    auto* t = Target({});
    cam->AddTarget(t);
    cam->SetViewHalfSize({2, 1});
    for (const Case& c : cases) {
        t->SetPosition(c.target);
        cam->bounds() = c.bounds;
        world.Frame();
        ExpectNear(Pos(), {c.expected.x, c.expected.y, -10});
    }
    // Zooming in shows less, so the camera may go closer to the edge.
    cam->bounds() = rightTop;
    t->SetPosition({20, 0, 0});
    // Zoom 2 cuts the half width from 2 to 1, so the limit on x moves from 8 to 9.
    cam->SetZoom(2);
    world.Frame();
    ExpectNear(Pos(), {9, 0, -10});
}

TEST_F(FollowCameraTest, RoomHoldsTheViewWhileTheFocusIsInIt) {
    auto* t = Target({4, 2.8f, 0});
    cam->AddTarget(t);
    cam->SetViewHalfSize({2, 1});
    // Hall spans -5 to 5 and -3 to 3. Less half the view, the centre may lie within -3 to 3 and -2
    // to 2, so a focus of (4, 2.8) is held at (3, 2).
    cam->AddRoom("Hall", {0, 0}, {10, 6});
    cam->AddRoom("Yard", {20, 0}, {10, 6}).enabled = false;
    world.Frame();
    ExpectNear(Pos(), {3, 2, -10});
    ASSERT_NE(cam->CurrentRoom(), nullptr);
    EXPECT_EQ(cam->CurrentRoom()->name, "Hall");

    cam->Room("Hall")->center.y = 3;  // the game moves a room: the clamp moves with it
    world.Frame();
    ExpectNear(Pos(), {3, 2.8f, -10});

    t->SetPosition({21, 4, 0});  // in the disabled room: no clamp
    world.Frame();
    ExpectNear(Pos(), {21, 4, -10});
    EXPECT_EQ(cam->CurrentRoom(), nullptr);
    EXPECT_EQ(cam->RoomAt(1)->name, "Yard");
    EXPECT_EQ(cam->RoomAt(2), nullptr);
}

TEST_F(FollowCameraTest, SmoothingEasesTowardTheWantedPosition) {
    auto* t = Target({0, 0, 0});
    cam->AddTarget(t);
    cam->SetSmoothTime(0.5f);
    world.Frame();  // the first step goes there at once
    ExpectNear(Pos(), {0, 0, -10});
    t->SetPosition({10, 0, 0});
    world.Frame();
    // The easing is exponential: a frame of 1/60 s with a smooth time of 0.5 covers 1 - e^(-1/30),
    // about 0.033 of the gap, so x is near 0.33 after this frame.
    float k = 1 - std::exp(-(1.0f / 60) / 0.5f);
    EXPECT_NEAR(Pos().x, 10 * k, 1e-4f);
    world.Frames(300);
    EXPECT_NEAR(Pos().x, 10, 1e-3f);
    t->SetPosition({-5, 0, 0});
    cam->Snap();
    EXPECT_EQ(Pos().x, -5);
}

TEST_F(FollowCameraTest, TargetsFadeInAndOut) {
    auto* a = Target({0, 0, 0});
    auto* b = Target({10, 0, 0});
    cam->AddTarget(a);
    // The last argument is the fade time in seconds. After 30 frames of 1/60 s b weighs 0.5
    // against the 1 of a, giving 10 * 0.5 / 1.5 = 3.33; at full weight the centre is 5.
    cam->AddTarget(b, 1, 1, 1.0f);
    world.Frames(30);
    EXPECT_NEAR(Pos().x, 10 * 0.5f / 1.5f, 1e-3f);
    world.Frames(40);
    EXPECT_NEAR(Pos().x, 5, 1e-4f);
    // A target that fades out still counts until its weight has run down, and 61 frames are one
    // more than that second needs.
    EXPECT_TRUE(cam->RemoveTarget(b, 1.0f));
    EXPECT_EQ(cam->TargetCount(), 2);
    world.Frames(61);
    EXPECT_EQ(cam->TargetCount(), 1);
    EXPECT_NEAR(Pos().x, 0, 1e-4f);
    EXPECT_FALSE(cam->RemoveTarget(b));
    // Adding a present target again updates it rather than doubling it.
    cam->AddTarget(a, 2, 2);
    EXPECT_EQ(cam->TargetCount(), 1);
    EXPECT_EQ(cam->TargetAt(0)->weightX, 2);
}

TEST_F(FollowCameraTest, ADestroyedTargetIsSkippedButKeepsItsPlace) {
    auto* a = Target({2, 0, 0});
    auto* b = Target({6, 0, 0});
    cam->AddTarget(a);
    cam->AddTarget(b);
    world.Frame();
    EXPECT_NEAR(Pos().x, 4, 1e-4f);
    // Slot 1 stays in the list, so later indices do not shift; its reference reads null and it
    // adds no weight, which leaves x at 2.
    world.engine().Destroy(b->gameObject());
    world.Frames(2);
    EXPECT_NEAR(Pos().x, 2, 1e-4f);
    ASSERT_EQ(cam->TargetCount(), 2);
    EXPECT_EQ(cam->TargetAt(1)->transform.Get(), nullptr);
    cam->TargetAt(1)->transform = a;  // the game points the slot at another object
    world.Frame();
    EXPECT_NEAR(Pos().x, 2, 1e-4f);
}

TEST_F(FollowCameraTest, ShakeByPresetMovesTheViewAndSettlesOnTheFollowPosition) {
    auto* t = Target({1, 1, 0});
    cam->AddTarget(t);
    world.Frame();
    EXPECT_TRUE(cam->Shake("Big"));  // built in: 0.5 s
    bool shook = false;
    for (int i = 0; i < 20; ++i) {
        t->Translate({0.1f, 0, 0});  // the target keeps moving: the camera follows while shaking
        world.Frame();
        Vector3 p = Pos();
        shook |= std::fabs(p.x - t->position().x) > 1e-3f || std::fabs(p.y - 1) > 1e-3f;
        EXPECT_LT(std::fabs(p.x - t->position().x), 0.51f);
        EXPECT_LT(std::fabs(p.y - 1), 0.51f);
    }
    EXPECT_TRUE(shook);
    // With the 20 frames above this makes 32, about 0.53 s, just past the 0.5 s of the shake.
    world.Frames(12);
    ExpectNear(Pos(), {t->position().x, 1, -10}, 0);
    EXPECT_FALSE(cam->shaker()->IsShaking());
}

TEST_F(FollowCameraTest, UnknownPresetsShakeNothing) {
    world.Frame();
    // Cleared after the first frame, so the 3 entries expected below are one for each refused
    // call.
    engine::Log::ClearRecent();
    EXPECT_FALSE(cam->Shake("Earthquake"));
    EXPECT_FALSE(cam->Shake(0));
    EXPECT_FALSE(cam->Shake(-1));
    EXPECT_EQ(engine::Log::Recent().size(), 3u);
    world.Frame();
    ExpectNear(Pos(), {0, 0, -10}, 0);
}

TEST_F(FollowCameraTest, TemplateBringsTargetsBoundsRoomsAndPresets) {
    engine::GameObject* rig = world.Spawn("templates/Rig");
    ASSERT_NE(rig, nullptr);
    auto* c = rig->transform()->Find("Camera")->GetComponent<FollowCamera>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->TargetCount(), 1);
    EXPECT_EQ(c->TargetAt(0)->transform.Get(), rig->transform()->Find("Hero"));
    world.Frame();
    // Hero (3, 0) plus the target offset (0, 1), kept 2 units (half the view) inside the Arena room.
    ExpectNear(c->transform()->position(), {2, 1, -10});
    ASSERT_EQ(c->shakePresets().size(), 2u);
    EXPECT_EQ(c->shakePresets()[0]->name, "Quake");
    EXPECT_FLOAT_EQ(c->shakePresets()[0]->settings.duration, 0.4f);
    // A preset without a name takes its file's; values out of range are clamped.
    const engine::ShakePreset& tremor = *c->shakePresets()[1];
    EXPECT_EQ(tremor.name, "Tremor");
    EXPECT_EQ(tremor.settings.duration, 0);
    EXPECT_EQ(tremor.settings.vibrato, 1);
    EXPECT_EQ(tremor.settings.randomness, 1);
    // A preset starts by name or by index, and index 0 is Quake again. Its 0.4 s are over after
    // the 31 frames that follow.
    EXPECT_TRUE(c->Shake("Quake"));
    EXPECT_TRUE(c->Shake(0));
    world.Frame();
    EXPECT_TRUE(c->shaker()->IsShaking());
    world.Frames(30);
    ExpectNear(c->transform()->position(), {2, 1, -10}, 0);
}

TEST_F(FollowCameraTest, TheViewComesFromTheCameraOnTheSameObject) {
    auto* lens = cam->gameObject()->AddComponent<engine::Camera>();
    lens->orthographicSize = 2;  // 2 high, 2 x 1280 / 720 wide (half sizes)
    auto* t = Target({50, 50, 0});
    cam->AddTarget(t);
    cam->SetViewHalfSize({0.5f, 0.5f});  // not used while the camera gives the view
    cam->bounds().useRight = cam->bounds().useTop = true;
    cam->bounds().right = cam->bounds().top = 10;
    // Half the view is 2 * 1280 / 720 = 3.56 wide and 2 high, so the limits are 6.44 and 8. The
    // stored half size of 0.5 would have given 9.5, as it does at the end.
    world.Frame();
    ExpectNear(Pos(), {10 - 2 * 1280.0f / 720.0f, 8, -10});
    lens->orthographicSize = 4;  // the cinematic zooms out: the clamp follows at once
    world.Frame();
    ExpectNear(Pos(), {10 - 4 * 1280.0f / 720.0f, 6, -10});
    cam->SetViewFromCamera(false);
    world.Frame();
    ExpectNear(Pos(), {9.5f, 9.5f, -10});
}
