/*
 * Places sphere colliders in a world, steps the physics by hand and compares the events heard by
 * listeners, or the results of queries, with distances that can be worked out on paper. Pairs are
 * found during a step, so a moved or newly enabled collider is noticed at the next StepPhysics,
 * while a collider that is switched off ends its pairs at once. Spheres that just touch count as
 * overlapping.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsProbes.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace engine;
using physicstest::Listener3D;
using physicstest::StepPhysics;
using Lines = std::vector<std::string>;

namespace {

class Physics3D : public ::testing::Test {
protected:
    // Position and layer are set before the collider is added, so it never exists at the origin or
    // on the default layer by accident.
    SphereCollider* Sphere(const std::string& name, Vector3 at, float radius, bool trigger, int layer = 0) {
        GameObject* o = e.CreateGameObject(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        auto* s = o->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        s->SetIsTrigger(trigger);
        return s;
    }
    // Hands over what was heard and empties the list, so the next call returns only newer events.
    static Lines Take(Listener3D* l) {
        Lines h = l->heard;
        l->heard.clear();
        return h;
    }
    // Must stay above e, which is bound to this world's engine: members are initialised in the
    // order they are declared.
    TestWorld world;
    Engine& e = world.engine();
};

TEST_F(Physics3D, ATriggerVolumeTellsEnterStayAndExit) {
    SphereCollider* surface = Sphere("Surface", {0, 0, 0}, 1, true);
    auto* listener = surface->gameObject()->AddComponent<Listener3D>();
    SphereCollider* unit = Sphere("Unit", {0, 0, 5}, 0.5f, false);
    auto* unitListener = unit->gameObject()->AddComponent<Listener3D>();
    StepPhysics(e);
    EXPECT_TRUE(listener->heard.empty());
    unit->transform()->SetPosition({0, 0, 1.5f});  // touching: 1 + 0.5
    // The first step gives Enter alone and the second Stay. Both objects are told, although only
    // the surface is a trigger.
    StepPhysics(e, 2);
    EXPECT_EQ(Take(listener), (Lines{"Enter:Unit", "Stay:Unit"}));
    EXPECT_EQ(Take(unitListener), (Lines{"Enter:Surface", "Stay:Surface"}));
    // 1.6 is more than 1 + 0.5, so the pair ends with an Exit and no further Stay.
    unit->transform()->SetPosition({0, 0, 1.6f});
    StepPhysics(e);
    EXPECT_EQ(Take(listener), (Lines{"Exit:Unit"}));
}

TEST_F(Physics3D, TwoSolidsNeverPairAndOneObjectNeverPairsWithItself) {
    SphereCollider* a = Sphere("A", {0, 0, 0}, 1, false);
    auto* la = a->gameObject()->AddComponent<Listener3D>();
    Sphere("B", {0.5f, 0, 0}, 1, false);
    auto* own = a->gameObject()->AddComponent<SphereCollider>();  // reaches A's solid, not B
    own->SetIsTrigger(true);
    own->SetRadius(0.1f);
    // The small trigger spans x from -0.9 to -0.7: inside A's solid, which begins at -1, and clear
    // of B's, which begins at -0.5. Anything heard would have to come from A meeting itself, or
    // from the two overlapping solids.
    own->SetCenter({-0.8f, 0, 0});
    StepPhysics(e, 2);
    EXPECT_TRUE(la->heard.empty());
}

TEST_F(Physics3D, LeavingThePhysicsTellsTheExitAtOnce) {
    SphereCollider* zone = Sphere("Zone", {0, 0, 0}, 2, true);
    auto* lz = zone->gameObject()->AddComponent<Listener3D>();
    SphereCollider* unit = Sphere("Unit", {1, 0, 0}, 0.5f, false);
    StepPhysics(e);
    Take(lz);
    // No step follows before the check: the Exit has to come from the call itself. Enabling it
    // again, by contrast, needs a step before Enter is heard.
    unit->SetEnabled(false);
    EXPECT_EQ(Take(lz), (Lines{"Exit:Unit"}));
    unit->SetEnabled(true);
    StepPhysics(e);
    EXPECT_EQ(Take(lz), (Lines{"Enter:Unit"}));
    Destroy(unit->gameObject());
    e.Frame();
    // The frame may bring other events before the object goes, so only the last one is fixed.
    Lines heard = Take(lz);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "Exit:Unit");
    EXPECT_EQ(e.Module<Physics>().pairCount(), 0);
}

TEST_F(Physics3D, TheLayerMatrixKeepsLayersApart) {
    SphereCollider* zone = Sphere("Zone", {0, 0, 0}, 2, true, 8);
    auto* lz = zone->gameObject()->AddComponent<Listener3D>();
    Sphere("Unit", {1, 0, 0}, 0.5f, false, 9);
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the matrix does not care about the order of the two
    // layers.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    StepPhysics(e);
    EXPECT_TRUE(lz->heard.empty());
    // Neither sphere has moved, yet the next step reports Enter, so a changed matrix also applies
    // to colliders already overlapping.
    Physics::IgnoreLayerCollision(9, 8, false);
    StepPhysics(e);
    EXPECT_EQ(Take(lz), (Lines{"Enter:Unit"}));
}

TEST_F(Physics3D, OverlapSphereHonoursMasksAndTriggers) {
    Sphere("Near", {1, 0, 0}, 0.5f, false, 8);
    Sphere("Far", {0, 0, 4}, 0.5f, false, 8);
    Sphere("Other", {0, 1, 0}, 0.5f, false, 9);
    Sphere("Aura", {-1, 0, 0}, 0.5f, true, 8);
    struct Case {
        float radius;
        int32_t mask;
        QueryTriggers triggers;
        Lines expected;
    } cases[] = {
        {1.5f, Physics::kAllLayers, QueryTriggers::UseGlobal, {"Near", "Other", "Aura"}},
        {1.5f, 1 << 8, QueryTriggers::UseGlobal, {"Near", "Aura"}},
        {1.5f, 1 << 8, QueryTriggers::Ignore, {"Near"}},
        {0.49f, Physics::kAllLayers, QueryTriggers::UseGlobal, {}},
        {3.5f, 1 << 8, QueryTriggers::Ignore, {"Near", "Far"}},
    };
    // The surfaces of the near spheres lie 1 - 0.5 = 0.5 from the origin, so 0.49 finds none. Far
    // begins at 4 - 0.5 = 3.5 and is just touched by the last case. Names are compared in order,
    // which here is the order of creation.
    for (const Case& c : cases) {
        Lines names;
        for (Collider* col : Physics::OverlapSphere({0, 0, 0}, c.radius, c.mask, c.triggers))
            names.push_back(col->gameObject()->name());
        EXPECT_EQ(names, c.expected) << c.radius << " " << c.mask;
    }
    std::array<Collider*, 2> buffer{};
    // All four spheres lie within 10, but the buffer has room for two: the result is the number
    // written, not the number found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 10, buffer), 2);
    EXPECT_EQ(buffer[0]->gameObject()->name(), "Near");
}

TEST_F(Physics3D, RaysAndBoundsFollowTheTransform) {
    SphereCollider* s = Sphere("Ball", {0, 0, 10}, 1, false);
    s->SetCenter({0, 1, 0});
    s->transform()->SetLocalScale({2, 2, 2});  // radius 2 around (0, 2, 10)
    // The ball's near side is at z = 10 - 2 = 8, so a ray limited to 7.9 falls short, and one
    // pointing the other way misses.
    RaycastHit hit = Physics::Raycast({0, 2, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, s);
    EXPECT_NEAR(hit.distance, 8, 1e-4);
    EXPECT_NEAR(hit.point.z, 8, 1e-4);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4);
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, 7.9f));
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, -1}));
    Bounds b = s->bounds();
    EXPECT_EQ(b.center, (Vector3{0, 2, 10}));
    EXPECT_EQ(b.size(), (Vector3{4, 4, 4}));
    EXPECT_TRUE(b.Contains({1.9f, 2, 10}));
    s->SetEnabled(false);
    // A disabled collider has empty bounds and is invisible to rays.
    EXPECT_EQ(s->bounds(), Bounds{});
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}));
}

}  // namespace
