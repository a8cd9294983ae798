/*
 * Checks that colliders and bodies spawned from a template carry its values, and that a polygon
 * collider rejects an outline that crosses itself. The first test spawns a fixture and reads its
 * components, then probes points around the spawn position; the second swaps outlines on one
 * collider and reads the recent log.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsProbes.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(Physics2DTemplates, CollidersAndBodiesComeFromTemplatesWithEveryField) {
    TestWorld world(TestWorld::Fixtures("physics"));
    Engine& e = world.engine();
    GameObject* drop = world.Spawn("templates/Drop", {2, 3, 0});
    ASSERT_NE(drop, nullptr);
    auto* rb = drop->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale(), 0);
    EXPECT_EQ(rb->mass(), 3);
    auto* box = drop->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(box->offset(), (Vector2{0, 0.1f}));
    ASSERT_NE(box->sharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(box->bounciness(), 0.8f);
    EXPECT_FLOAT_EQ(box->friction(), 0);
    // The template's disabled collider stays disabled in the copy, out of the physics.
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(box->isLive());
    // The point is the box's own centre, the spawn position (2, 3) plus the offset (0, 0.1), so
    // only the disabled state can make it miss. Enabling the box at the end makes the same point
    // hit without a step.
    EXPECT_FALSE(box->OverlapPoint({2, 3.1f}));

    GameObject* pickup = drop->transform()->Find("Pickup")->gameObject();
    auto* circle = pickup->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->radius(), 1.5f);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    auto* poly = pickup->GetComponent<PolygonCollider2D>();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->points().size(), 3u);
    EXPECT_TRUE(poly->OverlapPoint({2.2f, 3.2f}));
    auto* sphere = pickup->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->center(), (Vector3{0, 0, 1}));
    EXPECT_EQ(sphere->radius(), 2);

    EXPECT_EQ(e.Module<Physics2D>().scene().OverlapPoint({3.4f, 3}), circle);
    box->SetEnabled(true);
    EXPECT_TRUE(box->OverlapPoint({2, 3.1f}));
}

TEST(Physics2DTemplates, AnOutlineThatIsNoPolygonWarnsAndHasNoShape) {
    TestWorld world;
    Engine& e = world.engine();
    // Empties the log first, so a warning found below must come from this test.
    Log::ClearRecent();
    GameObject* o = e.CreateGameObject("Bad");
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // The edges from (0, 0) to (1, 1) and from (1, 0) to (0, 1) cross at (0.5, 0.5).
    poly->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});  // a bow tie
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.2f}));
    EXPECT_EQ(e.Module<Physics2D>().scene().OverlapPoint({0.5f, 0.2f}), nullptr);
    bool warned = false;
    for (auto& line : Log::Recent()) warned |= line.find("PolygonCollider2D on 'Bad'") != std::string::npos;
    EXPECT_TRUE(warned);
    poly->SetPoints({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});  // concave, now fine
    EXPECT_TRUE(poly->OverlapPoint({1.8f, 1.5f}));
    // At y = 1.5 the notch runs from x = 0.5 to 1.5, so x = 1 is outside while 1.8 and 0.2 lie in
    // the two arms. A convex hull would wrongly fill it.
    EXPECT_FALSE(poly->OverlapPoint({1, 1.5f}));
    EXPECT_EQ(e.Module<Physics2D>().scene().OverlapPoint({0.2f, 1.5f}), poly);
}

}  // namespace
