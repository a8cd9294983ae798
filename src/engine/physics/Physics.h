#pragma once
// The small 3D physics of an engine (engine.Module<Physics>()): 3D colliders (spheres) with trigger
// notices, sphere overlaps and rays, by plain distance tests, no solver.
//
// After every fixed step, each pair of live colliders, one of them a trigger, on two different objects
// whose layers meet in this module's own layer matrix, is tested: OnTriggerEnter on the first step it
// overlaps, OnTriggerStay on every later one, OnTriggerExit on the first step it does not (exits, then
// enters, then stays; pairs in order of instance id). The notices go to every component of both objects
// that implements ITrigger3DListener. A collider leaving the physics ends its pairs at once, telling
// the exit to each side whose object is still active, as in the 2D physics.
// Queries read the transforms' current poses and list colliders in order of instance id.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics : public EngineModule {
public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(Engine& engine);
    ~Physics() override;

    static Physics& Current();
    void FixedStep(float dt) override;

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Colliders whose volumes touch the sphere (boundary included).
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The nearest collider the ray enters (one holding the origin is met at distance 0).
    static RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                              int32_t layerMask = kDefaultRaycastLayers,
                              QueryTriggers triggers = QueryTriggers::UseGlobal);

    int liveColliderCount() const { return static_cast<int>(colliders_.size()); }
    int pairCount() const { return static_cast<int>(pairs_.size()); }

private:
    friend class Collider;
    struct Pair {
        Ref<Collider> a, b;  // a has the lower instance id
        uint32_t stamp = 0;
    };
    enum class Notice { Enter, Stay, Exit };
    struct Event {
        Notice notice;
        uint64_t key;
        Ref<Collider> a, b;
    };

    void Register(Collider& c);
    void Unregister(Collider& c);
    bool Ignored(int a, int b) const;
    bool WantsTriggers(QueryTriggers t) const;
    std::vector<Collider*> Overlap(Vector3 center, float radius, int32_t mask, QueryTriggers t) const;
    void Dispatch(std::vector<Event>& events);
    void Deliver(Collider* self, Collider* other, Notice notice, const Event& e);

    std::vector<Collider*> colliders_;  // live ones, in the order they came
    std::unordered_map<uint64_t, Pair> pairs_;
    std::array<uint32_t, 32> ignore_{};
    bool queriesHitTriggers_ = true;
    uint32_t stamp_ = 0;
};

}  // namespace engine
