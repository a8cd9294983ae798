// The bullet-pattern shooter: where each kind of shot places and turns its bullets, the pace of bullets
// within a shot and of shots within a controller, stopping, and the pluggable spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/shooter/NWayShot.h"
#include "engine/shooter/PatternShot.h"
#include "engine/shooter/RandomSpreadShot.h"
#include "engine/shooter/ShotController.h"
#include "engine/shooter/SpiralShot.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::PatternShot;
using engine::Quaternion;
using engine::ShotController;
using engine::Vector3;

// The flying direction of a bullet (its right axis), in degrees within (-180, 180].
float Heading(const GameObject* bullet) {
    Vector3 r = bullet->transform()->right();
    return std::atan2(r.y, r.x) * engine::kRad2Deg;
}

// The smaller angle between two headings, whatever turn each is written in. Heading gives -80
// where a case says 280: the difference of 360 wraps to 0. For 350 and 10 the difference of 340
// becomes 20.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// The bullet belongs to the engine. Its pose is read when a test asks, not when it was spawned, so
// the checks rely on the fixture's bullets staying where they were placed.
struct Spawned {
    std::string shot;
    GameObject* bullet;
    double time;
};

// The fixture "Turret": a controller playing "Fan" then "Spiral" 0.5 s apart, and the shots "Spread" and
// "Stream" beside them, all under "Muzzle" at (1, 2); every bullet made is recorded.
struct Rig {
    // A missing turret or shot leaves a null pointer instead of crashing here. The listeners
    // capture this rig's address, so a rig must not be copied or moved once built.
    Rig() : world(TestWorld::Fixtures("shooter")) {
        turret = world.Spawn("Turret");
        controller = turret ? turret->GetComponent<ShotController>() : nullptr;
        for (const char* name : {"Fan", "Spiral", "Spread", "Stream"}) {
            PatternShot* s = Shot(name);
            if (s)
                s->OnBulletSpawn.Add([this, name](GameObject* b) {
                    spawned.push_back({name, b, engine::Time::time()});
                });
        }
    }
    // Looks the shot up by its path on each call and gives null if the object or its shot
    // component is missing.
    PatternShot* Shot(const std::string& name) {
        GameObject* o = world.engine().Find("Turret/Muzzle/" + name);
        return o ? o->GetInterface<PatternShot>() : nullptr;
    }
    // Counts since the list was last cleared; tests that do not clear it see running totals.
    int Count(const std::string& shot) const {
        return static_cast<int>(
            std::count_if(spawned.begin(), spawned.end(), [&](const Spawned& s) { return s.shot == shot; }));
    }
    std::vector<float> Headings(const std::string& shot) const {
        std::vector<float> out;
        for (const Spawned& s : spawned)
            if (s.shot == shot) out.push_back(Heading(s.bullet));
        return out;
    }

    TestWorld world;
    GameObject* turret = nullptr;
    ShotController* controller = nullptr;
    std::vector<Spawned> spawned;
};

// Inheriting the rig lets test bodies use its members by plain name, while a separate rig can
// still be built beside it, as the seed test does.
class ShooterTest : public ::testing::Test, protected Rig {};

}  // namespace

