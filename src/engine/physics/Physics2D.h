#pragma once
// The 2D physics of an engine (engine.Module<Physics2D>()), on Box2D 2.4.
//
// How it is built. Box2D serves as the broad phase and as the solver of rigid bodies; the contacts the
// game sees are found here. Box2D pairs nothing unless a dynamic body takes part, while the game moves
// most colliders by their transforms and needs trigger pairs between them, so each trigger keeps a list
// of the colliders near it (gathered from Box2D's broad phase, kept complete by how far things moved) and
// tests those on the exact shapes (ConvexShape) after every step; a pair lives from the step it begins to
// the step it ends, and each collider knows its own. Collisions between solid colliders are the solver's
// touching contacts, so, as on the platform, a collision needs a dynamic body on one side. A collider
// without a Rigidbody2D sits on a static body of its own that follows its transform.
//
// The step (FixedStep, after every FixedUpdate pass): colliders and bodies take their transforms' poses;
// the world steps; dynamic and kinematic bodies write their poses back; then the notices go out, per
// pair of colliders, in this order: exits, enters, stays; within each, pairs in order of instance id.
//   - OnTriggerEnter2D on the first step a pair with a trigger overlaps, OnTriggerStay2D on every
//     later step it still does, OnTriggerExit2D on the first step it no longer does.
//   - OnCollisionEnter2D / OnCollisionExit2D when two solid colliders start / stop touching.
//   - A collider that leaves the physics (disabled, its object deactivated or destroyed, the component
//     removed) ends its pairs at that moment: the exit is told at once to every side whose object is
//     still active (the other side always; its own side too when only the collider was disabled).
//     Back in the physics, its overlaps report enter again at the next step.
//   - A pair needs both layers to collide in the layer matrix (IgnoreLayerCollision); all collide at
//     first, but for the pairs the game lists as "ignoreCollisions" in content/config/layers.json. Colliders
//     of one body, or two static colliders on one object, never pair.
//   - Notices go to every behaviour of the collider's object and of its body's object, as the platform
//     sends them: whether the behaviour is enabled is the behaviour's own business. Stays go only to
//     behaviours whose type has an OnTriggerStay2D of its own (known when the type is registered; an
//     unregistered type hears them all), as the platform sends a message only to scripts that define it.
//
// Gravity is (0, -9.81): the game throws some bodies on ballistic arcs by it, and top-down bodies set a
// gravityScale of 0. Queries (PhysicsScene2D, or the static forms here on the current engine) see every
// collider at its transform's current pose, hit triggers unless told otherwise (queriesHitTriggers), hit
// colliders that contain the cast's start at distance 0 (queriesStartInColliders), default to every
// layer but "Ignore Raycast", and list colliders in order of instance id (casts: by distance).
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class PhysicsScene2D;
class Rigidbody2D;
namespace detail {
struct Physics2DImpl;
}

class Physics2D : public EngineModule {
public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr int32_t kIgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr Vector2 kDefaultGravity{0, -9.81f};

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    // The module of the current engine (made on first use).
    static Physics2D& Current();
    // The query interface of this module.
    PhysicsScene2D& scene() { return *scene_; }

    void FixedStep(float dt) override;
    // With the old scene gone and nothing of it left in the world, the next scene starts on a fresh
    // world: Box2D's trees, contact lists and free lists, and the module's own slots, hand out the same
    // places in the same order as in a game just started, so the scene plays the same whatever ran before.
    void OnSceneCleared() override;
    // Brings every collider and body to its transform's pose now (queries and steps do it themselves).
    void SyncNow();

    // Settings of the current engine's physics.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int32_t GetLayerCollisionMask(int layer);
    static void SyncTransforms() { Current().SyncNow(); }

    // Queries on the current engine's physics (see PhysicsScene2D).
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                    int32_t layerMask = kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = kDefaultRaycastLayers,
                                                    QueryTriggers triggers = QueryTriggers::UseGlobal);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int32_t layerMask = kDefaultRaycastLayers,
                                                     QueryTriggers triggers = QueryTriggers::UseGlobal);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  int32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                                  int32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int32_t layerMask = kDefaultRaycastLayers,
                                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int32_t layerMask = kDefaultRaycastLayers,
                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                               QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int32_t layerMask = kDefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int32_t layerMask = kDefaultRaycastLayers,
                                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                                int32_t layerMask = kDefaultRaycastLayers,
                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance = kInfinity,
                                  int32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = kInfinity,
                                                   int32_t layerMask = kDefaultRaycastLayers,
                                                   QueryTriggers triggers = QueryTriggers::UseGlobal);

    // For tests and benchmarks.
    int liveColliderCount() const;
    int bodyCount() const;
    int pairCount() const;

private:
    void LoadLayerMatrix();
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class PhysicsScene2D;

    void RegisterCollider(Collider2D& c);
    void UnregisterCollider(Collider2D& c);
    void RegisterBody(Rigidbody2D& rb);
    void UnregisterBody(Rigidbody2D& rb);

    Engine& engine_;
    std::unique_ptr<detail::Physics2DImpl> impl_;
    std::unique_ptr<PhysicsScene2D> scene_;
};

}  // namespace engine

// The query interface, so that scene() can be used with this header alone.
#include "engine/physics/PhysicsScene2D.h"
