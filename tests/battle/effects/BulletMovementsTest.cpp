// The projectile flights and thrown objects on the game's own bullet templates: the parabola's arc, the
// ballistic throw by the physics gravity, the lob's launch numbers, the spiral's turn and the fixed
// flight that ends where it stands.
#include <gtest/gtest.h>

#include <cmath>

#include "LabField.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "battle/effects/projectiles/BulletMovements.h"
#include "battle/effects/projectiles/ThrownObjects.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"

namespace effectstest {
namespace {

using namespace BrackwynGames::Bullet2D;

// Sets just the goal and starts the flight, with no enemy layer, owner or skill, as these tests
// only measure movement. The goal must be set before StartBullet. Returns null when the spawn
// yields no bullet, which callers assert on first.
Bullet2D* Fire(LabField& f, const std::string& path, engine::Vector3 from, engine::Vector3 to) {
    engine::GameObject* t = f.world.Template(path);
    auto* b = BrackwynGames::Pooling::PoolFactory::Spawn<Bullet2D>(t, from, engine::Quaternion::Identity());
    if (!b) return nullptr;
    b->TargetPosition = to;
    b->StartBullet();
    return b;
}

TEST(BulletMovements, TheParabolaIsZeroAtBothEndsAndItsHeightHalfway) {
    struct Case {
        float x, expected;
    };
    // With t = x / 4 the height is 4 * 1.5 * t * (1 - t): x = 1 gives 6 * 0.25 * 0.75 = 1.125, and
    // x = 3 mirrors it.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{2, 1.5f}, Case{1, 1.125f}, Case{3, 1.125f}})
        EXPECT_FLOAT_EQ(MoveParabolic::ArcAt(c.x, 0, 4, 1.5f), c.expected) << c.x;
}

TEST(BulletMovements, AParabolicShotLandsOnItsGoalOverItsArc) {
    LabField f;
    Bullet2D* b = Fire(f, "bullets/ArcShot", {0, -0.5f, 0}, {3, 0.5f, 0});
    ASSERT_NE(b, nullptr);
    auto* arc = b->gameObject()->GetComponent<MoveParabolic>();
    float highest = -10;
    // Stops on the frame of arrival, so the position read afterwards is the landing point. The cap
    // of 60 frames keeps a shot that never arrives from looping forever.
    for (int i = 0; i < 60 && !arc->ReachedTarget(); ++i) {
        f.world.Frame();
        // Sampled once a frame, so the highest value can lie slightly under the true peak; the
        // check below allows 0.01 for that.
        highest = std::max(highest, b->CachedTransform()->position().y);
    }
    ASSERT_TRUE(arc->ReachedTarget());
    EXPECT_NEAR(b->CachedTransform()->position().x, 3, 1e-5f);
    EXPECT_NEAR(b->CachedTransform()->position().y, 0.5f, 1e-5f);

    // The line from -0.5 to 0.5 plus the arc of 1 peaks at x = 1.875, at 0.125 + 0.9375.
    EXPECT_NEAR(highest, 1.0625f, 0.01f);
}

TEST(BulletMovements, TheBallisticThrowStartsWithTheVelocityThatLandsAfterItsTime) {
    const engine::Vector2 g = engine::Physics2D::kDefaultGravity;
    // The sideways speed is distance / time and the upward speed is (height + g / 2 * time^2) /
    // time. For 4 across, 0 up and 1 s that is 4 and 4.905, half of 9.81.
    engine::Vector2 v = MoveParabolicPhysics::LaunchVelocity(4, 0, 1, g);
    EXPECT_FLOAT_EQ(v.x, 4);
    EXPECT_FLOAT_EQ(v.y, 4.905f);
    v = MoveParabolicPhysics::LaunchVelocity(-2, 1, 0.5f, g);
    EXPECT_FLOAT_EQ(v.x, -4);
    EXPECT_FLOAT_EQ(v.y, (1 + 4.905f * 0.25f) / 0.5f);

    LabField f;
    Bullet2D* b = Fire(f, "bullets/Bomb", {-2, -0.5f, 0}, {2, -0.5f, 0});
    ASSERT_NE(b, nullptr);
    auto* bomb = b->gameObject()->GetComponent<MoveParabolicPhysics>();
    f.Seconds(1.02f);
    ASSERT_TRUE(bomb->ReachedTarget());
    EXPECT_NEAR(b->CachedTransform()->position().x, 2, 0.1f);
    EXPECT_NEAR(b->CachedTransform()->position().y, -0.5f, 0.15f);
}

TEST(BulletMovements, ALobAtFortyFiveDegreesHasTheRangeOfItsDistance) {
    LabField f;
    engine::GameObject* rock = f.world.Spawn("bullets/ThrownRock");
    auto* lob = rock->GetComponent<Throwable2D>();
    lob->rotationSpeed = 0;
    lob->Throw({4.9f, 0, 0});
    // At 45 degrees both parts equal sqrt(distance * g / 2). With g = 9.8 this is sqrt(4.9 * 4.9)
    // = 4.9, and the flight lasts 2 * 4.9 / 9.8 = 1 s. The tolerance is tight enough to tell 9.8
    // from 9.81, which would give about 4.9025.
    EXPECT_NEAR(lob->VHorizontal(), 4.9f, 1e-3f);
    EXPECT_NEAR(lob->VVertical(), 4.9f, 1e-3f);
    EXPECT_NEAR(lob->FlightDuration(), 1, 1e-4f);
    f.Seconds(1.05f);
    EXPECT_FALSE(lob->Flying());
    EXPECT_NEAR(rock->transform()->position().x, 4.9f, 0.1f);
    EXPECT_NEAR(rock->transform()->position().y, 0, 0.1f);

    lob->Throw(rock->transform()->position());  // to where it stands: lands at once
    f.world.Frame();
    EXPECT_FALSE(lob->Flying());
}

TEST(BulletMovements, TheSpiralSpeedsUpItsTurnToItsTargetAndHoldsIt) {
    LabField f;
    Bullet2D* b = Fire(f, "bullets/SpiralShot", {0, 0, 0}, {});
    ASSERT_NE(b, nullptr);
    auto* spiral = b->gameObject()->GetComponent<SpiralMovement>();
    f.Seconds(10);
    // After 10 s at the template's rate the turn is only half way to the 300 it ends on.
    EXPECT_NEAR(spiral->RotationSpeed(), 150, 0.5f);
    spiral->lerpRotSpeed = 1000;
    f.Seconds(1);
    // The exact comparison shows that a very high rate still stops at 300 and does not run past
    // it.
    EXPECT_FLOAT_EQ(spiral->RotationSpeed(), 300);
}

TEST(BulletMovements, AFixedShotOnItsOwnPointEndsByTheDistanceRule) {
    LabField f;
    Bullet2D* b = Fire(f, "bullets/FixedShot", {1, 0, 0}, {1, 0, 0});
    ASSERT_NE(b, nullptr);
    // The bullet may be destroyed or merely switched off. The reference tests false once its
    // object is gone, so the check below accepts either end without touching a dead pointer.
    engine::Ref<Bullet2D> shot = b;
    f.world.Frames(2);
    EXPECT_TRUE(!shot || !shot->gameObject()->activeSelf());  // spent and gone
}

}  // namespace
}  // namespace effectstest
