/*
 * Plays shakes on a single object frame by frame and compares its local position with the rest
 * position it was placed at. The pattern is to start a shake, advance part of its time, check that
 * the object is displaced, then end it by time, by a stop or by disabling, and check that it is
 * back exactly. Frame counts follow from 60 frames to a second, so a shake of 0.5 seconds lasts 30
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/CameraShake.h"
#include "support/TestWorld.h"

using engine::CameraShake;
using engine::ShakeSettings;
using engine::Vector3;

namespace {

// Members are initialised before the constructor body runs, so world and rest are ready when the
// object is built. The object is moved to rest before the component is added. shake is a plain
// pointer to a component of an object in world and must not be used after that object is
// destroyed.
class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        engine::GameObject* o = world.Create("Screen");
        o->transform()->SetLocalPosition(rest);
        shake = o->AddComponent<CameraShake>();
    }
    Vector3 Pos() const { return shake->transform()->localPosition(); }
    static ShakeSettings Settings(float duration, float strength = 1) {
        ShakeSettings s;
        s.duration = duration;
        s.strength = {strength, strength};
        s.vibrato = 20;
        s.randomness = 0.5f;
        return s;
    }

    TestWorld world;
    Vector3 rest{1, 2, 0};
    CameraShake* shake = nullptr;
};

}  // namespace

TEST_F(CameraShakeTest, ShakesWithinItsStrengthAndRestoresTheRestPosition) {
    shake->Shake(Settings(0.5f, 0.3f));
    bool moved = false;
    // Stops one frame short of the 30 that 0.5 seconds take, so the shake is still running after
    // the loop and the next frame ends it.
    for (int i = 0; i < 29; ++i) {
        world.Frame();
        Vector3 d = Pos() - rest;
        moved |= d.Magnitude() > 1e-3f;
        EXPECT_LE(std::fabs(d.x), 0.3f + 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.3f + 1e-5f);
        EXPECT_EQ(d.z, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(shake->IsShaking());
    world.Frame();
    EXPECT_EQ(Pos(), rest);
    EXPECT_FALSE(shake->IsShaking());
    world.Frames(5);
    EXPECT_EQ(Pos(), rest);
}

TEST_F(CameraShakeTest, OverlappingShakesAddUpAndStopAllRestoresAtOnce) {
    shake->Shake(Settings(1));
    world.Frames(10);
    shake->Shake(Settings(0.2f));
    // At this point both shakes are active: the first is 15 frames into 60, the second 5 into 12.
    world.Frames(5);
    EXPECT_NE(Pos(), rest);
    shake->StopAll();
    EXPECT_EQ(Pos(), rest);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraShakeTest, DisablingRestoresTheRestPosition) {
    shake->Shake(Settings(1));
    world.Frames(7);
    shake->SetEnabled(false);
    EXPECT_EQ(Pos(), rest);
}

TEST_F(CameraShakeTest, RestPositionSetWhileShakingIsWhereItReturns) {
    shake->Shake(Settings(0.25f));
    world.Frames(5);
    shake->SetRestPosition({9, 0, 0});
    // The 15 frames of the shake have passed after 25, so the object must stand at the new rest
    // position, not at the old one.
    world.Frames(20);
    EXPECT_EQ(Pos(), (Vector3{9, 0, 0}));
    shake->SetRestPosition({4, 4, 0});  // at rest: moves there
    EXPECT_EQ(Pos(), (Vector3{4, 4, 0}));
}

TEST_F(CameraShakeTest, RegularShakeSwingsAlongItsFirstAngle) {
    ShakeSettings s = Settings(1);
    // With no randomness and an angle of 0 the swing stays on the x axis, which is why y is held
    // near 0 below.
    s.randomness = 0;
    s.initialAngle = 0;
    s.smoothness = 0;
    shake->Shake(s);
    float sign = 0;
    int flips = 0;
    for (int i = 0; i < 59; ++i) {
        world.Frame();
        Vector3 d = Pos() - rest;
        EXPECT_NEAR(d.y, 0, 1e-5f);
        // Samples close to the centre are skipped, as their sign says nothing; a flip is counted
        // when a clear displacement has the opposite sign to the last clear one. The initial 0
        // keeps the first sample from counting.
        if (std::fabs(d.x) > 1e-3f) {
            float now = d.x > 0 ? 1.0f : -1.0f;
            if (sign != 0 && now != sign) ++flips;
            sign = now;
        }
    }
    EXPECT_GE(flips, 10);
}

TEST_F(CameraShakeTest, UnscaledShakeRunsWhileTheGameIsPaused) {
    ShakeSettings s = Settings(0.5f);
    s.unscaled = true;
    engine::Time::SetTimeScale(0);
    shake->Shake(s);
    world.Frames(10);
    EXPECT_NE(Pos(), rest);
    // Together with the 10 frames above this makes 30, the full 0.5 seconds, although scaled time
    // has not moved.
    world.Frames(20);
    EXPECT_EQ(Pos(), rest);

    shake->Shake(Settings(0.5f));  // scaled: holds still at time scale 0
    world.Frames(60);
    EXPECT_TRUE(shake->IsShaking());
    engine::Time::SetTimeScale(1);
    world.Frames(30);
    EXPECT_EQ(Pos(), rest);
}

TEST_F(CameraShakeTest, SameSeedSameShake) {
    // Each run builds its own world from the seed, so no random state carries over, and samples at
    // frame 9 of 60, in the middle of the shake.
    auto run = [](uint32_t seed) {
        TestWorld w(RAVUDE_TEST_CONTENT_DIR, seed);
        auto* s = w.Create()->AddComponent<CameraShake>();
        ShakeSettings settings;
        settings.duration = 1;
        settings.randomness = 1;
        s->Shake(settings);
        w.Frames(9);
        return s->transform()->localPosition();
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

// The shake moves another object here, while Pos() still reads the component's own one, which must
// stay at rest even when the target is destroyed mid-shake.
TEST_F(CameraShakeTest, AGoneTargetEndsTheShakeWithoutTouchingTheOwner) {
    engine::GameObject* other = world.Create("Other");
    shake->SetTarget(other->transform());
    shake->Shake(Settings(1));
    world.Frames(3);
    world.engine().DestroyImmediate(other);
    world.Frames(3);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(Pos(), rest);
}

TEST_F(CameraShakeTest, BuiltInPresetsExistAndUnknownNamesDoNot) {
    for (const char* name : {"Small", "Medium", "Big"}) {
        auto s = ShakeSettings::BuiltIn(name);
        ASSERT_TRUE(s.has_value()) << name;
        EXPECT_GT(s->duration, 0);
    }
    EXPECT_LT(ShakeSettings::BuiltIn("Small")->strength.x, ShakeSettings::BuiltIn("Big")->strength.x);
    // Preset names are case-sensitive: "Small" is found and "small" gives an empty optional.
    EXPECT_FALSE(ShakeSettings::BuiltIn("small").has_value());
}
