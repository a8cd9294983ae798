#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "engine/physics/PhysicsProbes.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerHearing.h"
#include "support/TestWorld.h"

using namespace engine;
using physicstest::AddBody;
using physicstest::AddBox;
using physicstest::AddCircle;
using physicstest::ContactProbe;
using physicstest::Place;
using physicstest::StepPhysics;
using Lines = std::vector<std::string>;

namespace {

class Physics2DTriggers : public ::testing::Test {
protected:
    TestWorld world;
    Engine& e = world.engine();

    // A static trigger box of 2 x 2 at the origin, and a circle of radius 0.5 at x.
    void MakeZoneAndBall(float x) {
        zone = Place(e, "Zone", {0, 0});
        zoneCollider = AddBox(zone, {2, 2}, true);
        zoneProbe = zone->AddComponent<ContactProbe>();
        ball = Place(e, "Ball", {x, 0});
        ballCollider = AddCircle(ball, 0.5f);
        ballProbe = ball->AddComponent<ContactProbe>();
    }
    void MoveBall(float x) { ball->transform()->SetPosition({x, 0, 0}); }

    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
    BoxCollider2D* zoneCollider = nullptr;
    CircleCollider2D* ballCollider = nullptr;
    ContactProbe* zoneProbe = nullptr;
    ContactProbe* ballProbe = nullptr;
};

TEST_F(Physics2DTriggers, EnterStayAndExitFollowAColliderMovedByItsTransform) {
    MakeZoneAndBall(-3);
    // The ball overlaps the zone while |x| <= 1.5 (half the box plus its radius).
    Lines zoneHeard, ballHeard;
    for (float x = -3; x <= 3.01f; x += 0.5f) {
        MoveBall(x);
        StepPhysics(e);
        for (auto& s : zoneProbe->Take())
            zoneHeard.push_back(std::to_string(static_cast<int>(x * 10)) + " " + s);
        for (auto& s : ballProbe->Take()) ballHeard.push_back(s);
    }
    EXPECT_EQ(zoneHeard, (Lines{"-15 Enter:Ball", "-10 Stay:Ball", "-5 Stay:Ball", "0 Stay:Ball",
                                "5 Stay:Ball", "10 Stay:Ball", "15 Stay:Ball", "20 Exit:Ball"}));
    EXPECT_EQ(ballHeard, (Lines{"Enter:Zone", "Stay:Zone", "Stay:Zone", "Stay:Zone", "Stay:Zone", "Stay:Zone",
                                "Stay:Zone", "Exit:Zone"}));
}

TEST_F(Physics2DTriggers, StayIsToldOnEveryPhysicsStepNotEveryFrame) {
    MakeZoneAndBall(0);
    e.RunFrames(60);  // one second: 50 fixed steps
    int stays = static_cast<int>(std::count(zoneProbe->heard.begin(), zoneProbe->heard.end(), "Stay:Ball"));
    EXPECT_EQ(zoneProbe->heard.front(), "Enter:Ball");
    EXPECT_EQ(stays, 49);
}

TEST_F(Physics2DTriggers, NoticesReachTheBodysObjectToo) {
    // The ball is a child collider of a kinematic body: both objects hear, once each.
    MakeZoneAndBall(5);
    GameObject* carrier = Place(e, "Carrier", {5, 0});
    AddBody(carrier, RigidbodyType2D::Kinematic);
    auto* carrierProbe = carrier->AddComponent<ContactProbe>();
    ball->transform()->SetParent(carrier->transform());
    carrier->transform()->SetPosition({0, 0, 0});
    StepPhysics(e);
    EXPECT_EQ(carrierProbe->Take(), (Lines{"Enter:Zone"}));
    EXPECT_EQ(ballProbe->Take(), (Lines{"Enter:Zone"}));
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
}

struct PairCase {
    const char* name;
    bool triggerA, triggerB;
    int bodyA, bodyB;  // -1 none, else a RigidbodyType2D
    bool expectTrigger;
};

class Physics2DPairKinds : public ::testing::TestWithParam<PairCase> {};

TEST_P(Physics2DPairKinds, PairsFormWhateverMovesThem) {
    const PairCase& c = GetParam();
    TestWorld world;
    Engine& e = world.engine();
    GameObject* a = Place(e, "A", {0, 0});
    GameObject* b = Place(e, "B", {0.5f, 0});
    if (c.bodyA >= 0) AddBody(a, static_cast<RigidbodyType2D>(c.bodyA));
    if (c.bodyB >= 0) AddBody(b, static_cast<RigidbodyType2D>(c.bodyB));
    AddCircle(a, 0.5f, c.triggerA);
    AddBox(b, {1, 1}, c.triggerB);
    auto* pa = a->AddComponent<ContactProbe>();
    auto* pb = b->AddComponent<ContactProbe>();
    StepPhysics(e);
    Lines expectA = c.expectTrigger ? Lines{"Enter:B"} : Lines{};
    Lines expectB = c.expectTrigger ? Lines{"Enter:A"} : Lines{};
    EXPECT_EQ(pa->Take(), expectA) << c.name;
    EXPECT_EQ(pb->Take(), expectB) << c.name;
}

constexpr int kNone = -1, kDyn = 0, kKin = 1, kStat = 2;
INSTANTIATE_TEST_SUITE_P(
    Physics2D, Physics2DPairKinds,
    ::testing::Values(PairCase{"StaticTriggerStaticSolid", true, false, kNone, kNone, true},
                      PairCase{"StaticTriggerStaticTrigger", true, true, kNone, kNone, true},
                      PairCase{"KinematicTriggerStaticSolid", true, false, kKin, kNone, true},
                      PairCase{"KinematicTriggerKinematicSolid", true, false, kKin, kKin, true},
                      PairCase{"StaticBodyTriggerDynamicSolid", true, false, kStat, kDyn, true},
                      PairCase{"TwoStaticSolids", false, false, kNone, kNone, false},
                      PairCase{"TwoKinematicSolids", false, false, kKin, kKin, false}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(Physics2DTriggers, CollidersOfOneBodyOrOneObjectNeverPair) {
    GameObject* unit = Place(e, "Unit", {0, 0});
    AddBody(unit, RigidbodyType2D::Kinematic);
    AddCircle(unit, 0.5f);
    auto* probe = unit->AddComponent<ContactProbe>();
    GameObject* sight = e.CreateGameObject("Sight", unit->transform());
    AddCircle(sight, 3, true);
    auto* sightProbe = sight->AddComponent<ContactProbe>();
    GameObject* post = Place(e, "Post", {10, 0});
    AddCircle(post, 0.5f);
    AddCircle(post, 2, true);  // a second, trigger collider on the same static object
    auto* postProbe = post->AddComponent<ContactProbe>();
    StepPhysics(e, 2);
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_TRUE(sightProbe->heard.empty());
    EXPECT_TRUE(postProbe->heard.empty());
}

TEST_F(Physics2DTriggers, DisablingAColliderTellsBothSidesAtOnceAndReEnablingEntersAgain) {
    MakeZoneAndBall(0);
    StepPhysics(e);
    zoneProbe->Take();
    ballProbe->Take();
    ballCollider->SetEnabled(false);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Ball"}));  // at once, not at the next step
    EXPECT_EQ(ballProbe->Take(), (Lines{"Exit:Zone"}));  // its object is still active
    StepPhysics(e, 2);
    EXPECT_TRUE(zoneProbe->heard.empty());
    ballCollider->SetEnabled(true);
    EXPECT_TRUE(zoneProbe->heard.empty());
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
    EXPECT_EQ(ballProbe->Take(), (Lines{"Enter:Zone"}));
}

TEST_F(Physics2DTriggers, SwitchingATriggerOffAndOnWithinAFrameRegistersEveryOccupantAnew) {
    // A registry that turns its trigger off and on again must hear every occupant enter once more.
    MakeZoneAndBall(0);
    GameObject* other = Place(e, "Other", {0.8f, 0});
    AddCircle(other, 0.5f);
    StepPhysics(e);
    zoneProbe->Take();
    zoneCollider->SetEnabled(false);
    zoneCollider->SetEnabled(true);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Ball", "Exit:Other"}));
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball", "Enter:Other"}));
}

TEST_F(Physics2DTriggers, DeactivatingAnObjectTellsOnlyTheSideStillActive) {
    MakeZoneAndBall(0);
    StepPhysics(e);
    zoneProbe->Take();
    ballProbe->Take();
    ball->SetActive(false);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Ball"}));
    EXPECT_TRUE(ballProbe->Take().empty());
    ball->SetActive(true);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
    EXPECT_EQ(ballProbe->Take(), (Lines{"Enter:Zone"}));
}

TEST_F(Physics2DTriggers, DestroyingAnObjectTellsTheOtherSideAtTheEndOfTheFrame) {
    MakeZoneAndBall(0);
    StepPhysics(e);
    zoneProbe->Take();
    Destroy(ball);
    EXPECT_TRUE(zoneProbe->heard.empty());  // destruction waits for the end of the frame
    e.Frame();
    Lines heard = zoneProbe->Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "Exit:Ball");
    StepPhysics(e, 2);
    EXPECT_TRUE(zoneProbe->heard.empty());
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 0);
}

TEST_F(Physics2DTriggers, RemovingTheColliderComponentEndsItsPairs) {
    MakeZoneAndBall(0);
    StepPhysics(e);
    zoneProbe->Take();
    e.DestroyImmediate(ballCollider);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Ball"}));
    StepPhysics(e);
    EXPECT_TRUE(zoneProbe->heard.empty());
}

TEST_F(Physics2DTriggers, TheLayerMatrixDecidesWhichPairsForm) {
    MakeZoneAndBall(0);
    zone->SetLayer(20);  // layers the game does not name, so its own ignored pairs stay out
    ball->SetLayer(21);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(20, 21));
    Physics2D::IgnoreLayerCollision(20, 21);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(21, 20));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(20) & (1 << 21), 0);
    EXPECT_NE(Physics2D::GetLayerCollisionMask(20) & (1 << 20), 0);
    StepPhysics(e, 2);
    EXPECT_TRUE(zoneProbe->heard.empty());

    Physics2D::IgnoreLayerCollision(20, 21, false);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
    // Moving the ball to an ignored layer ends the pair at the next step.
    Physics2D::IgnoreLayerCollision(20, 22);
    ball->SetLayer(22);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Ball"}));
}

