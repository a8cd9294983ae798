/*
 * Checks the 2D physics queries (overlaps, rays, lines and circle casts) against answers worked
 * out by hand from simple geometry. Most tests share a fixture that builds one small field of
 * named colliders in a fresh world, then compare names, distances, points and normals. Others
 * build their own world to follow colliders as transforms, parents, scales or fields change,
 * asking both before and after a physics step. Objects are identified by name or pointer, and the
 * lists are compared in order, so the order of creation in the fixture matters to the expected
 * results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "engine/FieldCopy.h"
#include "engine/physics/PhysicsProbes.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/TestWorld.h"

using namespace engine;
using physicstest::AddBody;
using physicstest::AddBox;
using physicstest::AddCircle;
using physicstest::Place;
using physicstest::StepPhysics;
using Names = std::vector<std::string>;

namespace {

// These are layer numbers for SetLayer, while queries take bit masks: layer 8 becomes the mask
// 256. Mixing the two up compiles without complaint, since both are integers.
constexpr int kUnit = 8, kEnemy = 9, kWall = 10;
constexpr int32_t kUnitMask = 1 << kUnit, kEnemyMask = 1 << kEnemy, kWallMask = 1 << kWall;

// A small field of colliders:
//   Hero   circle r 1 at (0, 0), Unit layer
//   Crate  box 2 x 2 at (4, 0) turned 45 degrees (a diamond reaching x 4 +- 1.414), Enemy layer
//   Aura   trigger circle r 1 at (0, 4), Unit layer
//   Ell    concave L polygon at (-4, 0): [0,2]x[0,1] plus [0,1]x[1,2], Wall layer
//   Ghost  circle r 1 at (0, -4), on "Ignore Raycast" (layer 2)
class Physics2DQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of creation is part of the fixture. Overlap results are expected by rising
        // instance ID, and the tests write that as Hero, Crate, Aura, Ell, Ghost, so moving a line
        // here changes the expected lists.
        AddCircle(Place(e, "Hero", {0, 0}, kUnit), 1);
        GameObject* crate = Place(e, "Crate", {4, 0}, kEnemy);
        crate->transform()->SetEulerAngles({0, 0, 45});
        AddBox(crate, {2, 2});
        AddCircle(Place(e, "Aura", {0, 4}, kUnit), 1, true);
        auto* ell = Place(e, "Ell", {-4, 0}, kWall)->AddComponent<PolygonCollider2D>();
        ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
        AddCircle(Place(e, "Ghost", {0, -4}, 2), 1);
    }
    static Names NamesOf(const std::vector<Collider2D*>& cs) {
        Names n;
        for (Collider2D* c : cs) n.push_back(c->gameObject()->name());
        return n;
    }

    // Must stay above the two references, because members are initialised in the order they are
    // declared and both are taken from this world.
    TestWorld world;
    Engine& e = world.engine();
    PhysicsScene2D& scene = e.Module<Physics2D>().scene();
};

// One overlap query and the names it must return, in order. One struct serves the three shapes, so
// fields a shape doesn't use are left at zero or empty.
struct OverlapCase {
    const char* what;
    enum Shape { Point, Circle, Box } shape;
    Vector2 at;
    float radius;  // circle radius, or box angle for boxes
    Vector2 size;
    int32_t mask;
    QueryTriggers triggers;
    Names expected;
};

// Runs each case through the three forms of its query (all hits, first hit, caller's buffer) and
// requires them to agree, so a new row in the table covers all three.
TEST_F(Physics2DQueries, OverlapsHonourShapesMasksAndTriggers) {
    const int32_t all = Physics2D::kAllLayers, def = Physics2D::kDefaultRaycastLayers;
    // Several rows sit just either side of a limit. A circle at x 2.5 with radius 1.5 reaches x 1,
    // the hero's rim, and counts as a hit; radius 1.49 stops at 1.01 and misses. The point (4.9,
    // 0.9) is 0.9 + 0.9 = 1.8 from the crate's centre measured along the axes, past the diamond's
    // 1.414, though an unturned box would hold it. The flat box spans x -2.1 to -0.9 and so meets
    // both Ell and Hero; turned by 90 degrees it spans -1.6 to -1.4 and meets neither.
    const OverlapCase cases[] = {
        {"point in the hero",
         OverlapCase::Point,
         {0.5f, 0.5f},
         0,
         {},
         def,
         QueryTriggers::UseGlobal,
         {"Hero"}},
        {"point on the hero's rim",
         OverlapCase::Point,
         {1, 0},
         0,
         {},
         def,
         QueryTriggers::UseGlobal,
         {"Hero"}},
        {"point between", OverlapCase::Point, {2, 0}, 0, {}, def, QueryTriggers::UseGlobal, {}},
        {"point in the diamond's tip",
         OverlapCase::Point,
         {5.3f, 0},
         0,
         {},
         def,
         QueryTriggers::UseGlobal,
         {"Crate"}},
        {"point in the box corner the diamond cut off",
         OverlapCase::Point,
         {4.9f, 0.9f},
         0,
         {},
         def,
         QueryTriggers::UseGlobal,
         {}},
        {"point in the L's foot",
         OverlapCase::Point,
         {-2.2f, 0.5f},
         0,
         {},
         def,
         QueryTriggers::UseGlobal,
         {"Ell"}},
        {"point in the L's notch",
         OverlapCase::Point,
         {-2.5f, 1.5f},
         0,
         {},
         def,
         QueryTriggers::UseGlobal,
         {}},
        {"point in the trigger", OverlapCase::Point, {0, 4}, 0, {}, def, QueryTriggers::UseGlobal, {"Aura"}},
        {"point in the trigger, triggers ignored",
         OverlapCase::Point,
         {0, 4},
         0,
         {},
         def,
         QueryTriggers::Ignore,
         {}},
        {"ghost skipped by default", OverlapCase::Point, {0, -4}, 0, {}, def, QueryTriggers::UseGlobal, {}},
        {"ghost found with every layer",
         OverlapCase::Point,
         {0, -4},
         0,
         {},
         all,
         QueryTriggers::UseGlobal,
         {"Ghost"}},
        {"circle over hero and crate",
         OverlapCase::Circle,
         {2, 0},
         1.6f,
         {},
         def,
         QueryTriggers::UseGlobal,
         {"Hero", "Crate"}},
        {"circle touching the hero exactly",
         OverlapCase::Circle,
         {2.5f, 0},
         1.5f,
         {},
         kUnitMask,
         QueryTriggers::UseGlobal,
         {"Hero"}},
        {"circle just short of the hero",
         OverlapCase::Circle,
         {2.5f, 0},
         1.49f,
         {},
         kUnitMask,
         QueryTriggers::UseGlobal,
         {}},
        {"circle masked to enemies",
         OverlapCase::Circle,
         {2, 0},
         1.6f,
         {},
         kEnemyMask,
         QueryTriggers::UseGlobal,
         {"Crate"}},
        {"circle on units with triggers",
         OverlapCase::Circle,
         {0, 2},
         1.2f,
         {},
         kUnitMask,
         QueryTriggers::Collide,
         {"Hero", "Aura"}},
        {"circle on units without triggers",
         OverlapCase::Circle,
         {0, 2},
         1.2f,
         {},
         kUnitMask,
         QueryTriggers::Ignore,
         {"Hero"}},
        {"box over the L and the hero",
         OverlapCase::Box,
         {-1.5f, 0.5f},
         0,
         {1.2f, 0.2f},
         def,
         QueryTriggers::UseGlobal,
         {"Hero", "Ell"}},
        {"thin box along y misses both",
         OverlapCase::Box,
         {-1.5f, 0.5f},
         90,
         {1.2f, 0.2f},
         def,
         QueryTriggers::UseGlobal,
         {}},
        {"walls only",
         OverlapCase::Box,
         {-1.5f, 0.5f},
         0,
         {1.2f, 0.2f},
         kWallMask,
         QueryTriggers::UseGlobal,
         {"Ell"}},
    };
    for (const OverlapCase& c : cases) {
        std::vector<Collider2D*> all;
        Collider2D* first = nullptr;
        std::array<Collider2D*, 1> one{};
        int oneCount = 0;
        switch (c.shape) {
            case OverlapCase::Point:
                all = scene.OverlapPointAll(c.at, c.mask, c.triggers);
                first = scene.OverlapPoint(c.at, c.mask, c.triggers);
                oneCount = scene.OverlapPointNonAlloc(c.at, one, c.mask, c.triggers);
                break;
            case OverlapCase::Circle:
                all = scene.OverlapCircleAll(c.at, c.radius, c.mask, c.triggers);
                first = scene.OverlapCircle(c.at, c.radius, c.mask, c.triggers);
                oneCount = scene.OverlapCircleNonAlloc(c.at, c.radius, one, c.mask, c.triggers);
                break;
            case OverlapCase::Box:
                all = scene.OverlapBoxAll(c.at, c.size, c.radius, c.mask, c.triggers);
                first = scene.OverlapBox(c.at, c.size, c.radius, c.mask, c.triggers);
                oneCount = scene.OverlapBoxNonAlloc(c.at, c.size, c.radius, one, c.mask, c.triggers);
                break;
        }
        EXPECT_EQ(NamesOf(all), c.expected) << c.what;
        // The single-result form must return the same collider that leads the full list, and null
        // when the list is empty.
        EXPECT_EQ(first, all.empty() ? nullptr : all.front()) << c.what;
        EXPECT_EQ(oneCount, all.empty() ? 0 : 1) << c.what;  // a buffer of one holds the first only
        // With no hits there is no front element to read, so the buffer is compared only when
        // something was written.
        if (oneCount) {
            EXPECT_EQ(one[0], all.front()) << c.what;
        }
    }
}

// The static calls name no engine, yet must find this fixture's colliders. The point (0, 2) is 2
// from the centres of both Hero and Aura, and 1.2 + 1 = 2.2 reaches both, so the trigger setting
// alone decides whether Aura is listed.
TEST_F(Physics2DQueries, StaticFormsUseTheCurrentEngineAndTheGlobalTriggerSetting) {
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 2}, 1.2f, kUnitMask)), (Names{"Hero", "Aura"}));
    // Affects calls that leave the trigger argument at its default. The last query passes Collide
    // and must still find Aura, so an explicit argument wins over the global setting.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 2}, 1.2f, kUnitMask)), (Names{"Hero"}));
    EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 2}, 1.2f, kUnitMask, QueryTriggers::Collide)),
              (Names{"Hero", "Aura"}));
}

// No step runs anywhere in this test, so each query has to pick up the change made just before it.
TEST_F(Physics2DQueries, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject* hero = e.Find("Hero");
    hero->transform()->SetPosition({10, 10, 0});
    EXPECT_EQ(scene.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(NamesOf(scene.OverlapPointAll({10.5f, 10})), (Names{"Hero"}));
    // Radius 3 around (10, 10) reaches x 13, so 12.5 is now inside. Halving the scale below brings
    // the reach down to 1.5, which leaves 12.5 outside and 11.4 inside.
    hero->GetComponent<CircleCollider2D>()->SetRadius(3);
    EXPECT_EQ(NamesOf(scene.OverlapPointAll({12.5f, 10})), (Names{"Hero"}));
    hero->transform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(scene.OverlapPoint({12.5f, 10}), nullptr);
    EXPECT_EQ(NamesOf(scene.OverlapPointAll({11.4f, 10})), (Names{"Hero"}));
}

// A trigger's place in the tree the queries search moves only once it leaves the box the tree holds
// for it. Whether it creeps, strides or leaps, with a step between moves or only queries, a point
// query finds a trigger circle and each arm of a U-shaped trigger (two pieces) where they are now,
// and not in the U's notch or just past the circle.
TEST(Physics2DTriggerPlaces, AQueryFindsATriggerWhereverItsMovesTakeIt) {
    // The strides run from an eighth of the circle's radius to five times it, so the moves range
    // from creeping to leaping clear of the old place.
    const float strides[] = {0.05f, 0.3f, 0.55f, 0.65f, 2.0f};
    for (const float stride : strides)
        for (const bool stepping : {true, false}) {
            SCOPED_TRACE("stride " + std::to_string(stride) + (stepping ? " with steps" : " queries only"));
            // Each pairing of stride and stepping gets its own world, so nothing kept from earlier
            // moves can help or spoil the next run.
            TestWorld world;
            Engine& e = world.engine();
            GameObject* circle = Place(e, "Circle", {0, 0});
            AddCircle(circle, 0.4f, true);
            GameObject* u = Place(e, "U", {0, 5});
            auto* outline = u->AddComponent<PolygonCollider2D>();
            // A square from -1 to 1 with a notch cut from the top, x -0.5 to 0.5 and down to y
            // -0.4. It is concave, so its bounding box covers the notch and a test of the box
            // alone would give a false hit there.
            outline->SetPoints(
                {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.4f}, {-0.5f, -0.4f}, {-0.5f, 1}, {-1, 1}});
            outline->SetIsTrigger(true);
            // Asks on every layer and with Collide, so neither a mask nor the global trigger
            // setting can hide the shape being looked for.
            auto found = [&](Vector2 p, const std::string& name) {
                for (Collider2D* c : Physics2D::OverlapPointAll(p, ~0, QueryTriggers::Collide))
                    if (c->gameObject()->name() == name) return true;
                return false;
            };
            Vector2 at{0, 0};
            // k / 5 is odd for moves 5 to 9, 15 to 19 and 25 to 29, which go left; the others go
            // right. With stride 2, x climbs to 8 by move 4 and falls to -2 by move 9, while y
            // rises by 0.6 a move and never comes back.
            for (int k = 1; k <= 30; ++k) {
                // Back and forth on x while it drifts on y, so some moves stay in the box and some leave.
                at += Vector2{(k / 5) % 2 ? -stride : stride, stride * 0.3f};
                circle->transform()->SetPosition({at.x, at.y, 0});
                u->transform()->SetPosition({at.x + 0.5f, at.y + 5, 0});
                if (stepping) StepPhysics(e);
                SCOPED_TRACE("move " + std::to_string(k));
                EXPECT_TRUE(found(at, "Circle"));
                // The radius is 0.4, so 0.35 is just inside and 0.45 just outside. A place that
                // lags by even the smaller strides can fail one of these checks.
                EXPECT_TRUE(found(at + Vector2{0.35f, 0}, "Circle"));
                EXPECT_FALSE(found(at + Vector2{0.45f, 0}, "Circle"));
                const Vector2 uAt = at + Vector2{0.5f, 5};
                // The points test the left arm, the right arm and the base in turn; the last one
                // lies in the notch and must miss.
                EXPECT_TRUE(found(uAt + Vector2{-0.75f, 0.5f}, "U"));
                EXPECT_TRUE(found(uAt + Vector2{0.75f, 0.5f}, "U"));
                EXPECT_TRUE(found(uAt + Vector2{0, -0.7f}, "U"));
                EXPECT_FALSE(found(uAt + Vector2{0, 0.5f}, "U"));
            }
        }
}

// A query looks at the colliders of its layers only: what moved or changed on other layers while it ran
// is seen by the next query that can see it, and a collider that changes its layer is seen on its new one.
TEST_F(Physics2DQueries, AQueryOfSomeLayersLeavesNoOtherLayerBehind) {
    GameObject* hero = e.Find("Hero");
    GameObject* crate = e.Find("Crate");
    // An infinite ray has no end point of its own, so the far collider at x 300 later in the test
    // must still be reached.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // The first collider along y = -3 from x = -20, and how far it is; the crate's corner is the
    // nearest point of its diamond.
    auto firstHit = [&](int32_t mask) {
        // The ray runs along y -3, which touches the top of Ghost at (0, -3); Ghost's layer is in
        // none of the masks used here, so it doesn't appear in the results.
        RaycastHit2D hit = scene.Raycast({-20, -3}, {1, 0}, kFar, mask);
        return hit ? std::make_pair(hit.collider->gameObject()->name(), hit.distance)
                   : std::make_pair(std::string("none"), 0.0f);
    };
    auto expectHit = [&](int32_t mask, const std::string& name, float distance) {
        auto [got, at] = firstHit(mask);
        EXPECT_EQ(got, name);
        EXPECT_NEAR(at, distance, 1e-4f);
    };
    // With the crate's centre at x -12 its left corner is at -13.414, which is 6.586 from the
    // ray's start at -20.
    const float crateCorner = 8 - std::sqrt(2.0f);
    hero->transform()->SetPosition({-10, -3, 0});
    // The crate now stands between the ray's start and the hero, but on the Enemy layer, so the
    // unit ray must pass it and still report 19 - 10 = 9 to the hero's rim at x -11.
    crate->transform()->SetPosition({-15, -3, 0});
    expectHit(kUnitMask, "Hero", 9);
    crate->transform()->SetPosition({-12, -3, 0});
    expectHit(kUnitMask, "Hero", 9);
    // The crate moved twice while the rays looked at units only.
    expectHit(kEnemyMask, "Crate", crateCorner);
    // Puts the hero behind the ray's start, so the crate, once on the Unit layer, is the one unit
    // left on the line. It has not moved, so the distance stays the same.
    hero->transform()->SetPosition({-30, -3, 0});
    crate->SetLayer(kUnit);
    expectHit(kUnitMask, "Crate", crateCorner);
    EXPECT_EQ(firstHit(kEnemyMask).first, "none");
    // An infinite ray reaches the farthest collider of its layers, wherever those of the others are.
    hero->transform()->SetPosition({-10, -3, 0});
    // The wall query comes first and finds nothing, since Ell lies above y 0. The unit query after
    // it must still reach out to x 300 for the crate's new place.
    crate->transform()->SetPosition({300, -3, 0});
    EXPECT_EQ(firstHit(kWallMask).first, "none");
    Names along;
    for (const RaycastHit2D& h : scene.RaycastAll({-20, -3}, {1, 0}, kFar, kUnitMask))
        along.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(along, (Names{"Hero", "Crate"}));
}

// A change of a hierarchy, and where the centre of the collider under test stands after it.
struct CarriedStep {
    const char* name;
    std::function<void()> change;
    Vector2 centre;
};

// Makes each change in turn and checks, queried at once and again after a step, that the holder's
// collider covers its centre and not the point 1.5 above it.
void ExpectCarriedThrough(Engine& e, const GameObject* holder, std::span<const CarriedStep> steps) {
    PhysicsScene2D& scene = e.Module<Physics2D>().scene();
    // The scene returns a single collider, so this holds only if the holder's is the first found
    // at that point. Other unit colliders must therefore stay clear of the centres being tested.
    auto holds = [&](Vector2 p) {
        Collider2D* c = scene.OverlapPoint(p, kUnitMask);
        return c && c->gameObject() == holder;
    };
    for (const CarriedStep& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Asked before any step, this shows that the query itself takes in the change. The same
        // question after the step shows that stepping neither loses the change nor applies it
        // twice.
        EXPECT_TRUE(holds(s.centre));
        StepPhysics(e);
        EXPECT_TRUE(holds(s.centre));
        // 1.5 is past the holder's collider at its largest: a box 1 wide, doubled and turned on
        // end, reaches 1 above its centre.
        EXPECT_FALSE(holds(s.centre + Vector2{0, 1.5f}));
    }
}

// A unit walked by its transform carries a collider on a child object: every change of the unit's
// pose, of the child's place or of a scale on the way moves the child's collider as it should, whether
// queried at once or after a step.
TEST(Physics2DCarriedCollider, FollowsEveryChangeOfItsCarrierAndOfItsOwnPlace) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* unit = Place(e, "Unit", {0, 0}, kUnit);
    // A dynamic body without gravity keeps still between changes, so the centres below can be
    // exact while steps run.
    AddBody(unit, RigidbodyType2D::Dynamic, 0);
    AddCircle(unit, 0.3f);
    GameObject* eye = e.CreateGameObject("Eye", unit->transform());
    eye->SetLayer(kUnit);
    eye->transform()->SetLocalPosition({2, 0, 0});
    AddBox(eye, {1, 0.5f});
    // Walking to (5, 0) puts the eye, 2 to the right, at (7, 0). Half a turn about y mirrors that
    // offset, so from (5, 1) the eye is at (3, 1). With the eye moved to (0, 2) and the unit at
    // (6, 1), doubling the scale also doubles the offset: 1 + 2 x 2 gives (6, 5).
    const CarriedStep steps[] = {
        {"walks",
         [&] {
             unit->transform()->SetPosition({5, 0, 0});
         },
         {7, 0}},
        {"walks on",
         [&] {
             unit->transform()->SetPosition({5, 1, 0});
         },
         {7, 1}},
        {"faces back", [&] { unit->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0)); }, {3, 1}},
        {"walks facing back",
         [&] {
             unit->transform()->SetPosition({6, 1, 0});
         },
         {4, 1}},
        {"eye moves",
         [&] {
             eye->transform()->SetLocalPosition({0, 2, 0});
         },
         {6, 3}},
        {"grows",
         [&] {
             unit->transform()->SetLocalScale({2, 2, 1});
         },
         {6, 5}},
        {"walks grown",
         [&] {
             unit->transform()->SetPosition({0, 0, 0});
         },
         {0, 4}},
    };
    ExpectCarriedThrough(e, eye, steps);
}

// The same deep in a hierarchy: a collider three levels under the root of a squad, its body on the
// level between, as anything on the way moves, turns or changes, and as the collider moves up and down
// the hierarchy (its chain to the root shrinks and grows again).
TEST(Physics2DCarriedCollider, FollowsEveryChangeDeepInAHierarchy) {
    TestWorld world;
    Engine& e = world.engine();
    // It stands at (100, 100), far from the points tested, so its collider can't answer in the
    // hand's place.
    GameObject* other = Place(e, "Other", {100, 100}, kUnit);  // a body before the unit's
    AddBody(other, RigidbodyType2D::Dynamic, 0);
    AddCircle(other, 0.3f);
    GameObject* squad = Place(e, "Squad", {0, 0}, kUnit);
    GameObject* unit = e.CreateGameObject("Unit", squad->transform());
    AddBody(unit, RigidbodyType2D::Dynamic, 0);
    GameObject* arm = e.CreateGameObject("Arm", unit->transform());
    arm->transform()->SetLocalPosition({1, 0, 0});
    GameObject* hand = e.CreateGameObject("Hand", arm->transform());
    hand->SetLayer(kUnit);
    hand->transform()->SetLocalPosition({1, 0, 0});
    AddBox(hand, {1, 0.5f});
    // Before the squad grows, the hand is at (8, 1) within the squad, whose own position is (0,
    // 2). Doubling gives (16, 2), so (16, 4) in the world. A quarter turn takes (16, 2) to (-2,
    // 16), so (-2, 18). The hand is then 3 x 2 = 6 from the unit, now along +y, which gives (0, 6)
    // when the unit stands at the origin. Changing the hand's parent with true keeps its place in
    // the world.
    const CarriedStep steps[] = {
        {"walks",
         [&] {
             unit->transform()->SetPosition({5, 0, 0});
         },
         {7, 0}},
        {"walks on",
         [&] {
             unit->transform()->SetPosition({5, 1, 0});
         },
         {7, 1}},
        {"arm reaches",
         [&] {
             arm->transform()->SetLocalPosition({2, 0, 0});
         },
         {8, 1}},
        {"squad moves",
         [&] {
             squad->transform()->SetPosition({0, 2, 0});
         },
         {8, 3}},
        {"squad grows",
         [&] {
             squad->transform()->SetLocalScale({2, 2, 1});
         },
         {16, 4}},
        {"squad turns", [&] { squad->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }, {-2, 18}},
        {"hand moves up under the unit",
         [&] { hand->transform()->SetParent(unit->transform(), true); },
         {-2, 18}},
        {"another body goes and the unit walks",
         [&] {
             // Only the other object's body is removed, while its circle stays. The hand must go
             // on following its own unit when the number of bodies changes.
             e.DestroyImmediate(other->GetComponent<Rigidbody2D>());
             unit->transform()->SetPosition({0, 0, 0});
         },
         {0, 6}},
        {"hand moves down under the arm and the unit walks",
         [&] {
             hand->transform()->SetParent(arm->transform(), true);
             unit->transform()->SetPosition({1, 1, 0});
         },
         {1, 7}},
    };
    ExpectCarriedThrough(e, hand, steps);
    // The box is 1 long, doubled and turned upright, so around (1, 7) it covers y 6 to 8. At its
    // old size it would end at 7.5 and miss this point, which a test of the centre alone wouldn't
    // reveal.
    Collider2D* grown = e.Module<Physics2D>().scene().OverlapPoint({1, 7.8f}, kUnitMask);
    EXPECT_TRUE(grown && grown->gameObject() == hand) << "the hand grew with the squad";
}

// Goes through the two ways out of the physics, a disabled component and an inactive object, and
// checks that undoing them brings back the same collider.
TEST_F(Physics2DQueries, CollidersOutOfThePhysicsAreNotFound) {
    GameObject* hero = e.Find("Hero");
    auto* c = hero->GetComponent<CircleCollider2D>();
    c->SetEnabled(false);
    EXPECT_EQ(scene.OverlapPoint({0, 0}), nullptr);
    // A disabled collider also answers no to its own point test, even at its centre, and its
    // bounds equal a default Bounds instead of keeping the last shape.
    EXPECT_FALSE(c->OverlapPoint({0, 0}));
    EXPECT_EQ(c->bounds(), Bounds{});
    c->SetEnabled(true);
    hero->SetActive(false);
    EXPECT_EQ(scene.OverlapPoint({0, 0}), nullptr);
    hero->SetActive(true);
    EXPECT_EQ(scene.OverlapPoint({0, 0}), c);
}

// A circle of radius 10 at the origin covers the whole field. All layers are asked for because
// Ghost's is left out by default, and the count of 5 includes the trigger Aura.
TEST_F(Physics2DQueries, NonAllocFillsAtMostTheBufferInInstanceOrder) {
    std::array<Collider2D*, 8> buffer{};
    int n = scene.OverlapCircleNonAlloc({0, 0}, 10, buffer, Physics2D::kAllLayers);
    // Asserts instead of expecting, because the lines below read the buffer up to n and its first
    // two entries.
    ASSERT_EQ(n, 5);
    for (int i = 1; i < n; ++i) EXPECT_LT(buffer[i - 1]->GetInstanceID(), buffer[i]->GetInstanceID());
    std::vector<Collider2D*> two(2);
    // With room for two, the call returns the number written, not the number found, and keeps the
    // first two of the full order.
    EXPECT_EQ(scene.OverlapCircleNonAlloc({0, 0}, 10, two, Physics2D::kAllLayers), 2);
    EXPECT_EQ(two[0], buffer[0]);
    EXPECT_EQ(two[1], buffer[1]);
    // An empty span is a valid buffer and gives 0, although there are colliders to find.
    std::span<Collider2D*> none;
    EXPECT_EQ(scene.OverlapCircleNonAlloc({0, 0}, 10, none), 0);
}

// Offset, scale, rotation and position must be applied in that order to reach the expected box.
TEST(Physics2DOwnPointTest, FollowsOffsetRotationAndScale) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Gate", {2, 1});
    o->transform()->SetEulerAngles({0, 0, 90});
    o->transform()->SetLocalScale({2, 1, 1});
    auto* box = AddBox(o, {2, 1});
    box->SetOffset({1, 0});
    // Local box [0, 2] x [-0.5, 0.5], scaled in x by 2 -> [0, 4] x [-0.5, 0.5], turned 90 degrees ->
    // x in [1.5, 2.5], y in [1, 5].
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{2, 1.01f}, true}, {{2, 4.9f}, true},  {{2, 5.1f}, false}, {{2.6f, 3}, false},
                 {{1.51f, 3}, true}, {{2, 0.9f}, false}, {{3, 1.5f}, false}};
    for (const Case& c : cases) EXPECT_EQ(box->OverlapPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    Bounds b = box->bounds();
    EXPECT_NEAR(b.min().x, 1.5f, 1e-5);
    EXPECT_NEAR(b.max().x, 2.5f, 1e-5);
    EXPECT_NEAR(b.min().y, 1, 1e-5);
    EXPECT_NEAR(b.max().y, 5, 1e-5);
}

// The shape a collider's own point test and bounds use is kept between calls: every change that moves or
// reshapes it shows at the next call, whether made to it, its parent or its fields, between steps or not.
TEST(Physics2DOwnPointTest, FollowsEveryChangeBetweenCalls) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* parent = Place(e, "Unit", {0, 0});
    GameObject* sight = Place(e, "Sight", {1, 0});
    // Passing false keeps the local pose; the parent is at the origin, so the circle's centre
    // stays at (1, 0) for the first two checks.
    sight->transform()->SetParent(parent->transform(), false);
    auto* circle = AddCircle(sight, 1, true);
    EXPECT_TRUE(circle->OverlapPoint({1.5f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({3.5f, 0}));
    // The outside point is often the one that was inside before the change, so a shape left over
    // from the previous call fails both checks.
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 inside, outside;
    } steps[] = {
        {"parent moved",
         [&] {
             parent->transform()->SetPosition({2, 0, 0});
         },
         {3.5f, 0},
         {1.5f, 0}},
        {"own local move",
         [&] {
             sight->transform()->SetLocalPosition({0, 3, 0});
         },
         {2, 3.5f},
         {3.5f, 0}},
        {"radius", [&] { circle->SetRadius(2); }, {2, 4.9f}, {2, 5.1f}},
        {"offset",
         [&] {
             circle->SetOffset({1, 0});
         },
         {4.9f, 3},
         {0.9f, 3}},
        {"parent scaled",
         [&] {
             parent->transform()->SetLocalScale({2, 2, 1});
         },
         {7.9f, 6},
         {8.1f, 6}},
        {"after a step",
         [&] {
             StepPhysics(e);
             parent->transform()->SetLocalScale({1, 1, 1});
         },
         {4.9f, 3},
         {5.1f, 3}},
        {"parent put under another object",
         [&] {
             // The local pose is kept here too, so the parent at (2, 0) lands at (12, 0) and the
             // circle's centre moves by 10 to (13, 3).
             parent->transform()->SetParent(Place(e, "Squad", {10, 0})->transform(), false);
         },
         {14.9f, 3},
         {4.9f, 3}},
        {"grandparent moved",
         [&] {
             parent->transform()->parent()->SetPosition({10, 10, 0});
         },
         {14.9f, 13},
         {14.9f, 3}},
        {"parent's pose written through its fields",
         [&] {
             // Copies the pose field by field instead of calling the parent's setters, and the
             // kept shape must notice that as well. The parent stays under the squad at (10, 10),
             // so the centre becomes (10 - 5 + 1, 10 + 3) = (6, 13).
             CopyFields(*Place(e, "Model", {-5, 0})->transform(), *parent->transform(), {});
         },
         {7.9f, 13},
         {14.9f, 13}},
        {"parent turned",
         [&] {
             // A quarter turn takes the local centre (1, 3) to (-3, 1). From the parent at (5, 10)
             // that gives (2, 11), and radius 2 reaches y 13.
             parent->transform()->SetLocalEulerAngles({0, 0, 90});
         },
         {2, 12.9f},
         {7.9f, 13}},
    };
    for (const Step& st : steps) {
        st.change();
        EXPECT_TRUE(circle->OverlapPoint(st.inside)) << st.what;
        EXPECT_FALSE(circle->OverlapPoint(st.outside)) << st.what;
        // The scene's queries follow the same changes.
        EXPECT_EQ(e.Module<Physics2D>().scene().OverlapPoint(st.inside), circle) << st.what;
        // Null can be expected because Squad and Model have no colliders; giving either one could
        // break this check.
        EXPECT_EQ(e.Module<Physics2D>().scene().OverlapPoint(st.outside), nullptr) << st.what;
        Bounds b = circle->bounds();
        EXPECT_TRUE(b.min().x <= st.inside.x && st.inside.x <= b.max().x) << st.what;
    }
    circle->SetEnabled(false);
    EXPECT_FALSE(circle->OverlapPoint({4.9f, 3}));
    EXPECT_EQ(circle->bounds(), Bounds{});
}

// ---- casts -------------------------------------------------------------------------------------

struct RayCase {
    const char* what;
    Vector2 origin, direction;
    float distance;
    int32_t mask;
    const char* hit;  // none: nullptr
    Vector2 point, normal;
    float hitDistance;
};

// Expected values come from the shapes' equations, so points and normals are checked as well as
// which collider was met.
TEST_F(Physics2DQueries, RaysHitExactlyWhereTheSurfaceIs) {
    const float inf = Physics2D::kInfinity;
    // Both parts of a unit normal at 45 degrees, which is what the diamond's edges have; 2 * s is
    // 1.414, the distance from its centre to a corner.
    const float s = std::sqrt(0.5f);
    // At y 0.2 the diamond's right edge is at x 4 + 1.414 - 0.2 = 5.214, so a ray from x 20
    // travels 14.786. The direction (5, 0) must still give distance 9, measured in world units and
    // not in lengths of the direction. The hero's rim is 9 away, so a length of 8.9 just misses
    // it.
    const RayCase cases[] = {
        {"along x into the hero", {-10, 0}, {1, 0}, 20, kUnitMask, "Hero", {-1, 0}, {-1, 0}, 9},
        {"unnormalised direction", {-10, 0}, {5, 0}, 20, kUnitMask, "Hero", {-1, 0}, {-1, 0}, 9},
        {"off centre into the hero",
         {-10, 0.6f},
         {1, 0},
         20,
         kUnitMask,
         "Hero",
         {-0.8f, 0.6f},
         {-0.8f, 0.6f},
         9.2f},
        {"too short", {-10, 0}, {1, 0}, 8.9f, kUnitMask, nullptr, {}, {}, 0},
        {"infinite reaches the diamond",
         {20, 0.2f},
         {-1, 0},
         inf,
         kEnemyMask,
         "Crate",
         {3.8f + 2 * s, 0.2f},
         {s, s},
         16.2f - 2 * s},
        {"down onto the diamond's top edge",
         {4.5f, 10},
         {0, -1},
         20,
         kEnemyMask,
         "Crate",
         {4.5f, 2 * s - 0.5f},
         {s, s},
         10 - (2 * s - 0.5f)},
        {"masked past the hero",
         {-10, 0.2f},
         {1, 0},
         20,
         kEnemyMask,
         "Crate",
         {4.2f - 2 * s, 0.2f},
         {-s, s},
         14.2f - 2 * s},
        {"into the L's notch from above", {-2.5f, 5}, {0, -1}, 10, kWallMask, "Ell", {-2.5f, 1}, {0, 1}, 4},
        {"zero direction meets nothing", {-10, 0}, {0, 0}, 20, kUnitMask, nullptr, {}, {}, 0},
    };
    for (const RayCase& c : cases) {
        RaycastHit2D hit = scene.Raycast(c.origin, c.direction, c.distance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        // Stops the test on a miss, since the lines after it read through the hit's collider.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hit) << c.what;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4) << c.what;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4) << c.what;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4) << c.what;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4) << c.what;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4) << c.what;
        // Fraction is the share of the ray's length used, as 9 of 20 gives 0.45. For an infinite
        // ray it is exactly 0, so distance is the value to use there.
        if (std::isfinite(c.distance)) {
            EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 1e-5) << c.what;
        } else {
            EXPECT_EQ(hit.fraction, 0) << c.what;
        }
        EXPECT_EQ(hit.transform(), hit.collider->transform());
    }
}

// The start (0.2, 0) is inside the hero. The hit then has distance 0, the start itself as its
// point and the reversed direction as its normal, since no surface was crossed.
TEST_F(Physics2DQueries, ARayStartingInsideAColliderHitsItAtItsStart) {
    RaycastHit2D hit = scene.Raycast({0.2f, 0}, {1, 0}, 10, kUnitMask | kEnemyMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Hero");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vector2{0.2f, 0}));
    EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
    // Now the hero is skipped altogether, even though the ray crosses its rim on the way out at x
    // 1, and the next collider along the ray is reported.
    Physics2D::SetQueriesStartInColliders(false);
    hit = scene.Raycast({0.2f, 0}, {1, 0}, 10, kUnitMask | kEnemyMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
}

// Casts are ordered by distance, not by instance as overlaps are: Ell comes first here although
// Hero was created before it. At y 0.5 the three are met at 6, about 9.13 and about 13.09.
TEST_F(Physics2DQueries, RaycastNonAllocListsEveryColliderNearestFirst) {
    std::array<RaycastHit2D, 4> hits{};
    int n = scene.RaycastNonAlloc({-10, 0.5f}, {1, 0}, hits, 30, Physics2D::kAllLayers);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Ell");
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Hero");
    EXPECT_EQ(hits[2].collider->gameObject()->name(), "Crate");
    EXPECT_NEAR(hits[0].distance, 6, 1e-5);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    std::array<RaycastHit2D, 2> two{};
    // A short buffer keeps the nearest hits, so the crate is the one dropped.
    EXPECT_EQ(scene.RaycastNonAlloc({-10, 0.5f}, {1, 0}, two, 30, Physics2D::kAllLayers), 2);
    EXPECT_EQ(two[1].collider, hits[1].collider);
    EXPECT_EQ(scene.RaycastAll({-10, 0.5f}, {1, 0}, 30, kUnitMask).size(), 1u);
}

// Here the far end of the line sets the length, and a collider beyond it doesn't count.
TEST_F(Physics2DQueries, LinecastStopsAtItsEnd) {
    RaycastHit2D hit = scene.Linecast({-1.1f, 4}, {-1.1f, -4}, Physics2D::kAllLayers);
    EXPECT_FALSE(hit) << "passes left of the hero, the aura and the ghost";
    // Aura is ignored as a trigger and Ghost's layer is outside the default mask, so the hero's
    // top at y 1 comes first, 9 along a line of 20.
    hit = scene.Linecast({0, 10}, {0, -10}, Physics2D::kDefaultRaycastLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Hero");
    EXPECT_NEAR(hit.point.y, 1, 1e-5);
    EXPECT_NEAR(hit.fraction, 9.0f / 20.0f, 1e-5);
    // Ends at y 5.5, half a unit above the top of Aura at y 5.
    hit = scene.Linecast({0, 10}, {0, 5.5f});
    EXPECT_FALSE(hit);
    std::array<RaycastHit2D, 4> hits{};
    EXPECT_EQ(scene.LinecastNonAlloc({0, 10}, {0, -10}, hits), 2);  // the aura, then the hero
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Aura");
}

TEST_F(Physics2DQueries, CircleCastsTouchEdgesAndCorners) {
    // Flat on: a circle of 0.5 meets the hero (r 1) when the centres are 1.5 apart.
    RaycastHit2D hit = scene.CircleCast({-10, 0}, 0.5f, {1, 0}, 20, kUnitMask);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4);
    // The centroid is the circle's centre at the moment of contact, while point lies on the
    // surface that was hit; here they differ by the radius, 0.5.
    EXPECT_NEAR(hit.centroid.x, -1.5f, 1e-4);
    EXPECT_NEAR(hit.point.x, -1, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    EXPECT_NEAR(hit.fraction, 8.5f / 20, 1e-5);

    // Into the L's left edge at x -4: flat, at distance 10 - 4 - 0.5.
    hit = scene.CircleCast({-10, 1.3f}, 0.5f, {1, 0}, 20, kWallMask);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4);
    // The circle spans x -2.8 to -2.2 and the notch runs from -3 to -2, so neither side is touched
    // and the foot's top at y 1 stops it.
    hit = scene.CircleCast({-2.5f, 5}, 0.3f, {0, -1}, 10, kWallMask);
    ASSERT_TRUE(hit);  // down into the notch, narrower than it: the circle lands on the foot
    EXPECT_NEAR(hit.point.y, 1, 1e-4);
    EXPECT_NEAR(hit.distance, 5 - 1 - 0.3f, 1e-4);
    EXPECT_FALSE(scene.CircleCast({-1, 3}, 0.5f, {0, -1}, 10, kWallMask))
        << "passes 1 to the right of the L's corner, further than its radius";
}

TEST_F(Physics2DQueries, ACircleCastMeetsARoundedCornerExactly) {
    // Down past the crate's diamond is plain; use the L's outer corner (-2, 1) from the right.
    RaycastHit2D hit = scene.CircleCast({0, 1.3f}, 0.5f, {-1, 0}, 20, kWallMask);
    ASSERT_TRUE(hit);
    // The corner disc of radius 0.5 around (-2, 1): (x + 2)^2 + 0.3^2 = 0.25 -> x = -1.6.
    EXPECT_NEAR(hit.centroid.x, -1.6f, 1e-4);
    EXPECT_NEAR(hit.distance, 1.6f, 1e-4);
    // The normal points from the corner to the circle's centre: (0.4, 0.3) divided by 0.5 gives
    // (0.8, 0.6). The contact point is the corner itself.
    EXPECT_NEAR(hit.normal.x, 0.8f, 1e-4);
    EXPECT_NEAR(hit.normal.y, 0.6f, 1e-4);
    EXPECT_NEAR(hit.point.x, -2, 1e-4);
    EXPECT_NEAR(hit.point.y, 1, 1e-4);
}

TEST_F(Physics2DQueries, ACircleCastStartingInContactHitsAtOnce) {
    // A melee sweep that starts touching its target still hits it.
    std::array<RaycastHit2D, 3> hits{};
    // The circle's left side starts at x 0.8, inside the hero's rim at 1. The crate's corner is at
    // x 2.586, so the circle reaches it after about 0.79, well within the length of 3.
    int n = scene.CircleCastNonAlloc({1.3f, 0}, 0.5f, {1, 0}, hits, 3, kUnitMask | kEnemyMask);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Hero");
    EXPECT_EQ(hits[0].distance, 0);
    // Even at distance 0 the point is on the hero's surface and not at the circle's centre, unlike
    // a ray that starts inside, which reports its own start.
    EXPECT_NEAR(hits[0].point.x, 1, 1e-5);
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Crate");
    EXPECT_GT(hits[1].distance, 0);
}

}  // namespace
