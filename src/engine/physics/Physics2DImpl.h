#pragma once
// Internals of Physics2D shared by its source files (the module, the components and the queries).
// Box2D types are only named here; their definitions stay in the .cpp files.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Pose2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeFrame.h"
#include "engine/physics/ConvexShape.h"

class b2Body;
class b2ContactFilter;
class b2ContactListener;
class b2Fixture;
class b2World;

namespace engine {
class Behaviour;
class Collider2D;
class GameObject;
class Engine;
class Rigidbody2D;
class Physics2D;
class Transform;
}  // namespace engine

namespace engine::detail {

// A transform of a hierarchy with its local pose when last seen: comparing a chain up to the root
// tells, without any arithmetic, whether anything moved the object since.
struct ChainLink {
    const Transform* t = nullptr;
    Vector3 p{};
    Quaternion r{};
    Vector3 s{};
};
bool ChainUnchanged(const Transform* t, const std::vector<ChainLink>& chain);
void RecordChain(const Transform* t, std::vector<ChainLink>& chain);

// A registered collider.
struct ColliderRecord {
    Collider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;  // the live body carrying it; none for a static collider
    b2Body* ownBody = nullptr;    // the static body of a collider without a body
    b2Body* carrier = nullptr;    // the body its fixtures sit on
    std::vector<b2Fixture*> fixtures;
    std::vector<ConvexShape> local;  // pieces in the carrier's frame, as last built
    std::vector<ConvexShape> world;  // the same in world space, current
    Vector2 lo{}, hi{};             // world box of the pieces
    int layer = 0;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    bool suspended = false;   // its body is not simulated
    uint32_t queryStamp = 0;  // de-duplicates broad-phase candidates
    // What the last full sync saw; while all of it holds, the record is current.
    bool built = false;
    std::vector<ChainLink> chain;
    uint32_t revision = 0;
    uint32_t bodyEpoch = 0;
};

// A registered rigid body.
struct BodyRecord {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    Vector3 lastPosition{};  // the transform's pose when last read or written
    Quaternion lastRotation{};
    std::vector<ChainLink> chain;
    bool massDirty = true;
    bool moved = false;  // written back this step
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector2 movePosition{};
    float moveRotation = 0;  // radians
};

struct PairRecord {
    Ref<Collider2D> a, b;  // a has the lower instance id
    uint32_t stamp = 0;    // the step that last saw it
    bool trigger = false;
};

struct PairEvent {
    enum class Kind : uint8_t { Exit = 0, Enter = 1, Stay = 2 };
    Kind kind = Kind::Enter;
    bool trigger = false;
    uint64_t key = 0;
    Ref<Collider2D> a, b;
    int contactCount = 0;
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    Vector2 normal{};            // from a towards b
    Vector2 relativeVelocity{};  // b's velocity minus a's
};

// The behaviours of an object, gathered once per dispatch for all the notices it gets.
struct Listeners {
    Ref<GameObject> owner;
    size_t componentCount = 0;
    std::vector<Ref<Behaviour>> list;
};
using ListenerCache = std::unordered_map<const GameObject*, Listeners>;

struct Physics2DImpl {
    Physics2DImpl(Engine& engine, Physics2D& module);
    ~Physics2DImpl();

    Engine& engine;
    Physics2D& module;
    std::unique_ptr<b2World> world;
    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2ContactListener> listener;
    std::vector<ColliderRecord> colliders;
    std::vector<BodyRecord> bodies;
    std::unordered_map<uint64_t, PairRecord> pairs;
    std::array<uint32_t, 32> ignore{};  // bit b of row a: layers a and b do not meet
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    uint32_t stepStamp = 0;
    uint32_t queryStamp = 0;
    Vector2 worldLo{}, worldHi{};
    bool worldEmpty = true;
    uint64_t pairsEnded = 0;      // counts the times pairs were ended outside the step's own pass
    bool structureDirty = false;  // a collider or body came or went since the last sync
    uint32_t bodyEpoch = 1;       // changes whenever a body comes, goes or leaves the simulation
    std::vector<ConvexShape> scratch;
    // Reused by the queries (which never run inside one another), so a query allocates nothing.
    std::vector<std::pair<int, Collider2D*>> foundScratch;
    std::vector<std::pair<int, RaycastHit2D>> hitScratch;
    std::vector<PairEvent> events;
    // Velocity of b minus a (pair order) as two solids began to touch in this step, before the solver.
    std::unordered_map<uint64_t, Vector2> impactVelocity;

    // Poses and shapes from the transforms.
    void Sync();
    void SyncBody(BodyRecord& b);
    static void NoteBodyPose(BodyRecord& b);  // the transform's pose is the body's now
    void SyncCollider(ColliderRecord& r);
    void ApplyMass(BodyRecord& b);
    void Step(float dt);

    void DestroyFixtures(ColliderRecord& r);
    void BuildFixtures(ColliderRecord& r, b2Body* carrier);
    void UpdateWorldPieces(ColliderRecord& r, const Pose2& carrierPose);
    void Refilter(ColliderRecord& r);
    void RefilterAll();

    bool Ignored(int layerA, int layerB) const;
    ColliderRecord* RecordOf(const Collider2D* c);
    BodyRecord* RecordOf(const Rigidbody2D* rb);
    Rigidbody2D* FindLiveBody(const Collider2D& c) const;
    static bool SameBody(const ColliderRecord& a, const ColliderRecord& b);
    static uint64_t PairKey(const Collider2D* a, const Collider2D* b);

    // Contacts.
    void FindPairs();
    void Touch(ColliderRecord& a, ColliderRecord& b, bool trigger, const PairEvent* contact);
    void EndPairsOf(const Collider2D& c, std::vector<PairEvent>& out);
    void Dispatch(std::vector<PairEvent>& list);
    void Deliver(const PairEvent& e, bool sideA, ListenerCache& cache);
};

// The rotation of an orientation about z, seen in the xy plane (radians): the angle of its x axis.
float PlanarAngle(const Quaternion& q);
// The map from a collider's coordinates on the transform to the frame of a body at the pose.
ShapeFrame FrameFor(const Transform& t, const Pose2& carrier);

}  // namespace engine::detail