TEST(Physics2DLayerMatrix, TheGamesIgnoredPairsComeFromItsLayerConfigAndBadEntriesAreSkipped) {
    engine::Log::SetQuiet(true);
    engine::Log::ClearRecent();
    TestWorld world(TestWorld::Fixtures("physicsmatrix"));
    Engine& e = world.engine();
    e.Module<Physics2D>();
    engine::Log::SetQuiet(false);
    const int unit = 8, enemy = 9, los = 11, field = 14;
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(los, los));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(field, los));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(los, unit));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(unit, enemy));
    int bad = 0;
    for (const auto& line : engine::Log::Recent())
        if (line.find("\"ignoreCollisions\" entry") != std::string::npos) ++bad;
    EXPECT_EQ(bad, 2) << "the unknown layer and the entry that is no pair";

    // Two sight circles never pair; a sight circle still sees a unit.
    GameObject* a = Place(e, "SightA", {0, 0});
    a->SetLayer(los);
    AddCircle(a, 1, true);
    auto* probe = a->AddComponent<ContactProbe>();
    GameObject* b = Place(e, "SightB", {0.5f, 0});
    b->SetLayer(los);
    AddCircle(b, 1, true);
    GameObject* u = Place(e, "Unit", {-0.5f, 0});
    u->SetLayer(unit);
    AddCircle(u, 0.3f);
    StepPhysics(e);
    EXPECT_EQ(probe->Take(), (Lines{"Enter:Unit"}));
}

TEST_F(Physics2DTriggers, ShapeChangesTakeEffectAtTheNextStep) {
    MakeZoneAndBall(2.5f);  // clear of the zone
    StepPhysics(e);
    EXPECT_TRUE(zoneProbe->heard.empty());
    ballCollider->SetRadius(1.6f);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
    ball->transform()->SetLocalScale({0.5f, 0.5f, 1});  // radius 0.8: clear again
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Ball"}));
    zoneCollider->SetSize({4, 2});
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
}

TEST_F(Physics2DTriggers, RotationTurnsABoxTrigger) {
    // A 4 x 0.5 bar reaches the ball at (0, 1.5) only once it is turned upright.
    GameObject* bar = Place(e, "Bar", {0, 0});
    AddBox(bar, {4, 0.5f}, true);
    auto* probe = bar->AddComponent<ContactProbe>();
    GameObject* ballObj = Place(e, "Ball", {0, 1.5f});
    AddCircle(ballObj, 0.25f);
    StepPhysics(e);
    EXPECT_TRUE(probe->heard.empty());
    bar->transform()->SetEulerAngles({0, 0, 90});
    StepPhysics(e);
    EXPECT_EQ(probe->Take(), (Lines{"Enter:Ball"}));
}

// A behaviour that disables its own collider on the first contact: the exit must be told once,
// nothing after it, and nothing may touch a stale pair.
class ShyProbe : public ContactProbe {
public:
    Collider2D* own = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override {
        ContactProbe::OnTriggerEnter2D(other);
        own->SetEnabled(false);
    }
};

TEST_F(Physics2DTriggers, ACallbackThatDisablesItsColliderEndsThePairCleanly) {
    MakeZoneAndBall(0);
    GameObject* shy = Place(e, "Shy", {0.5f, 0});
    auto* probe = shy->AddComponent<ShyProbe>();
    probe->own = AddCircle(shy, 0.5f);
    StepPhysics(e);
    EXPECT_EQ(probe->Take(), (Lines{"Enter:Zone", "Exit:Zone"}));
    Lines zoneHeard = zoneProbe->Take();
    EXPECT_EQ(std::count(zoneHeard.begin(), zoneHeard.end(), "Exit:Shy"), 1);
    StepPhysics(e, 2);
    EXPECT_TRUE(probe->heard.empty());
}

