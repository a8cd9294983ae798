/*
 * Checks how a 2D body moves, carries its colliders and trades poses with its transform, by
 * comparing stepped results with figures worked out by hand. A test builds a TestWorld, places
 * objects, adds a body and colliders through the physicstest helpers, then calls StepPhysics and
 * reads back the transform, the body, the scene's point queries or a ContactProbe. Steps write
 * poses from body to transform, while SyncTransforms carries a moved transform to its body without
 * a step. Expected distances rest on kStep, so 50 steps stand for one second. The last test
 * compares two whole runs of the same pile instead of a formula.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsProbes.h"
#include "engine/physics/PhysicsScene2D.h"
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

// The length in seconds that one StepPhysics step must advance. The expected values are multiplied
// by it, so if the engine's fixed step differed, the distance and angle checks would fail although
// the physics was right.
constexpr float kStep = 0.02f;

TEST(Physics2DBodies, AnImpulseOffCentreMovesAndTurnsTheBody) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Crate", {0, 0});
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic);
    rb->SetMass(2);
    // Drag would take some of the spin away during the step, and the angle checks below expect the
    // full 30 rad/s to act throughout it.
    rb->SetAngularDrag(0);
    AddBox(o, {1, 1});
    // Right after the components are added: the impulse already meets the body's mass and shape.
    rb->AddForceAtPosition({0, 10}, {1, 0}, ForceMode2D::Impulse);
    // v = J / m; w = (r x J) / I with I = m (w^2 + h^2) / 12 = 1/3.
    EXPECT_NEAR(rb->velocity().x, 0, 1e-5);
    EXPECT_NEAR(rb->velocity().y, 5, 1e-4);
    // The lever arm is (1, 0) and the impulse (0, 10), so r x J = 1 * 10 - 0 * 0 = 10, and 10 /
    // (1/3) = 30 rad/s. The body reports degrees, hence the conversion to about 1719 degrees per
    // second.
    EXPECT_NEAR(rb->angularVelocity(), 30 * kRad2Deg, 0.01);
    StepPhysics(e);
    Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 5 * kStep, 1e-4);
    // 30 rad/s over 0.02 s is 0.6 rad, about 34.4 degrees. This is well under a full turn, so the
    // transform's angle and the body's rotation can be compared with the same number.
    EXPECT_NEAR(o->transform()->eulerAngles().z, 30 * kStep * kRad2Deg, 0.01);
    EXPECT_NEAR(rb->rotation(), 30 * kStep * kRad2Deg, 0.01);
}

TEST(Physics2DBodies, AForceActsOverOneStep) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Puck", {0, 0});
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic);
    rb->SetMass(4);
    AddCircle(o, 0.5f);
    rb->AddForce({8, 0});
    // Unlike the impulse in the test above, a plain force leaves the velocity alone until a step
    // integrates it: 8 / 4 * 0.02 = 0.04 after the first step. A force that stayed on would give
    // 0.08 after the second.
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    StepPhysics(e);
    EXPECT_NEAR(rb->velocity().x, 8.0f / 4 * kStep, 1e-6);
    StepPhysics(e);
    EXPECT_NEAR(rb->velocity().x, 8.0f / 4 * kStep, 1e-6) << "the force is spent after its step";
}

TEST(Physics2DBodies, ADynamicBodyWritesItsPoseBackUnderGravity) {
    TestWorld world;
    Engine& e = world.engine();
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -9.81f}));
    GameObject* o = Place(e, "Stone", {3, 2});
    o->transform()->SetPosition({3, 2, 7});
    // The third argument makes gravity act on the body. Bodies added without it do not fall, which
    // is why the crate in the first test ends at exactly its impulse's height.
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic, 1);
    AddCircle(o, 0.25f);
    StepPhysics(e, 50);
    // Semi-implicit Euler: y = -g h^2 n (n + 1) / 2 after n steps.
    float fallen = 9.81f * kStep * kStep * 50 * 51 / 2;
    Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    // The sum 50 * 51 / 2 is 1275, so the stone falls 9.81 * 0.0004 * 1275 = 5.003, not the 4.905
    // of the continuous formula. The tolerance of 1e-3 is tight enough to tell the two apart.
    EXPECT_NEAR(p.y, 2 - fallen, 1e-3);
    EXPECT_EQ(p.z, 7) << "z is the transform's own";
    EXPECT_NEAR(rb->position().y, p.y, 1e-5);
    EXPECT_NEAR(rb->velocity().y, -9.81f * kStep * 50, 1e-3);
    // Queries between steps find the collider where the body went.
    EXPECT_EQ(e.Module<Physics2D>().scene().OverlapPoint({3, p.y}), o->GetComponent<CircleCollider2D>());
}

TEST(Physics2DBodies, ABallisticThrowLandsAfterItsTime) {
    // A throw set up for gravity 9.81 down: velocity (dx / T, (dy + g T^2 / 2) / T).
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Bomb", {0, 0});
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic, 1);
    AddCircle(o, 0.1f)->SetIsTrigger(true);
    const float T = 1, dx = 6, dy = -1;
    // With these numbers the throw starts at (6, 3.905).
    rb->SetVelocity({dx / T, (dy + 4.905f * T * T) / T});
    StepPhysics(e, 50);
    Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.x, dx, 1e-3);
    // The stepped fall is 5.003, so the bomb ends near 3.905 - 5.003 = -1.098 instead of -1. That
    // error of 0.098 is what the wide tolerance has to cover.
    EXPECT_NEAR(p.y, dy, 0.15);  // the step's integration error, g h T / 2
}

TEST(Physics2DBodies, KinematicMovePositionArrivesInOneStepAndPushes) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* pusher = Place(e, "Pusher", {0, 0});
    auto* rb = AddBody(pusher, RigidbodyType2D::Kinematic);
    AddBox(pusher, {1, 1});
    // The crate's left side starts at 1.05 and the pusher's right side at 0.5. The pusher ends
    // with its right side at 1.5, so it closes the gap and must shift the crate by about 0.45,
    // well past the 0.1 asked for below.
    GameObject* crate = Place(e, "Crate", {1.3f, 0});
    AddBody(crate, RigidbodyType2D::Dynamic);
    AddBox(crate, {0.5f, 0.5f});
    for (int i = 1; i <= 10; ++i) {
        // The target is an absolute position, not an offset, and is given anew before each step.
        rb->MovePosition({0.1f * i, 0});
        StepPhysics(e);
        EXPECT_NEAR(pusher->transform()->position().x, 0.1f * i, 1e-5);
    }
    // MovePosition must leave no velocity behind once the body has arrived, or the pusher would
    // drift on in later steps.
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    EXPECT_GT(crate->transform()->position().x, 1.3f + 0.1f) << "the crate was pushed along";
}

TEST(Physics2DBodies, MovingTheTransformTeleportsTheBody) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Ball", {0, 0});
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic);
    AddCircle(o, 0.5f);
    rb->SetVelocity({1, 0});
    StepPhysics(e);
    o->transform()->SetPosition({10, 5, 0});
    // Carries the new position to the body at once, so the checks that follow can read it before
    // another step runs.
    Physics2D::SyncTransforms();
    EXPECT_EQ(rb->position(), (Vector2{10, 5}));
    EXPECT_NEAR(rb->velocity().x, 1, 1e-6) << "a teleport keeps the velocity";
    StepPhysics(e);
    EXPECT_NEAR(o->transform()->position().x, 10 + kStep, 1e-5);
    // The opposite direction needs neither a step nor a sync: setting the body's position shows in
    // the transform immediately.
    rb->SetPosition({-2, 0});
    EXPECT_EQ(o->transform()->position(), (Vector3{-2, 0, 0}));
}

// A body that the physics turned keeps its new orientation when its transform is moved afterwards, not
// the one it had when its transform was last moved.
TEST(Physics2DBodies, ATeleportAfterTheBodyTurnedKeepsItsNewOrientation) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Top", {0, 0});
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic);
    rb->SetAngularDrag(0);
    AddBox(o, {1, 1});
    // The angle and the position are synced separately, so the last transform move before the spin
    // happens at 30 degrees. That is the stale angle which must not come back later.
    o->transform()->SetEulerAngles({0, 0, 30});
    Physics2D::SyncTransforms();
    o->transform()->SetPosition({1, 0, 0});
    Physics2D::SyncTransforms();
    EXPECT_NEAR(rb->rotation(), 30, 1e-3);
    rb->SetAngularVelocity(90);
    StepPhysics(e, 5);
    const float turned = o->transform()->eulerAngles().z;
    // Five steps at 90 degrees per second add 9 degrees, giving 39.
    EXPECT_NEAR(turned, 30 + 90 * 5 * kStep, 0.01);
    // Stops the spin so that the final step cannot change the angle, and a difference there can
    // only come from the teleport.
    rb->SetAngularVelocity(0);
    o->transform()->SetPosition({2, 0, 0});
    Physics2D::SyncTransforms();
    EXPECT_EQ(rb->position(), (Vector2{2, 0}));
    EXPECT_NEAR(rb->rotation(), turned, 1e-3);
    StepPhysics(e);
    EXPECT_NEAR(o->transform()->eulerAngles().z, turned, 1e-3);
}

TEST(Physics2DBodies, ChildCollidersRideTheirBody) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* unit = Place(e, "Unit", {0, 0});
    auto* rb = AddBody(unit, RigidbodyType2D::Dynamic);
    GameObject* sight = e.CreateGameObject("Sight", unit->transform());
    sight->transform()->SetLocalPosition({1, 0, 0});
    auto* sightCollider = AddCircle(sight, 0.5f, true);
    EXPECT_EQ(sightCollider->attachedRigidbody(), rb);
    rb->SetVelocity({0, 10});
    StepPhysics(e, 5);
    PhysicsScene2D& scene = e.Module<Physics2D>().scene();
    // Five steps at speed 10 lift the unit by 1, and the child's circle with it. Its old centre is
    // then 1 away, outside the radius of 0.5, so the next query finds nothing.
    EXPECT_EQ(scene.OverlapPoint({1, 1}), sightCollider);
    EXPECT_EQ(scene.OverlapPoint({1, 0}), nullptr);
    EXPECT_NEAR(sight->transform()->position().y, 1, 1e-4);
}

// A collider's notices go to the body that carries it now: the nearest body from its object up, found
// again whenever a body comes or goes anywhere between it and its root, or it moves under another object.
TEST(Physics2DBodies, NoticesGoToTheBodyThatCarriesTheColliderNow) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* unit = Place(e, "Unit", {0, 0});
    GameObject* arm = e.CreateGameObject("Arm", unit->transform());
    GameObject* hand = e.CreateGameObject("Hand", arm->transform());
    AddCircle(hand, 0.5f, true);
    GameObject* cart = Place(e, "Cart", {10, 0});
    GameObject* carriers[] = {unit, arm, cart};
    ContactProbe* probes[3];
    for (int i = 0; i < 3; ++i) probes[i] = carriers[i]->AddComponent<ContactProbe>();
    // Which carrier's object hears a ball that appears where the hand is.
    auto hearer = [&] {
        Vector3 at = hand->transform()->position();
        GameObject* ball = Place(e, "Ball", {at.x, at.y});
        AddCircle(ball, 0.2f);
        StepPhysics(e);
        std::string who;
        for (int i = 0; i < 3; ++i)
            if (!probes[i]->Take().empty()) who += carriers[i]->name();
        // Removing the ball ends its pair and can tell the carriers an exit. The probes are
        // emptied right after, so that the next call counts only what its own ball causes.
        e.DestroyImmediate(ball);
        for (ContactProbe* p : probes) p->Take();
        return who;
    };
    StepPhysics(e);
    EXPECT_EQ(hearer(), "") << "no body";
    AddBody(unit, RigidbodyType2D::Dynamic);
    EXPECT_EQ(hearer(), "Unit") << "a body added to the root";
    auto* middle = AddBody(arm, RigidbodyType2D::Dynamic);
    EXPECT_EQ(hearer(), "Arm") << "a nearer body added in between";
    e.DestroyImmediate(middle);
    EXPECT_EQ(hearer(), "Unit") << "the nearer body removed";
    AddBody(cart, RigidbodyType2D::Dynamic);
    // The hand may now hear from another place, which is why the lambda reads its position afresh
    // for each ball.
    hand->transform()->SetParent(cart->transform(), true);
    EXPECT_EQ(hearer(), "Cart") << "moved under another body";
}

// A body that goes leaves the colliders it carried, and only those, to stand where they are (carried by
// none now), while another body's colliders ride on.
TEST(Physics2DBodies, ABodyThatGoesLeavesItsCollidersAndNoOther) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* unit = Place(e, "Unit", {0, 0});
    auto* rb = AddBody(unit, RigidbodyType2D::Dynamic);
    auto* own = AddCircle(unit, 0.5f);
    std::vector<CircleCollider2D*> parts{own};
    for (float x : {2.0f, -2.0f}) {
        GameObject* part = e.CreateGameObject("Part", unit->transform());
        part->transform()->SetLocalPosition({x, 0, 0});
        // The part at x = 2 is a trigger and the one at x = -2 is solid, so both kinds are checked
        // after the body goes.
        parts.push_back(AddCircle(part, 0.5f, x > 0));
    }
    GameObject* cart = Place(e, "Cart", {0, 5});
    auto* cartBody = AddBody(cart, RigidbodyType2D::Dynamic);
    auto* cartCollider = AddCircle(cart, 0.5f);
    StepPhysics(e);
    // Destroys only the body component. The unit and its children stay, so their colliders can
    // still be queried at the places listed below, in the order of `parts`.
    e.DestroyImmediate(rb);
    cartBody->SetVelocity({0, 10});
    StepPhysics(e, 5);
    PhysicsScene2D& scene = e.Module<Physics2D>().scene();
    const Vector2 places[] = {{0, 0}, {2, 0}, {-2, 0}};
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->attachedRigidbody(), nullptr) << i;
        EXPECT_EQ(scene.OverlapPoint(places[i]), parts[i]) << i;
    }
    EXPECT_EQ(cartCollider->attachedRigidbody(), cartBody);
    EXPECT_EQ(scene.OverlapPoint({0, 6}), cartCollider);
    EXPECT_EQ(scene.OverlapPoint({0, 5}), nullptr);
}

TEST(Physics2DBodies, ABodyOutOfTheSimulationTakesItsCollidersWithIt) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* zone = Place(e, "Zone", {0, 0});
    AddBox(zone, {4, 4}, true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    GameObject* unit = Place(e, "Unit", {0, 0});
    auto* rb = AddBody(unit, RigidbodyType2D::Kinematic);
    AddCircle(unit, 0.5f);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Unit"}));
    rb->SetSimulated(false);
    // Triggers are ignored because the zone itself covers the origin and would otherwise be found.
    // The query runs before any step, so the unit's collider must leave the scene at once.
    EXPECT_EQ(
        e.Module<Physics2D>().scene().OverlapPoint({0, 0}, Physics2D::kAllLayers, QueryTriggers::Ignore),
        nullptr);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Exit:Unit"}));
    rb->SetSimulated(true);
    StepPhysics(e);
    EXPECT_EQ(zoneProbe->Take(), (Lines{"Enter:Unit"}));
}

TEST(Physics2DBodies, SwitchingToKinematicStopsGravityAndBackResumesIt) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* o = Place(e, "Drop", {0, 0});
    auto* rb = AddBody(o, RigidbodyType2D::Dynamic, 1);
    AddBox(o, {0.5f, 0.5f});
    StepPhysics(e, 5);
    // Clears the speed gained while falling, so that standing still afterwards does not depend on
    // what the switch does with leftover velocity.
    rb->SetVelocity({0, 0});
    rb->SetIsKinematic(true);
    EXPECT_TRUE(rb->isKinematic());
    float y = o->transform()->position().y;
    StepPhysics(e, 5);
    EXPECT_EQ(o->transform()->position().y, y);
    rb->SetIsKinematic(false);
    StepPhysics(e, 5);
    EXPECT_LT(o->transform()->position().y, y);
}

TEST(Physics2DBodies, ABouncyMaterialReturnsTheBall) {
    TestWorld world;
    Engine& e = world.engine();
    // Declared after `world`, so it is destroyed before it. The colliders using its address must
    // therefore be destroyed by hand at the end of the test.
    PhysicsMaterial2D bouncy;
    bouncy.bounciness = 1;
    bouncy.friction = 0;
    GameObject* wall = Place(e, "Wall", {3, 0});
    AddBox(wall, {1, 10})->SetSharedMaterial(&bouncy);
    GameObject* ball = Place(e, "Ball", {0, 0});
    auto* rb = AddBody(ball, RigidbodyType2D::Dynamic);
    AddCircle(ball, 0.25f)->SetSharedMaterial(&bouncy);
    auto* probe = ball->AddComponent<ContactProbe>();
    // The wall's near face is at 2.5, so the ball of radius 0.25 meets it with its centre at 2.25,
    // after about 0.225 s. The 25 steps cover 0.5 s, which leaves time to bounce and fly back.
    rb->SetVelocity({10, 0});
    StepPhysics(e, 25);
    EXPECT_EQ(probe->heard.front(), "CollisionEnter:Wall");
    EXPECT_LT(rb->velocity().x, -9) << "bounced back at about the same speed";
    e.DestroyImmediate(ball);  // before the material on the stack goes
    e.DestroyImmediate(wall);
}

}  // namespace

namespace {

TEST(Physics2DBodies, ABodyFlyingThroughATriggerIsToldInAndOut) {
    TestWorld world;
    Engine& e = world.engine();
    GameObject* gate = Place(e, "Gate", {2, 0});
    AddBox(gate, {0.5f, 4}, true);
    auto* gateProbe = gate->AddComponent<ContactProbe>();
    GameObject* dart = Place(e, "Dart", {0, 0});
    auto* rb = AddBody(dart, RigidbodyType2D::Dynamic);
    AddCircle(dart, 0.1f);
    rb->SetVelocity({10, 0});
    StepPhysics(e, 30);  // 6 units travelled: through the gate, which spans x 1.75 to 2.25
    // Only the first and last notices are compared, since stays are heard between them while the
    // dart is inside.
    EXPECT_EQ(gateProbe->heard.front(), "Enter:Dart");
    EXPECT_EQ(gateProbe->heard.back(), "Exit:Dart");
    EXPECT_NEAR(rb->velocity().x, 10, 1e-4) << "a trigger does not stop it";
}

// A crowd of bodies pushed apart from nearly one point, stepped a second; where each one ends up.
std::vector<Vector3> SettlePile(Engine& e) {
    std::vector<GameObject*> pile;
    for (int i = 0; i < 8; ++i) {
        // The two remainders together differ for each of the 8 bodies, so no two share a centre.
        // The offsets reach at most 0.02 and 0.039, far less than the radius of 0.3, so they all
        // start overlapping.
        GameObject* o = Place(e, "Body" + std::to_string(i),
                              {0.01f * static_cast<float>(i % 3), 0.013f * static_cast<float>(i % 4)});
        AddBody(o, RigidbodyType2D::Dynamic);
        AddCircle(o, 0.3f);
        pile.push_back(o);
    }
    StepPhysics(e, 50);
    std::vector<Vector3> at;
    for (GameObject* o : pile) at.push_back(o->transform()->position());
    return at;
}

TEST(Physics2DBodies, ASceneAfterAnotherSettlesAsInAFreshGameAndKeepsTheSettings) {
    TestWorld fresh{TestWorld::Fixtures("core")};
    ASSERT_TRUE(fresh.LoadScene("Start"));
    const std::vector<Vector3> first = SettlePile(fresh.engine());

    // The same crowd in a scene loaded after one whose bodies came and went: Box2D's trees and lists,
    // had they been kept, would hand out other places and pair the bodies in another order.
    TestWorld played{TestWorld::Fixtures("core")};
    ASSERT_TRUE(played.LoadScene("Next"));
    // The result is dropped: this run is here only to create and move bodies before the next scene
    // loads.
    SettlePile(played.engine());
    Physics2D::SetGravity({0, -2});
    Physics2D::IgnoreLayerCollision(3, 5);
    Physics2D::SetQueriesHitTriggers(false);
    ASSERT_TRUE(played.LoadScene("Start"));
    EXPECT_EQ(played.engine().Module<Physics2D>().liveColliderCount(), 0);
    // The first pile ran under the default gravity and this one under (0, -2). They can match only
    // because SettlePile adds its bodies without gravity; giving them some would break the
    // comparison.
    EXPECT_EQ(SettlePile(played.engine()), first);
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -2}));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(3, 5));
    EXPECT_FALSE(Physics2D::queriesHitTriggers());
}

}  // namespace