TEST_F(ShooterTest, EachKindPlacesItsBulletsAtTheMuzzleTurnedByItsOwnRule) {
    struct Case {
        const char* shot;
        int frames;  // stepped after the shot starts
        std::vector<float> headings;
    };
    // Fan and Stream step no frames, so all their bullets must appear within the call that starts
    // the shot. The spiral's four come 0.1 s apart, the last after 0.3 s or about 18 frames, so 30
    // are enough.
    const Case cases[] = {
        {"Fan", 0, {-30, -15, 0, 15, 30}},
        {"Stream", 0, {-45, -45, -45}},
        {"Spiral", 30, {10, 100, 190, 280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ASSERT_TRUE(Shot(c.shot) && Shot(c.shot)->Shot());
        world.Frames(c.frames);
        std::vector<float> got = Headings(c.shot);
        ASSERT_EQ(got.size(), c.headings.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_LT(AngleGap(got[i], c.headings[i]), 1e-3f) << i;
        // The list is not cleared between cases, so bullets of earlier cases are checked again and
        // must not have moved.
        for (const Spawned& s : spawned) {
            Vector3 p = s.bullet->transform()->position();
            EXPECT_NEAR(p.x, 1, 1e-5f);
            EXPECT_NEAR(p.y, 2, 1e-5f);
            EXPECT_FALSE(s.bullet->isTemplate());
            // A bullet without a parent does not turn or move with the muzzle after it is fired.
            EXPECT_EQ(s.bullet->transform()->parent(), nullptr);
        }
    }
}

TEST_F(ShooterTest, BulletsFollowTheShootersFacing) {
    struct Case {
        Vector3 turretEuler;
        float centreHeading;
        float firstHeading;  // the fan's bullet 0
    };
    // The fan's first bullet is at -30. Turned 90 about z it heads 60; turned 180 about y its x
    // flips and its y stays, so (0.87, -0.5) becomes (-0.87, -0.5), which is -150.
    const Case cases[] = {
        {{0, 0, 90}, 90, 60}, {{0, 180, 0}, 180, -150},  // a unit turned to face left mirrors the fan
    };
    for (const Case& c : cases) {
        spawned.clear();
        turret->transform()->SetEulerAngles(c.turretEuler);
        ASSERT_TRUE(Shot("Fan")->Shot());
        std::vector<float> got = Headings("Fan");
        ASSERT_EQ(got.size(), 5u);
        EXPECT_LT(AngleGap(got[2], c.centreHeading), 1e-3f);
        EXPECT_LT(AngleGap(got[0], c.firstHeading), 1e-3f);
        for (const Spawned& s : spawned) EXPECT_NEAR(s.bullet->transform()->right().z, 0, 1e-5f);
    }
}

TEST_F(ShooterTest, ARandomSpreadStaysInsideItsConeAndReplaysWithTheSeed) {
    auto draw = [](Rig& t) {
        t.Shot("Spread")->Shot();
        return t.Headings("Spread");
    };
    std::vector<float> first = draw(*this);
    ASSERT_EQ(first.size(), 12u);
    // The cone is 20 degrees to each side of an aim of 90. The small margin is for rounding in the
    // turn from rotation to angle.
    for (float h : first) {
        EXPECT_GE(h, 70 - 1e-3f);
        EXPECT_LE(h, 110 + 1e-3f);
    }
    auto [lo, hi] = std::minmax_element(first.begin(), first.end());
    EXPECT_GT(*hi - *lo, 5.0f);  // spread out, not all on the aim

    Rig again;  // a fresh engine with the same seed
    // The headings are compared exactly, which holds only if the second engine draws the same
    // random numbers in the same order, even though the first engine is still alive.
    EXPECT_EQ(draw(again), first);
}

TEST_F(ShooterTest, BulletsOfAShotComeOneDelayApartAndStopWhenTheShotIsStopped) {
    PatternShot* spiral = Shot("Spiral");
    ASSERT_TRUE(spiral->Shot());
    EXPECT_EQ(Count("Spiral"), 1);  // the first at once
    EXPECT_TRUE(spiral->IsShooting());
    world.Frames(60);
    ASSERT_EQ(Count("Spiral"), 4);
    // Bullets come on whole frames, so a gap may miss 0.1 s by up to one frame.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(spawned[i].time - spawned[i - 1].time, 0.1, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(spiral->IsShooting());

    spawned.clear();
    ASSERT_TRUE(spiral->Shot());
    while (Count("Spiral") < 2) world.Frame();
    spiral->StopShot();
    EXPECT_FALSE(spiral->IsShooting());
    world.Frames(60);
    EXPECT_EQ(Count("Spiral"), 2);

    // A shot that fires again while still firing starts over from its first bullet.
    spawned.clear();
    ASSERT_TRUE(spiral->Shot());
    // Seven frames are about 0.117 s, enough for the second bullet. The restart then adds a full
    // four, making six, and the third heading is 10 again; carrying on would have given 190.
    world.Frames(7);
    ASSERT_TRUE(spiral->Shot());
    world.Frames(60);
    std::vector<float> h = Headings("Spiral");
    ASSERT_EQ(h.size(), 6u);
    EXPECT_LT(AngleGap(h[2], 10), 1e-3f);
}

TEST_F(ShooterTest, AControllerPlaysItsShotsInOrderWithTheDelayBetweenAndStopsAfterTheLast) {
    ASSERT_TRUE(controller->StartShotRoutine());
    EXPECT_TRUE(controller->IsShooting());
    world.Seconds(3);
    // Five bullets of the fan and four of the spiral: one round and no more.
    ASSERT_EQ(spawned.size(), 9u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(spawned[i].shot, "Fan");
    for (int i = 5; i < 9; ++i) EXPECT_EQ(spawned[i].shot, "Spiral");
    // The spiral starts once the fan is done and the delay has passed.
    EXPECT_GE(spawned[5].time - spawned[4].time, 0.5 - 1e-6);
    // The upper bound leaves two frames of slack because waiting ends on whole frames.
    EXPECT_LE(spawned[5].time - spawned[4].time, 0.5 + 2.0 / 60 + 1e-6);
    EXPECT_FALSE(controller->IsShooting());
}

TEST_F(ShooterTest, ALoopingControllerRepeatsUntilStoppedAndStoppingEndsTheCurrentShot) {
    controller->SetLoop(true);
    ASSERT_TRUE(controller->StartShotRoutine());
    world.Seconds(3.5f);
    // A round holds five fan bullets, so ten means at least two rounds.
    EXPECT_GE(Count("Fan"), 10);  // several rounds
    // Stop in the middle of a spiral: none of its remaining bullets comes.
    while (Count("Spiral") % 4 != 2) world.Frame();
    // Each finished spiral adds four, so a remainder of 2 means two bullets of the current one are
    // still to come.
    size_t before = spawned.size();
    controller->StopShotRoutine();
    EXPECT_FALSE(controller->IsShooting());
    EXPECT_FALSE(Shot("Spiral")->IsShooting());
    world.Seconds(2);
    EXPECT_EQ(spawned.size(), before);

    // Starting again plays from the first shot; restarting mid-spiral does too.
    ASSERT_TRUE(controller->StartShotRoutine());
    // No frame has been stepped since the start, so the fan must fire within the call itself.
    EXPECT_EQ(spawned.back().shot, "Fan");
    while (Count("Spiral") % 4 != 1) world.Frame();
    // The stop left the count at remainder 2, so the new spiral passes through 3 and 0 and reaches
    // 1 with its third bullet. One is still due when the controller is restarted.
    spawned.clear();
    ASSERT_TRUE(controller->StartShotRoutine());
    world.Frames(3);
    EXPECT_EQ(Count("Fan"), 5);
    EXPECT_EQ(Count("Spiral"), 0);
}

// With no delay and a shot that ends at once, a round takes no time, so the loop must give way to
// the next frame after each round or the start would not return. Three bullets at the start and
// three in each of five frames make 18.
TEST_F(ShooterTest, ALoopThatNeverWaitsFiresOnceAFrame) {
    controller->SetShots({Shot("Stream")});
    controller->SetDelay(0);
    controller->SetLoop(true);
    ASSERT_TRUE(controller->StartShotRoutine());
    EXPECT_EQ(Count("Stream"), 3);
    world.Frames(5);
    EXPECT_EQ(Count("Stream"), 18);
}

TEST_F(ShooterTest, DisablingTheControllerStopsItsShotsBulletsToCome) {
    ASSERT_TRUE(controller->StartShotRoutine());
    while (Count("Spiral") < 1) world.Frame();
    controller->SetEnabled(false);
    EXPECT_FALSE(controller->IsShooting());
    world.Seconds(2);
    EXPECT_EQ(Count("Spiral"), 1);
    // A disabled controller refuses to start. Once enabled it plays from the fan again, so the
    // running total below is 5 + 5.
    EXPECT_FALSE(controller->StartShotRoutine());
    controller->SetEnabled(true);
    ASSERT_TRUE(controller->StartShotRoutine());
    EXPECT_EQ(Count("Fan"), 10);
}

TEST_F(ShooterTest, TheSpawnerIsPluggableAndGetsTheTemplateAndPose) {
    PatternShot* fan = Shot("Fan");
    std::vector<float> headings;
    int calls = 0;
    GameObject* made = world.Create("Made");
    // The spawner is called once for each bullet, and a null answer skips that bullet without
    // ending the shot. The lambda holds references to local variables, so it must not be called
    // after this test body ends.
    fan->SetSpawner([&](GameObject* tmpl, Vector3 position, Quaternion rotation) -> GameObject* {
        ++calls;
        EXPECT_EQ(tmpl, fan->bulletTemplate());
        EXPECT_NEAR(position.x, 1, 1e-5f);
        headings.push_back(std::atan2((rotation * Vector3{1, 0, 0}).y, (rotation * Vector3{1, 0, 0}).x) *
                           engine::kRad2Deg);
        return calls == 3 ? made : nullptr;  // a pool that runs dry gives none
    });
    // Counted after "Made" was created, so any rise would come from the shot.
    size_t objects = world.engine().ObjectCount();
    ASSERT_TRUE(fan->Shot());
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(world.engine().ObjectCount(), objects);  // nothing instantiated behind the spawner's back
    ASSERT_EQ(spawned.size(), 1u);                     // only what the spawner gave is reported
    EXPECT_EQ(spawned[0].bullet, made);
    ASSERT_EQ(headings.size(), 5u);
    EXPECT_NEAR(headings[2], 0, 1e-3f);

    // An empty function brings back the built-in spawning: five new objects, and 1 + 5 reported
    // bullets.
    fan->SetSpawner({});
    EXPECT_FALSE(fan->hasCustomSpawner());
    ASSERT_TRUE(fan->Shot());
    EXPECT_EQ(spawned.size(), 6u);
    EXPECT_EQ(world.engine().ObjectCount(), objects + 5);
}

// The stop arrives from inside the spawning of the first bullet, so the shot must check after
// telling its listeners whether it is still running. The other four bullets do not come, though
// the call still reports that the shot started.
TEST_F(ShooterTest, AListenerMayStopTheShotItIsToldAbout) {
    PatternShot* fan = Shot("Fan");
    fan->OnBulletSpawn.Add([fan](GameObject*) { fan->StopShot(); });
    ASSERT_TRUE(fan->Shot());
    EXPECT_EQ(Count("Fan"), 1);
    world.Frames(5);
    EXPECT_EQ(Count("Fan"), 1);
}

TEST_F(ShooterTest, ShotsThatCannotFireRefuseWithANoticeAndTheControllerSkipsThem) {
    // Emptied first so that the notice found below comes from this test.
    engine::Log::ClearRecent();
    PatternShot* fan = Shot("Fan");
    fan->SetBulletTemplate(nullptr);
    EXPECT_FALSE(fan->Shot());
    PatternShot* stream = Shot("Stream");
    stream->SetBulletNum(-2);
    // A count below one is not a refusal: the shot starts, has nothing to fire and is over at
    // once, unlike the missing template and the inactive object, which return false.
    EXPECT_TRUE(stream->Shot());  // fires nothing
    EXPECT_FALSE(stream->IsShooting());
    PatternShot* spiral = Shot("Spiral");
    spiral->gameObject()->SetActive(false);
    EXPECT_FALSE(spiral->Shot());
    EXPECT_TRUE(spawned.empty());
    const auto& log = engine::Log::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("'Fan'") != std::string::npos && l.find("no bullet template") != std::string::npos;
    }));

    // Neither the fan (no template) nor the spiral (inactive) stops the list: the spread still fires.
    controller->SetShots({fan, spiral, Shot("Spread")});
    controller->SetDelay(0);
    ASSERT_TRUE(controller->StartShotRoutine());
    world.Frames(2);
    EXPECT_EQ(Count("Spread"), 12);
    EXPECT_FALSE(controller->IsShooting());

    // The controller sits on the turret, so making that object inactive blocks a start just as
    // disabling the component does.
    turret->SetActive(false);
    EXPECT_FALSE(controller->StartShotRoutine());
}