class DestroyerProbe : public ContactProbe {
public:
    void OnTriggerEnter2D(Collider2D* other) override {
        ContactProbe::OnTriggerEnter2D(other);
        other->gameObject()->engine().DestroyImmediate(other->gameObject());
    }
};

TEST_F(Physics2DTriggers, ACallbackThatDestroysTheOtherObjectAtOnceIsSafe) {
    GameObject* hole = Place(e, "Hole", {0, 0});
    AddCircle(hole, 2, true);
    auto* probe = hole->AddComponent<DestroyerProbe>();
    for (int i = 0; i < 3; ++i) AddCircle(Place(e, "Victim" + std::to_string(i), {0.3f * i, 0}), 0.5f);
    StepPhysics(e, 3);
    EXPECT_EQ(probe->heard, (Lines{"Enter:Victim0", "Exit:Victim0", "Enter:Victim1", "Exit:Victim1",
                                   "Enter:Victim2", "Exit:Victim2"}));
    EXPECT_EQ(e.Module<Physics2D>().liveColliderCount(), 1);
}

TEST_F(Physics2DTriggers, DisabledBehavioursStillHearAsOnThePlatform) {
    MakeZoneAndBall(0);
    zoneProbe->SetEnabled(false);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball"}));
}

TEST(Physics2DCollisions, SolidContactsTellEnterAndExitWithTheOtherSide) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* ground = Place(e, "Ground", {0, -0.5f});
    ground->SetTag("Wall");
    AddBox(ground, {10, 1});
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    GameObject* ball = Place(e, "Ball", {0, 1});
    AddBody(ball, RigidbodyType2D::Dynamic, 1);
    AddCircle(ball, 0.5f);
    auto* ballProbe = ball->AddComponent<ContactProbe>();
    e.RunSeconds(1.5f);  // falls 0.5 and rests
    ASSERT_EQ(ballProbe->Take(), (Lines{"CollisionEnter:Ground"}));
    ASSERT_EQ(groundProbe->Take(), (Lines{"CollisionEnter:Ball"}));
    const Collision2D& hit = ballProbe->collisions.front();
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_TRUE(hit.CompareTag("Wall"));
    EXPECT_EQ(hit.otherCollider, ball->GetInterface<Collider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4);  // from the ground towards the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.02);
    EXPECT_NEAR(hit.relativeVelocity.y, 3.13, 0.2);  // sqrt(2 g h) for h = 0.5: the ground comes up at it
    const Collision2D& told = groundProbe->collisions.front();
    EXPECT_NEAR(told.contacts[0].normal.y, -1, 1e-4);
    EXPECT_EQ(told.rigidbody, ball->GetComponent<Rigidbody2D>());
    // The ball rests on the ground; lifting it away ends the contact.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->transform()->SetPosition({0, 5, 0});
    StepPhysics(e);
    EXPECT_EQ(ballProbe->Take(), (Lines{"CollisionExit:Ground"}));
    EXPECT_EQ(groundProbe->Take(), (Lines{"CollisionExit:Ball"}));
}

// A ball resting on the ground, then something that ends (or keeps) their touch while neither moves
// apart: what each side hears on the steps after.
struct RestCase {
    const char* name;
    std::function<void(GameObject& ground, GameObject& ball)> change;
    Lines ballHears;  // over the next two steps
};

// A ground box on layer 8 and, half a unit above it, a ball with a dynamic body on layer 9, which listens.
ContactProbe* BallOverGround(Engine& e, GameObject*& ground, GameObject*& ball) {
    ground = Place(e, "Ground", {0, -0.5f}, 8);
    AddBox(ground, {10, 1});
    ball = Place(e, "Ball", {0, 1}, 9);
    AddBody(ball, RigidbodyType2D::Dynamic, 1);
    AddCircle(ball, 0.5f);
    return ball->AddComponent<ContactProbe>();
}

TEST(Physics2DCollisions, ARestingContactEndsWithWhateverTakesASideAway) {
    const RestCase cases[] = {
        {"NothingChanges", [](GameObject&, GameObject&) {}, {}},
        {"BallBodyLeavesTheSimulation",
         [](GameObject&, GameObject& ball) { ball.GetComponent<Rigidbody2D>()->SetSimulated(false); },
         {"CollisionExit:Ground"}},
        {"BallBecomesATrigger",
         [](GameObject&, GameObject& ball) { ball.GetInterface<Collider2D>()->SetIsTrigger(true); },
         {"CollisionExit:Ground", "Enter:Ground"}},
        {"GroundColliderDisabled",
         [](GameObject& ground, GameObject&) { ground.GetInterface<Collider2D>()->SetEnabled(false); },
         {"CollisionExit:Ground"}},
        {"GroundDestroyed",
         [](GameObject& ground, GameObject&) { Destroy(&ground); },
         {"CollisionExit:Ground"}},
        {"LayersStopMeeting",
         [](GameObject&, GameObject&) { Physics2D::IgnoreLayerCollision(8, 9); },
         {"CollisionExit:Ground"}},
        {"BallMovesOnTheGround",
         [](GameObject&, GameObject& ball) {
             ball.transform()->SetPosition({2, 0.5f, 0});
         },
         {}},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Engine& e = world.engine();
        GameObject *ground = nullptr, *ball = nullptr;
        ContactProbe* probe = BallOverGround(e, ground, ball);
        e.RunSeconds(1.5f);
        ASSERT_EQ(probe->Take(), (Lines{"CollisionEnter:Ground"}));
        c.change(*ground, *ball);
        StepPhysics(e, 2);
        Lines heard;
        for (const std::string& line : probe->Take())
            if (line.rfind("Stay:", 0) != 0) heard.push_back(line);
        EXPECT_EQ(heard, c.ballHears);
    }
}

TEST(Physics2DCollisions, TheLayerMatrixLetsSolidsPassThrough) {
    TestWorld world;
    Engine& e = world.engine();
    Physics2D::IgnoreLayerCollision(8, 9);
    GameObject *ground = nullptr, *ball = nullptr;
    ContactProbe* probe = BallOverGround(e, ground, ball);
    e.RunSeconds(1);
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_LT(ball->transform()->position().y, -2);
}

// Pairs are kept from step to step: whatever moves, by creeping from far off or by jumping, and on
// whichever side, the zone hears enter, stays and exit exactly on the steps the two overlap.
struct MoveCase {
    const char* name;
    bool zoneTrigger, ballTrigger, moveZone;
    std::vector<float> path;  // the ball's x relative to the zone, one a step
};

std::vector<float> Creep(float from, float to, float by) {
    std::vector<float> path;
    for (float x = from; by > 0 ? x <= to + 1e-4f : x >= to - 1e-4f; x += by) path.push_back(x);
    return path;
}

