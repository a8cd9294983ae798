// Scored areas: danger areas by side and score, switched-off areas, exact-type lookups and the way out.
#include <gtest/gtest.h>

#include "battle/actors/pathfinding/AreaManager.h"
#include "battle/actors/pathfinding/BoxArea.h"
#include "battle/actors/pathfinding/CircleArea.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "support/TestWorld.h"

namespace {

using Framework::PathFinding::AreaManager;
using Framework::PathFinding::BaseArea;
using Framework::PathFinding::BoxArea;
using Framework::PathFinding::CircleArea;

// Builds boxes and circles as game objects and asks one AreaManager which of them hold a point. An
// area takes its shape from a collider on the same object and its score and group from setters.
// Areas enter the manager's list with a world frame, so tests that ask the manager run a frame
// first, while the way-out tests ask the area itself and need none. The list keeps registration
// order, and that order decides which of several overlapping areas is the first, so the order of
// creation is part of each setup.
class AreaTest : public ::testing::Test {
protected:
    TestWorld world;
    AreaManager* areas = nullptr;
    void SetUp() override { areas = world.Create("Areas")->AddComponent<AreaManager>(); }

    // The size is the full width and height: {2, 2} at the origin reaches from -1 to 1 on both
    // axes, so (0.9, 0.9) is inside.
    BoxArea* Box(engine::Vector3 centre, engine::Vector2 size, float score, int group) {
        engine::GameObject* o = world.Create("Box");
        o->transform()->SetPosition(centre);
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        auto* area = o->AddComponent<BoxArea>();
        area->SetScore(score);
        area->SetGroupId(group);
        return area;
    }
    // With radius 1 at the origin, (0.5, 0.5) is inside at a distance of about 0.71, and (0.9,
    // 0.9) is outside at about 1.27. Several tests use that second point to tell the circle from a
    // {2, 2} box.
    CircleArea* Circle(engine::Vector3 centre, float radius, float score, int group) {
        engine::GameObject* o = world.Create("Circle");
        o->transform()->SetPosition(centre);
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        auto* area = o->AddComponent<CircleArea>();
        area->SetScore(score);
        area->SetGroupId(group);
        return area;
    }
};

TEST_F(AreaTest, AreasRegisterBeforeTheirFirstFrame) {
    BoxArea* box = Box({0, 0}, {2, 2}, -1, 0);
    // Creating an area does not list it yet; the frame that follows does.
    EXPECT_TRUE(areas->Areas().empty());
    world.Frame();
    ASSERT_EQ(areas->Areas().size(), 1u);
    EXPECT_EQ(areas->Areas()[0].Get(), box);
    areas->AddArea(box);  // listed once
    EXPECT_EQ(areas->Areas().size(), 1u);
    EXPECT_EQ(box->CachedTransform(), box->transform());
}

TEST_F(AreaTest, DangerAreasBySideAndScore) {
    // Overlapping at the origin, in registration order.
    BoxArea* safe = Box({0, 0}, {2, 2}, 0, 1);  // score 0: no danger
    BoxArea* mild = Box({0, 0}, {2, 2}, -0.1f, 1);
    // Registered before the deeper box, so wherever both hold the point the circle is the first
    // match for group 0, although its score is higher.
    CircleArea* edge = Circle({0, 0}, 1, -5, 0);
    BoxArea* deep = Box({0, 0}, {2, 2}, -5.5f, 0);
    // Spans x from 9 to 11, so it plays no part in the questions near the origin.
    BoxArea* far = Box({10, 0}, {2, 2}, -9, 0);
    world.Frame();
    (void)safe;
    (void)far;

    struct Case {
        const char* what;
        engine::Vector3 at;
        int group;
        // A row with 0 checks both the yes/no question and the first match; a row with another
        // threshold checks the yes/no question alone and does not read its last column.
        float threshold;  // 0: the plain rule
        bool inside;
        BaseArea* first;
    } cases[] = {
        {"group 1: the -0.1 area", {0.5f, 0.5f}, 1, 0, true, mild},
        {"group 0: the first danger area of that side", {0.5f, 0.5f}, 0, 0, true, edge},
        {"group 0 below -5: equal is not below", {0.5f, 0.5f}, 0, -5, true, edge},
        {"group 1 below -5: none", {0.5f, 0.5f}, 1, -5, false, mild},
        {"another group id", {0.5f, 0.5f}, 2, 0, false, nullptr},
        {"outside every area", {5, 5}, 0, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        if (c.threshold == 0) {
            EXPECT_EQ(areas->InsideNegativeArea(c.at, c.group), c.inside) << c.what;
            EXPECT_EQ(areas->GetFirstNegativeArea(c.at, c.group), c.first) << c.what;
        } else {
            EXPECT_EQ(areas->InsideNegativeArea(c.at, c.group, c.threshold), c.inside) << c.what;
        }
    }
    // Below -5 for group 0 matches the -5.5 box, which the circle (exactly -5) does not.
    EXPECT_TRUE(areas->InsideNegativeArea({0.9f, 0.9f}, 0, -5));  // outside the circle, inside the box
    // The lowest score at this point is -5.5, which is not below -6.
    EXPECT_FALSE(areas->InsideNegativeArea({0.9f, 0.9f}, 0, -6));
    // The score 0 box is listed earlier and holds the point too, but it is no danger area and is
    // passed over.
    EXPECT_EQ(areas->GetFirstNegativeArea({0.5f, 0.5f}), mild);  // any side: the first listed
    EXPECT_TRUE(areas->InsideNegativeArea({10, 0}));
    // The circle comes first in the list but does not reach (0.9, 0.9), so the box behind it is
    // found.
    EXPECT_EQ(areas->GetFirstNegativeArea({0.9f, 0.9f}, 0), deep);
}

TEST_F(AreaTest, ASwitchedOffAreaStaysListedAndMatchesNothing) {
    BoxArea* box = Box({0, 0}, {2, 2}, -3, 0);
    world.Frame();
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(box->IsActive());
    // Switching off leaves the list alone; the area itself answers no while its object is
    // inactive.
    EXPECT_EQ(areas->Areas().size(), 1u);
    EXPECT_FALSE(box->Contains({0, 0}));
    EXPECT_FALSE(areas->InsideNegativeArea({0, 0}));
    box->gameObject()->SetActive(true);
    // Matches again at once: no frame runs between switching on and asking, so nothing has to be
    // registered anew.
    EXPECT_TRUE(areas->InsideNegativeArea({0, 0}, 0));
    // A destroyed area is skipped.
    world.engine().DestroyImmediate(box->gameObject());
    EXPECT_FALSE(areas->InsideNegativeArea({0, 0}));
}

// Both areas have a positive score, which shows that the lookup by type does not ask for danger.
TEST_F(AreaTest, LookupsByExactType) {
    Box({0, 0}, {2, 2}, 1, 0);
    CircleArea* circle = Circle({0, 0}, 1, 1, 0);
    world.Frame();
    EXPECT_FALSE(areas->InsideAreaOfType<BaseArea>({0, 0}));  // every area is a box or a circle
    EXPECT_TRUE(areas->InsideAreaOfType<BoxArea>({0.9f, 0.9f}));
    EXPECT_FALSE(areas->InsideAreaOfType<CircleArea>({0.9f, 0.9f}));
    EXPECT_EQ(areas->FindInsideAreaOfType<CircleArea>({0.2f, 0.2f}), circle);
}

// A box is left along its shorter side: the wide one upwards or downwards, the tall one to the
// left or right. The half in which the point lies picks the sign, and a point on the middle line
// goes up or right, as (1, 0) in the wide box and (20, -1) in the tall one do.
TEST_F(AreaTest, TheWayOutOfABox) {
    BoxArea* wide = Box({0, 0}, {4, 2}, -1, 0);
    BoxArea* tall = Box({20, 0}, {2, 4}, -1, 0);
    struct Case {
        BoxArea* area;
        engine::Vector3 from;
        engine::Vector3 out;
    } cases[] = {
        {wide, {1, 0.5f}, {0, 1}},   {wide, {1, -0.5f}, {0, -1}}, {wide, {1, 0}, {0, 1}},
        {tall, {19.5f, 1}, {-1, 0}}, {tall, {20.5f, 1}, {1, 0}},  {tall, {20, -1}, {1, 0}},
    };
    for (const Case& c : cases) {
        // The second point lies far to the upper right in every row, yet left and down come out as
        // well: it does not sway a box's answer.
        const engine::Vector3 out = c.area->ClosestGetOutDirection(c.from, {100, 100});
        EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.from.x << "," << c.from.y;
        EXPECT_EQ(out.z, 0.0f);
    }
    // The object's scale stretches the box and its edges.
    wide->transform()->SetLocalScale({1, 3, 1});  // now 4 wide and 6 tall, still laid out as wide
    // The top edge is now at y = 3, 2.5 above the point, and the sides are 2 away; the way is
    // still up, because the choice of axis does not follow the scale.
    const engine::Vector3 up = wide->ClosestGetOutDirection({0, 0.5f}, {});
    EXPECT_NEAR(up.y, 1, 1e-5f);
}

TEST_F(AreaTest, TheWayOutOfACircle) {
    CircleArea* circle = Circle({2, 0}, 2, -1, 0);
    // From the centre (2, 0) to (3, 1) is (1, 1), which at length 1 gives 0.7071 on each axis.
    const engine::Vector3 away = circle->ClosestGetOutDirection({3, 1}, {});
    EXPECT_NEAR(away.x, 0.70710677f, 1e-5f);
    EXPECT_NEAR(away.y, 0.70710677f, 1e-5f);
    // At the centre: a quarter turn counter-clockwise from the threat.
    const engine::Vector3 side = circle->ClosestGetOutDirection({2, 0}, {2, 5});
    // The threat at (2, 5) lies straight up from the centre, and (0, 1) turned a quarter
    // counter-clockwise is (-1, 0).
    EXPECT_NEAR(side.x, -1, 1e-5f);
    EXPECT_NEAR(side.y, 0, 1e-5f);
}

}  // namespace