TEST_F(Physics2DTriggers, PairsFollowEveryMoveOfEitherSide) {
    const std::vector<float> creep = Creep(-7, 7, 0.25f);
    const std::vector<float> jumps = {-40, 0, 0.5f, 60, -1.2f, 30, 1.4f, 1.4f, -200};
    const MoveCase cases[] = {
        {"BallCreepsThroughZone", true, false, false, creep},
        {"ZoneCreepsOverBall", true, false, true, creep},
        {"TriggerBallCreepsThroughSolid", false, true, false, creep},
        {"TwoTriggersCreep", true, true, true, creep},
        {"BallJumps", true, false, false, jumps},
        {"ZoneJumps", true, false, true, jumps},
        {"TriggerBallJumpsOntoSolid", false, true, false, jumps},
        {"TwoTriggersJump", true, true, false, jumps},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        Engine& en = fresh.engine();
        GameObject* z = Place(en, "Zone", {0, 0});
        AddBox(z, {2, 2}, c.zoneTrigger);
        auto* probe = z->AddComponent<ContactProbe>();
        GameObject* b = Place(en, "Ball", {c.moveZone ? 0.0f : c.path.front(), 0});
        AddCircle(b, 0.5f, c.ballTrigger);
        Lines heard, expected;
        bool inside = false;
        for (size_t step = 0; step < c.path.size(); ++step) {
            const float x = c.path[step];
            if (c.moveZone)
                z->transform()->SetPosition({-x, 0, 0});
            else
                b->transform()->SetPosition({x, 0, 0});
            StepPhysics(en);
            for (const std::string& s : probe->Take()) heard.push_back(std::to_string(step) + " " + s);
            const bool now = std::fabs(x) <= 1.5f;  // half the box plus the radius
            if (now || inside)
                expected.push_back(std::to_string(step) +
                                   (now ? inside ? " Stay:Ball" : " Enter:Ball" : " Exit:Ball"));
            inside = now;
        }
        EXPECT_EQ(heard, expected);
    }
}

// A wide trigger circle (a sight circle) holds a small ball deep inside for many steps: the pair must
// still end on the very step the two part, whether the ball creeps out in small steps, the circle creeps
// off it, the two drift apart together, the circle shrinks round a ball that stands still, or a square
// ball is given another outline far off.
TEST(Physics2DDeepPairs, ALastingPairEndsOnTheStepTheTwoPart) {
    enum class Change { None, ShrinkCircle, MoveOutline };
    struct Case {
        const char* name;
        bool square;                           // the ball is a square of side 1, else a circle of radius 0.5
        float ballFrom, ballStep, circleStep;  // the ball's start on x; how far each moves along x per step
        Change change;                         // made at step 5
        int exitStep;                          // the step the exit is heard at
    };
    // Radius 3 and 0.5: the two overlap while the centres are at most 3.5 apart.
    const Case cases[] = {
        {"BallCreepsOut", false, 0, 0.12f, 0, Change::None, 30},     // 3.48 apart at step 29, 3.6 at 30
        {"CircleCreepsOff", false, 0, 0, -0.15f, Change::None, 24},  // 3.45 at step 23, 3.6 at 24
        {"BothDrift", false, 0, 0.07f, -0.06f, Change::None, 27},    // 3.38 at step 26, 3.51 at 27
        {"SquareCreepsOut", true, 0, 0.12f, 0, Change::None, 30},  // its side 3.48 from the centre, then 3.6
        {"CircleShrinksRoundStillBall", false, 2, 0, 0, Change::ShrinkCircle,
         5},  // radii 0.2 and 0.5, 2 apart
        {"SquareGetsAnOutlineFarOff", true, 2, 0, 0, Change::MoveOutline, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Engine& e = world.engine();
        GameObject* sight = Place(e, "Sight", {0, 0});
        CircleCollider2D* circle = AddCircle(sight, 3, true);
        auto* probe = sight->AddComponent<ContactProbe>();
        GameObject* ball = Place(e, "Ball", {c.ballFrom, 0});
        PolygonCollider2D* outline = nullptr;
        if (c.square) {
            outline = ball->AddComponent<PolygonCollider2D>();
            outline->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        } else {
            AddCircle(ball, 0.5f);
        }
        StepPhysics(e);
        ASSERT_EQ(probe->Take(), (Lines{"Enter:Ball"}));
        int exitStep = -1;
        for (int step = 1; step <= 60 && exitStep < 0; ++step) {
            ball->transform()->SetPosition({c.ballFrom + c.ballStep * static_cast<float>(step), 1.0f, 0});
            sight->transform()->SetPosition({c.circleStep * static_cast<float>(step), 1.0f, 0});
            if (step == 5 && c.change == Change::ShrinkCircle) circle->SetRadius(0.2f);
            if (step == 5 && c.change == Change::MoveOutline) outline->SetPoints({{10, 0}, {11, 0}, {10, 1}});
            StepPhysics(e);
            for (const std::string& s : probe->Take()) {
                if (s == "Exit:Ball")
                    exitStep = step;
                else
                    EXPECT_EQ(s, "Stay:Ball") << "at step " << step;
            }
        }
        EXPECT_EQ(exitStep, c.exitStep);
    }
}

// Keeps the set of objects its trigger overlaps from the enters and exits it hears, and the stays heard
// since it was last asked.
class OverlapSet : public Behaviour {
public:
    std::set<std::string> inside, stayed;
    std::vector<std::string> faults;  // notices that contradict the set (an enter twice, an exit unheard)
    void OnTriggerEnter2D(Collider2D* other) override {
        if (!inside.insert(other->gameObject()->name()).second)
            faults.push_back("enter twice: " + other->gameObject()->name());
    }
    void OnTriggerStay2D(Collider2D* other) override { stayed.insert(other->gameObject()->name()); }
    void OnTriggerExit2D(Collider2D* other) override {
        if (inside.erase(other->gameObject()->name()) == 0)
            faults.push_back("exit unheard: " + other->gameObject()->name());
    }
};

// A crowd where everything moves at its own pace: wide sight circles walk slowly, balls creep, a few
// rush or jump across the field, darts (small triggers) fly straight through, bodies bounce off boxes,
// and now and then a ball changes its size, moves to a layer the sights ignore, or is switched off and
// on. On every step each sight's enters and exits must add up to exactly the objects it overlaps, and it
// must hear a stay for exactly those it overlapped on the step before too.
TEST(Physics2DCrowd, EverySightHearsExactlyWhatItOverlapsOnEveryStep) {
    constexpr int kSightLayer = 20, kBallLayer = 21, kDartLayer = 22, kBoxLayer = 23, kHiddenLayer = 24;
    TestWorld world;
    Engine& e = world.engine();
    Physics2D::IgnoreLayerCollision(kSightLayer, kSightLayer);
    Physics2D::IgnoreLayerCollision(kSightLayer, kHiddenLayer);
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };
    constexpr float kW = 12, kH = 7;  // the field: x in [-kW, kW], y in [-kH, kH]

    struct Mover {
        GameObject* go = nullptr;
        CircleCollider2D* circle = nullptr;  // the circles; boxes have none
        Vector2 size{};                      // a box's
        Vector2 velocity{};
        float pace = 0;  // how far it may move a step
        bool body = false;
    };
    std::vector<Mover> sights, others;
    for (int i = 0; i < 8; ++i) {
        Mover m;
        m.go = Place(e, "Sight" + std::to_string(i), {uniform(-kW, kW), uniform(-kH, kH)}, kSightLayer);
        m.circle = AddCircle(m.go, uniform(2, 4), true);
        m.go->AddComponent<OverlapSet>();
        m.pace = 0.06f;
        sights.push_back(m);
    }
    for (int i = 0; i < 30; ++i) {
        Mover m;
        m.go = Place(e, "Ball" + std::to_string(i), {uniform(-kW, kW), uniform(-kH, kH)}, kBallLayer);
        m.circle = AddCircle(m.go, uniform(0.2f, 0.6f));
        m.pace = i < 4 ? 0.6f : 0.05f;
        others.push_back(m);
    }
    for (int i = 0; i < 4; ++i) {
        Mover m;
        m.go = Place(e, "Rider" + std::to_string(i), {uniform(-kW, kW), uniform(-kH, kH)}, kBallLayer);
        m.circle = AddCircle(m.go, 0.4f);
        auto* rb = AddBody(m.go, RigidbodyType2D::Dynamic);
        rb->SetVelocity({uniform(-4, 4), uniform(-4, 4)});
        m.body = true;
        others.push_back(m);
    }
    for (int i = 0; i < 5; ++i) {
        Mover m;
        m.go = Place(e, "Dart" + std::to_string(i), {uniform(-kW, kW), uniform(-kH, kH)}, kDartLayer);
        m.circle = AddCircle(m.go, 0.1f, true);
        m.velocity = {uniform(-0.4f, 0.4f), uniform(-0.2f, 0.2f)};
        others.push_back(m);
    }
    for (int i = 0; i < 4; ++i) {
        Mover m;
        m.go = Place(e, "Box" + std::to_string(i), {-9.0f + 6.0f * static_cast<float>(i), 0}, kBoxLayer);
        m.size = {1.0f, 3.0f};
        AddBox(m.go, m.size);
        others.push_back(m);
    }

    auto at = [](const Mover& m) {
        Vector3 p = m.go->transform()->position();
        return Vector2{p.x, p.y};
    };
    // How deep the two overlap (negative: how far apart), for a sight and a circle or a box.
    auto overlap = [&](const Mover& sight, const Mover& o) {
        const Vector2 c = at(sight), p = at(o);
        const float r = sight.circle->radius();
        if (o.circle) return r + o.circle->radius() - (c - p).Magnitude();
        const Vector2 h = o.size * 0.5f;
        const Vector2 nearest{std::clamp(c.x, p.x - h.x, p.x + h.x), std::clamp(c.y, p.y - h.y, p.y + h.y)};
        return r - (c - nearest).Magnitude();
    };
    auto wander = [&](Mover& m) {
        if (m.body || m.size.x > 0) return;
        Vector2 v = m.velocity;
        if (m.go->layer() != kDartLayer) v = {uniform(-m.pace, m.pace), uniform(-m.pace, m.pace)};
        Vector2 p = at(m) + v;
        if (p.x < -kW) p.x += 2 * kW;
        if (p.x > kW) p.x -= 2 * kW;
        if (p.y < -kH) p.y += 2 * kH;
        if (p.y > kH) p.y -= 2 * kH;
        m.go->transform()->SetPosition({p.x, p.y, 0});
    };

    std::map<std::string, std::set<std::string>> before;
    for (int step = 1; step <= 400; ++step) {
        for (Mover& m : sights) wander(m);
        for (Mover& m : others) wander(m);
        // Now and then one ball jumps, changes size or layer, or is switched off or on.
        Mover& pick = others[std::uniform_int_distribution<size_t>(0, 29)(rng)];
        if (chance(0.05f)) pick.go->transform()->SetPosition({uniform(-kW, kW), uniform(-kH, kH), 0});
        if (chance(0.03f)) pick.circle->SetRadius(uniform(0.2f, 1.5f));
        if (chance(0.03f)) pick.go->SetLayer(pick.go->layer() == kBallLayer ? kHiddenLayer : kBallLayer);
        if (chance(0.03f)) pick.circle->SetEnabled(!pick.circle->enabled());
        if (chance(0.02f)) sights[step % sights.size()].circle->SetRadius(uniform(2, 4));
        StepPhysics(e);

        for (const Mover& sight : sights) {
            SCOPED_TRACE(sight.go->name() + " at step " + std::to_string(step));
            auto* heard = sight.go->GetComponent<OverlapSet>();
            EXPECT_TRUE(heard->faults.empty()) << heard->faults.front();
            heard->faults.clear();
            std::set<std::string> expected, unsure;
            for (const Mover& o : others) {
                if (!o.go->activeInHierarchy() || (o.circle && !o.circle->enabled()) ||
                    o.go->layer() == kHiddenLayer)
                    continue;
                const float depth = overlap(sight, o);
                if (std::fabs(depth) < 1e-3f)
                    unsure.insert(o.go->name());
                else if (depth > 0)
                    expected.insert(o.go->name());
            }
            auto sure = [&](std::set<std::string> names) {
                for (const std::string& n : unsure) names.erase(n);
                return names;
            };
            EXPECT_EQ(sure(heard->inside), sure(expected));
            std::set<std::string> lasted;
            for (const std::string& n : before[sight.go->name()])
                if (heard->inside.count(n)) lasted.insert(n);
            EXPECT_EQ(sure(heard->stayed), sure(lasted));
            heard->stayed.clear();
            before[sight.go->name()] = heard->inside;
        }
        if (::testing::Test::HasFailure()) break;
    }
}

// A crowd of 80 around a few triggers, far more answers to each neighbour search than are looked at
// together: sight circles (some on a child of the object that walks), a U-shaped trigger and U-shaped
// solids (each of several pieces, so a search meets the same collider more than once), and balls. On
// every step each trigger must have heard exactly what it overlaps, as a circle query around whichever
// of the two is a circle tells (pairs of two outlines are not checked).
TEST(Physics2DCrowd, TriggersAndSolidsOfSeveralPiecesAreHeardOnceAndExactly) {
    TestWorld world;
    Engine& e = world.engine();
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    constexpr float kW = 10, kH = 6;
    const std::vector<Vector2> u = {{-1, -1},       {1, -1},    {1, 1}, {0.5f, 1}, {0.5f, -0.4f},
                                    {-0.5f, -0.4f}, {-0.5f, 1}, {-1, 1}};  // concave: a few convex pieces
    enum class Kind { Sight, ChildSight, UTrigger, USolid, Ball };
    struct Mover {
        Kind kind;
        GameObject* walker = nullptr;  // what moves: the collider's object or its parent
        GameObject* go = nullptr;      // the collider's
        CircleCollider2D* circle = nullptr;
        float pace = 0;
    };
    const struct {
        Kind kind;
        int count;
        float pace;
    } table[] = {
        {Kind::Sight, 3, 0.15f},   {Kind::ChildSight, 3, 0.15f}, {Kind::UTrigger, 2, 0.1f},
        {Kind::USolid, 12, 0.05f}, {Kind::Ball, 60, 0.08f},
    };
    std::vector<Mover> movers;
    for (const auto& row : table)
        for (int i = 0; i < row.count; ++i) {
            Mover m{row.kind};
            m.pace = row.pace;
            const std::string name = std::to_string(static_cast<int>(row.kind)) + "-" + std::to_string(i);
            m.walker = m.go = Place(e, "M" + name, {uniform(-kW, kW), uniform(-kH, kH)});
            if (row.kind == Kind::ChildSight) {
                m.go = e.CreateGameObject("C" + name);
                m.go->transform()->SetParent(m.walker->transform(), false);
                m.go->transform()->SetLocalPosition({0.7f, -0.3f, 0});
            }
            if (row.kind == Kind::Sight || row.kind == Kind::ChildSight)
                m.circle = AddCircle(m.go, uniform(2, 3.5f), true);
            else if (row.kind == Kind::Ball)
                m.circle = AddCircle(m.go, uniform(0.2f, 0.5f));
            else {
                auto* outline = m.go->AddComponent<PolygonCollider2D>();
                outline->SetPoints(u);
                outline->SetIsTrigger(row.kind == Kind::UTrigger);
            }
            if (row.kind == Kind::Sight || row.kind == Kind::ChildSight || row.kind == Kind::UTrigger)
                m.go->AddComponent<OverlapSet>();
            movers.push_back(m);
        }
    auto at = [](const Mover& m) {
        const Vector3 p = m.go->transform()->position();
        return Vector2{p.x, p.y};
    };
    // Whether the circle query around the circle of the two meets the other at that radius.
    auto meets = [&](const Mover& circle, const Mover& other, float radius) {
        for (Collider2D* c : Physics2D::OverlapCircleAll(at(circle), radius, ~0, QueryTriggers::Collide))
            if (c->gameObject() == other.go) return true;
        return false;
    };
    for (int step = 1; step <= 150; ++step) {
        for (Mover& m : movers) {
            const Vector3 p = m.walker->transform()->position();
            Vector2 next{p.x + uniform(-m.pace, m.pace), p.y + uniform(-m.pace, m.pace)};
            next.x = std::clamp(next.x, -kW, kW);
            next.y = std::clamp(next.y, -kH, kH);
            if (m.kind == Kind::Sight && step % 40 == 0) next = {-next.x, next.y};  // a jump across
            m.walker->transform()->SetPosition({next.x, next.y, 0});
        }
        StepPhysics(e);
        for (const Mover& t : movers) {
            auto* heard = t.go->GetComponent<OverlapSet>();
            if (!heard) continue;
            SCOPED_TRACE(t.go->name() + " at step " + std::to_string(step));
            EXPECT_TRUE(heard->faults.empty()) << heard->faults.front();
            heard->faults.clear();
            std::set<std::string> expected, checked;
            for (const Mover& o : movers) {
                if (&o == &t || (!t.circle && !o.circle)) continue;
                const Mover& circle = t.circle ? t : o;
                const Mover& other = t.circle ? o : t;
                const float r = circle.circle->radius();
                const bool in = meets(circle, other, r - 1e-3f), near = meets(circle, other, r + 1e-3f);
                if (in != near) continue;  // touching: either answer is right
                checked.insert(o.go->name());
                if (in) expected.insert(o.go->name());
            }
            std::set<std::string> inside;
            for (const std::string& n : heard->inside)
                if (checked.count(n)) inside.insert(n);
            EXPECT_EQ(inside, expected);
        }
        if (::testing::Test::HasFailure()) break;
    }
}

// A listener that wants trigger notices only once told to (as a state machine does once one of its
// states hears them), and says so as a TriggerHearing must.
template <class Listener>
class Quiet : public Listener, public TriggerHearing {
public:
    void Want() {
        wants_ = true;
        WantsChanged();
    }
    bool WantsTriggerNotices() const override { return wants_; }

private:
    bool wants_ = false;
};
using QuietProbe = Quiet<ContactProbe>;

TEST_F(Physics2DTriggers, APairThatNobodyHearsIsNotFormedAndLastsUntoldOnceSomeoneListens) {
    GameObject* sight = Place(e, "Sight", {0, 0});
    AddCircle(sight, 2.0f, true);
    GameObject* ball = Place(e, "Ball", {0.5f, 0});
    AddCircle(ball, 0.5f);
    auto* quiet = sight->AddComponent<QuietProbe>();
    StepPhysics(e, 3);
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 0);  // neither side wants to hear of it
    EXPECT_TRUE(quiet->Take().empty());
    // Once the probe wants notices, the overlap is found as a lasting one: stays and the exit, no enter.
    quiet->Want();
    StepPhysics(e, 2);
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 1);
    EXPECT_EQ(quiet->Take(), (Lines{"Stay:Ball", "Stay:Ball"}));
    ball->transform()->SetPosition({5, 0, 0});
    StepPhysics(e);
    EXPECT_EQ(quiet->Take(), (Lines{"Exit:Ball"}));
    // A ball that comes in while the probe listens is entered as usual.
    ball->transform()->SetPosition({0.5f, 0, 0});
    StepPhysics(e);
    EXPECT_EQ(quiet->Take(), (Lines{"Enter:Ball"}));
}

// Wanting no trigger notices mutes only those: the same listener hears its body's collisions all along,
// and the trigger it sits in once it wants notices.
TEST_F(Physics2DTriggers, AListenerThatWantsNoTriggerNoticesStillHearsItsCollisions) {
    GameObject* ground = Place(e, "Ground", {0, -0.5f});
    AddBox(ground, {10, 1});
    GameObject* sight = Place(e, "Sight", {0, 1});
    AddCircle(sight, 2.0f, true);
    GameObject* ball = Place(e, "Ball", {0, 1});
    AddBody(ball, RigidbodyType2D::Dynamic, 1);
    AddCircle(ball, 0.5f);
    auto* quiet = ball->AddComponent<QuietProbe>();
    e.RunSeconds(1.5f);  // falls 0.5 and rests, inside the sight throughout
    EXPECT_EQ(quiet->Take(), (Lines{"CollisionEnter:Ground"}));
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 1);  // the ground's; the sight's has no listener
    quiet->Want();
    StepPhysics(e);
    EXPECT_EQ(quiet->Take(), (Lines{"Stay:Sight"}));
}

// A table's case, printed by its name.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A trigger circle of radius 2 at the origin.
GameObject* PlaceSight(Engine& e) {
    GameObject* sight = Place(e, "Sight", {0, 0});
    AddCircle(sight, 2.0f, true);
    return sight;
}

// A pair nobody heard lasts untold once a change between steps makes someone hear it, however the
// change comes: a listener put on either object, or a body whose object listens.
struct HearingChange {
    const char* name;
    bool carried;         // the ball is carried by a body on another object from the start
    bool carrierListens;  // that object has a probe from the start
    // Makes the change; returns the probe that now hears.
    std::function<ContactProbe*(GameObject* ball, GameObject* carrier, ContactProbe* carrierProbe)> change;
};

class Physics2DHearingChanges : public ::testing::TestWithParam<HearingChange> {};

TEST_P(Physics2DHearingChanges, AChangeBetweenStepsToWhoHearsIsSeenAtTheNextStep) {
    const HearingChange& c = GetParam();
    TestWorld world;
    Engine& e = world.engine();
    PlaceSight(e);
    GameObject* carrier = Place(e, "Carrier", {0.5f, 0});
    AddBody(carrier, RigidbodyType2D::Kinematic);
    GameObject* ball = Place(e, "Ball", {0.5f, 0});
    AddCircle(ball, 0.5f);
    if (c.carried) ball->transform()->SetParent(carrier->transform());
    ContactProbe* carrierProbe = c.carrierListens ? carrier->AddComponent<ContactProbe>() : nullptr;
    StepPhysics(e, 3);
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 0);
    ContactProbe* probe = c.change(ball, carrier, carrierProbe);
    StepPhysics(e, 2);
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 1);
    EXPECT_EQ(probe->Take(), (Lines{"Stay:Sight", "Stay:Sight"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2DHearingChanges,
    ::testing::Values(HearingChange{"AListenerPutOnTheCollidersObject", false, false,
                                    [](GameObject* ball, GameObject*, ContactProbe*) {
                                        return ball->AddComponent<ContactProbe>();
                                    }},
                      HearingChange{"AListenerPutOnTheBodysObject", true, false,
                                    [](GameObject*, GameObject* carrier, ContactProbe*) {
                                        return carrier->AddComponent<ContactProbe>();
                                    }},
                      HearingChange{"ABodyTakenWhoseObjectListens", false, true,
                                    [](GameObject* ball, GameObject* carrier, ContactProbe* carrierProbe) {
                                        ball->transform()->SetParent(carrier->transform());
                                        return carrierProbe;
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTriggers, AListenerOnTheOtherSideAloneMakesThePairHeard) {
    GameObject* sight = Place(e, "Sight", {0, 0});
    AddCircle(sight, 2.0f, true);
    GameObject* ball = Place(e, "Ball", {0.5f, 0});
    AddCircle(ball, 0.5f);
    auto* probe = ball->AddComponent<ContactProbe>();
    StepPhysics(e, 2);
    EXPECT_EQ(probe->Take(), (Lines{"Enter:Sight", "Stay:Sight"}));
}

// Who hears a lasting pair's stays is asked once a step's enters have been told: an enter hook that
// changes who listens takes effect in that very step's stays.
class StayLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerStay2D(Collider2D* other) override { log->push_back(name() + " stay:" + other->name()); }
};
using QuietStayLog = Quiet<StayLog>;
class OnEnter : public Behaviour {
public:
    std::function<void()> action;
    void OnTriggerEnter2D(Collider2D*) override {
        if (action) std::exchange(action, nullptr)();
    }
};

struct ListenChange {
    const char* name;
    bool onBody;  // the listeners sit on the object of the body carrying the sight, not on the sight's own
    // Makes the listeners before the steps; returns what the enter hook does.
    std::function<std::function<void()>(GameObject* listeners, Lines& log)> setUp;
    Lines heardThen;  // the stays of the step the hook ran in
};

class Physics2DListenChanges : public ::testing::TestWithParam<ListenChange> {};

TEST_P(Physics2DListenChanges, AnEnterHookThatChangesWhoListensTakesEffectInThatStepsStays) {
    const ListenChange& c = GetParam();
    TestWorld world;
    Engine& e = world.engine();
    GameObject* sight = PlaceSight(e);
    auto* hook = sight->AddComponent<OnEnter>();
    GameObject* listeners = sight;
    if (c.onBody) {
        listeners = Place(e, "Carrier", {0, 0});
        AddBody(listeners, RigidbodyType2D::Kinematic);
        sight->transform()->SetParent(listeners->transform());
    }
    Lines log;
    std::function<void()> action = c.setUp(listeners, log);
    AddCircle(Place(e, "Early", {0.5f, 0}), 0.5f);
    GameObject* late = Place(e, "Late", {10, 0});
    AddCircle(late, 0.5f);
    StepPhysics(e, 2);
    log.clear();
    hook->action = action;
    late->transform()->SetPosition({-0.5f, 0, 0});
    StepPhysics(e);
    EXPECT_EQ(log, c.heardThen);
    log.clear();
    StepPhysics(e);
    // The step after, the same listeners hear both lasting pairs.
    Lines both;
    for (const std::string& line : c.heardThen) {
        both.push_back(line);
        both.push_back(line.substr(0, line.size() - std::string("Early").size()) + "Late");
    }
    std::sort(both.begin(), both.end());
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, both);
}

void AddStayLog(GameObject* o, Lines& log) {
    o->AddComponent<StayLog>()->log = &log;
}
// A stay listener there from the start.
std::function<void()> ListensFromTheStart(GameObject* o, Lines& log) {
    AddStayLog(o, log);
    return [] {};
}
// A stay listener put on by the enter hook.
std::function<void()> ListensOnceEntered(GameObject* o, Lines& log) {
    return [o, &log] { AddStayLog(o, log); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2DListenChanges,
    ::testing::Values(
        ListenChange{"NoChange", false, ListensFromTheStart, {"Sight stay:Early"}},
        ListenChange{"AStayListenerAdded", false, ListensOnceEntered, {"Sight stay:Early"}},
        ListenChange{"TheStayListenerRemoved",
                     false,
                     [](GameObject* o, Lines& log) {
                         auto* stays = o->AddComponent<StayLog>();
                         stays->log = &log;
                         return std::function<void()>([o, stays] { o->engine().DestroyImmediate(stays); });
                     },
                     {}},
        ListenChange{"AMutedListenerComesToWant",
                     false,
                     [](GameObject* o, Lines& log) {
                         auto* quiet = o->AddComponent<QuietStayLog>();
                         quiet->log = &log;
                         return std::function<void()>([quiet] { quiet->Want(); });
                     },
                     {"Sight stay:Early"}},
        ListenChange{"TheBodysObjectAloneHearsStays", true, ListensFromTheStart, {"Carrier stay:Early"}},
        ListenChange{"AStayListenerAddedToTheBodysObject", true, ListensOnceEntered, {"Carrier stay:Early"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTriggers, DisablingOneColliderEndsOnlyItsOwnPairs) {
    MakeZoneAndBall(-0.5f);
    GameObject* second = Place(e, "Second", {0.5f, 0});
    auto* secondCollider = AddCircle(second, 0.5f);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Ball", "Enter:Second"}));
    secondCollider->SetEnabled(false);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Second"}));  // at once
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Stay:Ball"}));
    EXPECT_EQ(e.Module<Physics2D>().pairCount(), 1);
    secondCollider->SetEnabled(true);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Second", "Stay:Ball"}));  // enters before stays
}

}  // namespace

namespace {

// Writes what it hears to a list that outlives its engine.
class OutlivedProbe : public Behaviour {
public:
    std::vector<std::string>* heard = nullptr;
    void OnTriggerExit2D(Collider2D* other) override {
        heard->push_back("Exit:" + other->gameObject()->name());
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        heard->push_back("CollisionExit:" + c.gameObject->name());
    }
    void OnDestroy() override { heard->push_back("Destroy:" + gameObject()->name()); }
};

// Asks the physics what stands around the origin, as its object is switched off and as it goes.
class QueryingProbe : public Behaviour {
public:
    std::vector<std::string>* heard = nullptr;
    void OnDisable() override { Ask("Disable"); }
    void OnDestroy() override { Ask("Destroy"); }
    void Ask(const std::string& when) {
        const size_t overlaps = Physics2D::OverlapCircleAll({0, 0}, 20, ~0, QueryTriggers::Collide).size();
        const size_t hits = Physics2D::RaycastAll({-20, 0}, {1, 0}, 40, ~0, QueryTriggers::Collide).size();
        heard->push_back(when + ":" + gameObject()->name() + " " + std::to_string(overlaps) + "/" +
                         std::to_string(hits));
    }
};

}  // namespace

TEST(Physics2DWindingDown, AnEngineWindingDownEndsEveryPairWithoutTellingAnyone) {
    std::vector<std::string> heard;
    {
        TestWorld world;
        Engine& e = world.engine();
        auto probe = [&](GameObject* o) { o->AddComponent<OutlivedProbe>()->heard = &heard; };
        GameObject* zone = Place(e, "Zone", {0, 0});
        AddBox(zone, {2, 2}, true);
        probe(zone);
        GameObject* ball = Place(e, "Ball", {0, 0});
        AddCircle(ball, 0.5f);
        probe(ball);
        GameObject* left = Place(e, "Left", {5, 0});
        AddBody(left, RigidbodyType2D::Dynamic);
        AddCircle(left, 0.5f);
        probe(left);
        GameObject* right = Place(e, "Right", {5.8f, 0});
        AddBody(right, RigidbodyType2D::Dynamic);
        AddCircle(right, 0.5f);
        probe(right);
        StepPhysics(e, 2);
        ASSERT_GE(e.Module<Physics2D>().pairCount(), 2);
        ASSERT_TRUE(heard.empty());
    }
    // Every object's own hooks ran; no exit was told to objects that were going too.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Lines{"Destroy:Ball", "Destroy:Left", "Destroy:Right", "Destroy:Zone"}));
}

TEST(Physics2DWindingDown, AHookQueryingWhileTheEngineWindsDownFindsNothing) {
    // Triggers, static solids and solids on bodies, the querying hooks on objects going first, last and
    // in between: the colliders that are gone and those still to go are all passed over alike.
    std::vector<std::string> heard;
    {
        TestWorld world;
        Engine& e = world.engine();
        auto probe = [&](GameObject* o) { o->AddComponent<QueryingProbe>()->heard = &heard; };
        GameObject* first = Place(e, "First", {0, 0});
        probe(first);
        GameObject* zone = Place(e, "Zone", {0, 0});
        AddBox(zone, {2, 2}, true);
        GameObject* wall = Place(e, "Wall", {3, 0});
        AddBox(wall, {1, 1}, false);
        GameObject* middle = Place(e, "Middle", {0, 0});
        probe(middle);
        GameObject* rolling = Place(e, "Rolling", {-3, 0});
        AddBody(rolling, RigidbodyType2D::Dynamic);
        AddCircle(rolling, 0.5f);
        GameObject* sight = Place(e, "Sight", {-3, 0});
        sight->transform()->SetParent(rolling->transform(), false);
        AddCircle(sight, 2, true);
        GameObject* last = Place(e, "Last", {0, 0});
        probe(last);
        StepPhysics(e, 2);
        first->GetComponent<QueryingProbe>()->Ask("Running");
        ASSERT_EQ(heard, (Lines{"Running:First 4/4"}));
        heard.clear();
    }
    EXPECT_EQ(heard, (Lines{"Disable:First 0/0", "Destroy:First 0/0", "Disable:Middle 0/0",
                            "Destroy:Middle 0/0", "Disable:Last 0/0", "Destroy:Last 0/0"}));
}

namespace {

// Behaviours with one notice hook each, journalling "<hook>:<other>" into one list, and one that takes its
// hooks from a base.
Lines& Heard() {
    static Lines heard;
    return heard;
}
class HearsEnter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override { Heard().push_back("enter:" + other->name()); }
};
class HearsStay : public Behaviour {
public:
    void OnTriggerStay2D(Collider2D* other) override { Heard().push_back("stay:" + other->name()); }
};
class HearsExit : public Behaviour {
public:
    void OnTriggerExit2D(Collider2D* other) override { Heard().push_back("exit:" + other->name()); }
};
class HearsCollisions : public Behaviour {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        Heard().push_back("hit:" + c.gameObject->name());
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        Heard().push_back("left:" + c.gameObject->name());
    }
};
class InheritedProbe : public ContactProbe {};

TEST(Physics2DHooks, EachNoticeReachesOnlyTheBehavioursWhoseTypeHasItsHook) {
    Heard().clear();
    TestWorld world;
    Engine& e = world.engine();
    GameObject* zone = Place(e, "Zone", {0, 0});
    AddBox(zone, {2, 2}, true);
    zone->AddComponent<HearsExit>();
    zone->AddComponent<HearsCollisions>();
    zone->AddComponent<HearsEnter>();
    auto* inherited = zone->AddComponent<InheritedProbe>();
    zone->AddComponent<HearsStay>();
    GameObject* ball = Place(e, "Ball", {5, 0});
    AddCircle(ball, 0.5f);
    StepPhysics(e);
    ball->transform()->SetPosition({0, 0, 0});
    StepPhysics(e);
    EXPECT_EQ(Heard(), (Lines{"enter:Ball"}));
    EXPECT_EQ(inherited->Take(), (Lines{"Enter:Ball"}));
    Heard().clear();
    StepPhysics(e);
    EXPECT_EQ(Heard(), (Lines{"stay:Ball"}));
    EXPECT_EQ(inherited->Take(), (Lines{"Stay:Ball"}));
    Heard().clear();
    ball->transform()->SetPosition({5, 0, 0});
    StepPhysics(e);
    EXPECT_EQ(Heard(), (Lines{"exit:Ball"}));
    EXPECT_EQ(inherited->Take(), (Lines{"Exit:Ball"}));

    // Touching solids: only the collision hooks hear them.
    Heard().clear();
    GameObject* wall = Place(e, "Wall", {0, -3});
    AddBox(wall, {10, 1});
    wall->AddComponent<HearsEnter>();
    wall->AddComponent<HearsCollisions>();
    GameObject* rock = Place(e, "Rock", {0, -1.9f});
    AddBody(rock, RigidbodyType2D::Dynamic, 1);
    AddCircle(rock, 0.5f);
    e.RunSeconds(0.5f);
    EXPECT_EQ(Heard(), (Lines{"hit:Rock"}));
    Heard().clear();
    rock->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    rock->transform()->SetPosition({20, 20, 0});
    StepPhysics(e);
    EXPECT_EQ(Heard(), (Lines{"left:Rock"}));
}

}  // namespace
