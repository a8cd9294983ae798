#include "engine/physics/Physics2DImpl.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeFrame.h"

namespace engine {
uint64_t TriggerHearing::changes_ = 0;
}  // namespace engine

namespace engine::detail {

namespace {

b2Vec2 B2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 V2(const b2Vec2& v) {
    return {v.x, v.y};
}

int ClampLayer(int layer) {
    return layer < 0 || layer >= 32 ? 0 : layer;
}

Pose2 PoseOf(const b2Body* body) {
    const b2Transform& xf = body->GetTransform();
    return Pose2{V2(xf.p), xf.q.c, xf.q.s};
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
Rigidbody2D* BodyOwner(b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}

bool SamePieces(const std::vector<ConvexShape>& a, const std::vector<ConvexShape>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!NearlyEqual(a[i], b[i])) return false;
    return true;
}

// How far two overlapping pieces could move, together (the farthest point of one plus that of the
// other), and certainly still overlap; 0 where that is not worked out (two polygons). A circle and a
// piece keep overlapping while the circle's centre stays nearer the piece than its radius, the nearest
// point moving with the piece; a little is kept back against the rounding of the overlap test.
float CertainDepth(const ConvexShape& x, const ConvexShape& y) {
    constexpr float kRounding = 1e-3f;
    float depth = 0;
    if (x.isCircle() && y.isCircle())
        depth = x.radius + y.radius - (x.center - y.center).Magnitude();
    else if (x.isCircle())
        depth = x.radius - (x.center - ClosestPoint(y, x.center)).Magnitude();
    else if (y.isCircle())
        depth = y.radius - (y.center - ClosestPoint(x, y.center)).Magnitude();
    return std::max(depth - kRounding, 0.0f);
}

// Whether any piece of a meets any of b, and the largest certain depth of the pieces that meet.
bool AnyOverlap(const std::vector<ConvexShape>& a, const std::vector<ConvexShape>& b, float& depth) {
    bool any = false;
    depth = 0;
    for (const ConvexShape& x : a)
        for (const ConvexShape& y : b)
            if (PiecesOverlap(x, y)) {
                any = true;
                depth = std::max(depth, CertainDepth(x, y));
            }
    return any;
}

// Box2D welds vertices closer than half a linear slop and cannot hold slivers; such pieces stay out of
// the solver (they still count for triggers and queries through a sensor proxy).
bool SolverCanHold(const ConvexShape& p) {
    if (p.isCircle()) return p.radius > b2_linearSlop;
    float area = 0;
    for (int i = 0; i < p.count; ++i) {
        Vector2 a = p.v[i], b = p.v[(i + 1) % p.count];
        if ((b - a).SqrMagnitude() < 4 * b2_linearSlop * b2_linearSlop) return false;
        area += a.x * b.y - a.y * b.x;
    }
    return area * 0.5f > 1e-4f;
}

constexpr float kNeighbourMargin = 8.0f;
constexpr float kTriggerRoom = 0.5f;  // added to a trigger's box in the trigger tree
constexpr double kHalfMargin = kNeighbourMargin / 2.0;
constexpr uint32_t kNoPair = UINT32_MAX;
constexpr uint32_t kNotSeen =
    0;  // a pair's stamp once its trigger's test found the two apart (steps start at 1)
constexpr double kFar = std::numeric_limits<double>::infinity();
constexpr double kSlackWanted = 1.0;

bool BoxesTouch(const ColliderRecord& a, const ColliderRecord& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
}

// How far two colliders that do not overlap could move, together, and certainly still not overlap:
// the widest gap between their boxes, else that of two circles; 0 where that is not worked out.
double Gap(const ColliderRecord& a, const ColliderRecord& b) {
    constexpr double kRounding = 1e-3;
    const double apart = std::max({b.lo.x - a.hi.x, a.lo.x - b.hi.x, b.lo.y - a.hi.y, a.lo.y - b.hi.y});
    if (apart > kRounding) return apart - kRounding;
    if (a.world.size() == 1 && b.world.size() == 1 && a.world[0].isCircle() && b.world[0].isCircle()) {
        const ConvexShape& x = a.world[0];
        const ConvexShape& y = b.world[0];
        const double d = static_cast<double>((x.center - y.center).Magnitude()) - x.radius - y.radius;
        return std::max(d - kRounding, 0.0);
    }
    return 0;
}

// Whether a trigger tests its pair with the collider of the handle: the other is in the simulation, of
// another body, on a layer the trigger meets, and not a trigger that tests the pair itself (the lower
// instance id does).
bool TestsPairWith(const ColliderHandle& h, uintptr_t bodyKey, uint32_t ignored, int id) {
    return h.inTree && h.bodyKey != bodyKey && !((ignored >> h.layer) & 1u) &&
           !(h.trigger && h.instanceId < id);
}

bool InTree(const ColliderRecord& r) {
    return !r.suspended && !r.world.empty() && (!r.fixtures.empty() || !r.proxies.empty());
}

// The farthest any point of the piece moved from `before` to `after` (infinite when they differ in kind).
float Displacement(const ConvexShape& before, const ConvexShape& after) {
    if (before.kind != after.kind || before.count != after.count)
        return std::numeric_limits<float>::infinity();
    if (before.isCircle())
        return (after.center - before.center).Magnitude() + std::fabs(after.radius - before.radius);
    float most = 0;
    for (int i = 0; i < before.count; ++i) most = std::max(most, (after.v[i] - before.v[i]).Magnitude());
    return most;
}

// Moves the world piece to where the pose puts the local one, in place, and returns how far any of its
// points moved (as Displacement would tell of the two); [lo, hi] is the placed piece's box (PieceBounds).
float PlaceAt(const ConvexShape& local, const Pose2& pose, ConvexShape& world, Vector2& lo, Vector2& hi) {
    if (world.kind != local.kind || world.count != local.count) {
        const float moved = Displacement(world, Transformed(local, pose));
        world = Transformed(local, pose);
        PieceBounds(world, lo, hi);
        return moved;
    }
    if (local.isCircle()) {
        const Vector2 center = pose.Apply(local.center);
        const float most = (center - world.center).Magnitude() + std::fabs(local.radius - world.radius);
        world.center = center;
        world.radius = local.radius;
        lo = {center.x - local.radius, center.y - local.radius};
        hi = {center.x + local.radius, center.y + local.radius};
        return most;
    }
    // The farthest move by its square: the root of the largest is the largest root.
    float mostSquared = 0;
    for (int k = 0; k < local.count; ++k) {
        const Vector2 v = pose.Apply(local.v[k]);
        mostSquared = std::max(mostSquared, (v - world.v[k]).SqrMagnitude());
        world.v[k] = v;
        world.n[k] = pose.Rotate(local.n[k]);
        if (k == 0) {
            lo = hi = v;
        } else {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
    }
    world.center = local.center;
    world.radius = local.radius;
    return std::sqrt(mostSquared);
}

class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(Physics2DImpl& impl) : impl_(impl) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;  // triggers are found by the module itself
        ColliderRecord* ra = impl_.RecordOf(ColliderOf(a));
        ColliderRecord* rb = impl_.RecordOf(ColliderOf(b));
        return ra && rb && !impl_.Ignored(ra->layer, rb->layer);
    }

private:
    Physics2DImpl& impl_;
};

// Keeps the touching contacts of solids by pair, and notes how fast two solids met, before the solver
// changes their velocities. Box2D tells of a contact that begins or stops touching (in the step, or as
// a fixture or body goes); the pair search then looks only at the pairs whose touching changed.
class ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(Physics2DImpl& impl) : impl_(impl) {}
    void BeginContact(b2Contact* contact) override {
        Sides s;
        if (!SolidSides(contact, s)) return;
        Vector2 v = V2(s.fb->GetBody()->GetLinearVelocity() - s.fa->GetBody()->GetLinearVelocity());
        if (s.a->GetInstanceID() > s.b->GetInstanceID()) v = -v;
        impl_.impactVelocity[s.key] = v;
        TouchingContacts& t = impl_.touching[s.key];
        ++t.count;
        t.last = contact;
        impl_.touchChanged.push_back(s.key);
    }
    void EndContact(b2Contact* contact) override {
        if (impl_.engine.windingDown()) return;  // every pair is dropped at once
        Sides s;
        if (!SolidSides(contact, s)) return;
        auto it = impl_.touching.find(s.key);
        if (it == impl_.touching.end()) return;
        if (it->second.last == contact) it->second.last = nullptr;
        if (--it->second.count == 0) impl_.touching.erase(it);
        impl_.touchChanged.push_back(s.key);
    }

private:
    struct Sides {
        b2Fixture* fa = nullptr;
        b2Fixture* fb = nullptr;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint64_t key = 0;
    };
    // The two colliders of a contact between solids and their pair's key; false for a sensor's.
    static bool SolidSides(b2Contact* contact, Sides& s) {
        s.fa = contact->GetFixtureA();
        s.fb = contact->GetFixtureB();
        if (s.fa->IsSensor() || s.fb->IsSensor()) return false;
        s.a = ColliderOf(s.fa);
        s.b = ColliderOf(s.fb);
        if (!s.a || !s.b) return false;
        s.key = Physics2DImpl::PairKey(s.a, s.b);
        return true;
    }

    Physics2DImpl& impl_;
};

}  // namespace

ChainState CompareChain(const Transform* t, const TransformChain& chain) {
    const size_t n = chain.size();
    size_t i = 0;
    bool moved = false;
    for (; t; t = t->parent(), ++i) {
        if (i == n || chain[i].t != t) return ChainState::Other;
        moved |= chain[i].version != t->version();
    }
    if (i != n) return ChainState::Other;
    return moved ? ChainState::Moved : ChainState::Unchanged;
}

bool UpdateChain(const Transform* t, TransformChain& chain) {
    switch (CompareChain(t, chain)) {
        case ChainState::Unchanged:
            return false;
        case ChainState::Moved:
            chain.Refresh();
            return true;
        case ChainState::Other:
            break;
    }
    RecordChain(t, chain);
    return true;
}

bool ChainUnchanged(const Transform* t, const TransformChain& chain) {
    // Called for every collider before every query: kept to plain loads and compares.
    const size_t n = chain.size();
    size_t i = 0;
    for (; t; t = t->parent(), ++i) {
        if (i == n) return false;
        const ChainLink& l = chain[i];
        if (l.t != t || l.version != t->version()) return false;
    }
    return i == n;
}

void RecordChain(const Transform* t, TransformChain& chain) {
    chain.clear();
    for (; t; t = t->parent()) chain.push_back({t, t->version()});
}

void TransformChain::Refresh() {
    for (size_t i = 0; i < count_; ++i) {
        ChainLink& l = (*this)[i];
        l.version = l.t->version();
    }
}

float PlanarAngle(const Quaternion& q) {
    Vector3 r = q * Vector3{1, 0, 0};
    if (r.x * r.x + r.y * r.y < 1e-12f) return 0;
    return std::atan2(r.y, r.x);
}

ShapeFrame FrameFor(const Transform& t, const Pose2& carrier) {
    Vector3 pos = t.position();
    Quaternion rot = t.rotation();
    Vector3 sc = t.lossyScale();
    Vector3 ax = rot * Vector3{sc.x, 0, 0};
    Vector3 ay = rot * Vector3{0, sc.y, 0};
    auto back = [&carrier](Vector2 d) {
        return Vector2{carrier.c * d.x + carrier.s * d.y, -carrier.s * d.x + carrier.c * d.y};
    };
    ShapeFrame f;
    f.origin = carrier.InverseApply({pos.x, pos.y});
    f.col0 = back({ax.x, ax.y});
    f.col1 = back({ay.x, ay.y});
    return f;
}

Physics2DImpl::Physics2DImpl(Engine& e, Physics2D& m) : engine(e), module(m) {
    world = std::make_unique<b2World>(B2(Physics2D::kDefaultGravity));
    triggerTree = std::make_unique<b2DynamicTree>();
    // Bodies never sleep: static colliders move by their transforms, and a sleeping body would not
    // notice one arriving.
    world->SetAllowSleeping(false);
    filter = std::make_unique<LayerFilter>(*this);
    world->SetContactFilter(filter.get());
    listener = std::make_unique<ContactRecorder>(*this);
    world->SetContactListener(listener.get());
}

Physics2DImpl::~Physics2DImpl() {
    world.reset();  // frees every body and fixture
}

bool Physics2DImpl::Ignored(int a, int b) const {
    return (ignore[ClampLayer(a)] >> ClampLayer(b)) & 1u;
}

ColliderRecord* Physics2DImpl::RecordOf(const Collider2D* c) {
    if (!c || c->slot_ < 0 || c->module_ != &module) return nullptr;
    return &colliders[static_cast<size_t>(c->slot_)];
}

BodyRecord* Physics2DImpl::RecordOf(const Rigidbody2D* rb) {
    if (!rb || rb->slot_ < 0 || rb->module_ != &module) return nullptr;
    return &bodies[static_cast<size_t>(rb->slot_)];
}

uint64_t Physics2DImpl::PairKey(const Collider2D* a, const Collider2D* b) {
    auto ia = static_cast<uint32_t>(a->GetInstanceID()), ib = static_cast<uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

// ---- poses and shapes ----------------------------------------------------------------------------

namespace {
// Widens the box [lo, hi] (none yet while `empty`) to hold the collider's pieces.
void Enclose(const ColliderRecord& r, Vector2& lo, Vector2& hi, bool& empty) {
    if (r.world.empty()) return;
    if (empty) {
        lo = r.lo;
        hi = r.hi;
        empty = false;
    } else {
        lo = {std::min(lo.x, r.lo.x), std::min(lo.y, r.lo.y)};
        hi = {std::max(hi.x, r.hi.x), std::max(hi.y, r.hi.y)};
    }
}
}  // namespace

namespace {
// A pass over the collider records reads a little of each of many large records, and through them
// their pieces, chains, components and bodies: a miss costs far more than the work on a record. It asks
// for the record four ahead, and for what the record two ahead points at (its lines were asked for two
// records before), so that several misses are under way at once.
constexpr size_t kRecordAhead = 4;
constexpr size_t kPointeesAhead = 2;
// The lines [from, to) of the record kRecordAhead ahead.
void PrefetchRecord(const std::vector<ColliderRecord>& list, size_t i, size_t from, size_t to) {
    if (i + kRecordAhead < list.size()) {
        const char* p = reinterpret_cast<const char*>(&list[i + kRecordAhead]);
        for (size_t at = from; at < to; at += 64) __builtin_prefetch(p + at);
    }
}
// The first two lines of a transform: its parent, version and pose lie there.
void PrefetchTransform(const Transform* t) {
    const char* p = reinterpret_cast<const char*>(t);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
}
// `bytes`: how much of the front of each record the pass reads.
void PrefetchAhead(const std::vector<ColliderRecord>& list, size_t i, size_t bytes = sizeof(ColliderRecord)) {
    PrefetchRecord(list, i, 0, bytes);
    if (i + kPointeesAhead < list.size()) {
        const ColliderRecord& n = list[i + kPointeesAhead];
        __builtin_prefetch(n.collider);
        if (n.chain.size() > 0) PrefetchTransform(n.chain[0].t);
        if (n.chain.size() > 1) PrefetchTransform(n.chain[1].t);
        __builtin_prefetch(n.carrier);
        __builtin_prefetch(n.local.data());
        __builtin_prefetch(n.world.data());
    }
}
// The part of a record that the sync and the step's post pass read.
constexpr size_t kSyncedBytes = offsetof(ColliderRecord, fixtures);
}  // namespace

void Physics2DImpl::Sync(bool beforeStep) {
    layersHold = layersSeen == GameObject::LayerChanges();
    SyncBodies();
    worldLo = worldHi = {};
    worldEmpty = true;
    for (size_t i = 0; i < colliders.size(); ++i) {
        PrefetchAhead(colliders, i, kSyncedBytes);
        ColliderRecord& r = colliders[i];
        SyncCollider(r, beforeStep);
        Enclose(r, worldLo, worldHi, worldEmpty);
    }
    for (BodyRecord& b : bodies)
        if (b.massDirty) ApplyMass(b);
    structureDirty = false;
    layersSeen = GameObject::LayerChanges();
    layersHold = false;
}

void Physics2DImpl::SyncFor(uint32_t layers) {
    // Every body, as a full sync would (in the same order: Box2D pairs moved bodies in the order they
    // moved), but only the colliders the query can see. The others are made current by the next full
    // sync, before the step.
    if (!structureDirty) {
        SyncBodies();
        bool layerChanged = false;
        queryLo = queryHi = {};
        queryEmpty = true;
        queryTriggerLayers = 0;
        layersHold = layersSeen == GameObject::LayerChanges();
        for (size_t i = 0; i < colliders.size(); ++i) {
            // Most records are read for their layer only.
            PrefetchRecord(colliders, i, offsetof(ColliderRecord, layer),
                           offsetof(ColliderRecord, layer) + 1);
            ColliderRecord& r = colliders[i];
            if (!layersHold && ClampLayer(r.collider->gameObject()->layer()) != r.layer) {
                layerChanged = true;
                break;
            }
            if (!((layers >> r.layer) & 1u)) continue;
            SyncCollider(r);
            Enclose(r, queryLo, queryHi, queryEmpty);
            if (r.trigger) queryTriggerLayers |= 1u << r.layer;
        }
        layersHold = false;
        if (!layerChanged) {
            layersSeen = GameObject::LayerChanges();
            return;
        }
    }
    Sync();
    queryLo = worldLo;
    queryHi = worldHi;
    queryEmpty = worldEmpty;
    queryTriggerLayers = 0;
    for (const ColliderRecord& r : colliders)
        if (r.trigger) queryTriggerLayers |= 1u << r.layer;
}

namespace {
// The world pose of a transform whose chain was just made current (a root's is its own).
void WorldPose(const Transform& t, const TransformChain& chain, Vector3& pos, Quaternion& rot) {
    if (chain.size() == 1) {
        pos = t.localPosition();
        rot = t.localRotation();
    } else {
        pos = t.position();
        rot = t.rotation();
    }
}
}  // namespace

void Physics2DImpl::SyncBodies() {
    // Every query syncs every body, in record order: a walk over a component and a transform of each,
    // far apart in memory. Those of the bodies a few places ahead are asked for before they are needed
    // (the transform as last recorded: nearly always the one the body has now).
    const size_t n = bodies.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kRecordAhead < n) {
            const BodyRecord& next = bodies[i + kRecordAhead];
            __builtin_prefetch(next.rb);
            if (!next.chain.empty()) PrefetchTransform(next.chain[0].t);
        }
        SyncBody(bodies[i]);
    }
}

void Physics2DImpl::SyncBody(BodyRecord& b) {
    Transform* t = b.rb->transform();
    if (!UpdateChain(t, b.chain)) return;
    Vector3 pos;
    Quaternion rot;
    WorldPose(*t, b.chain, pos, rot);
    if (pos == b.lastPosition && rot == b.lastRotation) return;
    // Something else moved the transform: the body follows (a teleport; its velocity stays). A unit
    // walked by its transform keeps its orientation: its angle is known from the last teleport.
    if (!b.angleKnown || !math::SameBits(rot, b.lastRotation)) {
        b.lastAngle = PlanarAngle(rot);
        b.angleKnown = true;
    }
    b.body->SetTransform(B2(pos), b.lastAngle);
    b.lastPosition = pos;
    b.lastRotation = rot;
}

void Physics2DImpl::NoteBodyPose(BodyRecord& b) {
    Transform* t = b.rb->transform();
    UpdateChain(t, b.chain);
    Quaternion rot;
    WorldPose(*t, b.chain, b.lastPosition, rot);
    if (!math::SameBits(rot, b.lastRotation)) b.angleKnown = false;
    b.lastRotation = rot;
}

Rigidbody2D* Physics2DImpl::FindLiveBody(ColliderRecord& r) {
    size_t level = 0;
    const Transform* t = r.collider->transform();
    for (; t && level < r.bodySearch.size(); t = t->parent(), ++level) {
        const GameObject* go = t->gameObject();
        const auto [id, revision] = r.bodySearch[level];
        if (go->GetInstanceID() != id || go->componentsRevision() != revision) break;
    }
    if (level == r.bodySearch.size() && (r.bodyFound || !t)) return r.bodyFound;
    r.bodySearch.clear();
    r.bodyFound = nullptr;
    for (t = r.collider->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        r.bodySearch.emplace_back(go->GetInstanceID(), go->componentsRevision());
        if (auto* rb = go->GetComponent<Rigidbody2D>()) return r.bodyFound = rb;
    }
    return nullptr;
}

void Physics2DImpl::SyncCollider(ColliderRecord& r, bool beforeStep) {
    Collider2D& c = *r.collider;
    // Nothing moved or changed since the last full look: done. (A shared material's values are read
    // when the collider is built: a collider picks up edits of its material when it changes.)
    if (r.built && r.bodyEpoch == bodyEpoch && r.revision == c.revision_ &&
        (layersHold || r.layer == ClampLayer(c.gameObject()->layer()))) {
        const ChainState chain = CompareChain(c.transform(), r.chain);
        if (chain == ChainState::Unchanged) return;
        if (chain == ChainState::Moved && CarrierOnlyMoved(r)) {
            // A unit walked by its transform: its body followed (see SyncBody), and its pieces with it.
            // Before a step nothing reads the pieces until the step has moved the body too: they are
            // placed then, once (a move measured from where they were placed last is no longer than the
            // two moves).
            r.chain.Refresh();
            if (beforeStep)
                r.piecesDue = true;
            else
                UpdateWorldPieces(r, PoseOf(r.carrier));
            return;
        }
    }
    r.built = true;
    r.bodyEpoch = bodyEpoch;
    r.revision = c.revision_;
    RecordChain(c.transform(), r.chain);
    r.bodyLevel = -1;
    Rigidbody2D* rb = FindLiveBody(r);
    BodyRecord* br = RecordOf(rb);
    if (rb && (!br || !rb->simulated_)) {
        // Its body is out of the physics, and the collider with it.
        if (!r.suspended) {
            DestroyFixtures(r);
            if (r.ownBody) world->DestroyBody(r.ownBody);
            r.ownBody = nullptr;
            r.local.clear();
            r.world.clear();
        }
        r.body = rb;
        r.suspended = true;
        r.layer = ClampLayer(c.gameObject()->layer());
        r.friction = c.friction();
        r.bounciness = c.bounciness();
        return;
    }
    r.suspended = false;
    r.body = rb;

    Transform* t = c.transform();
    b2Body* carrier;
    Pose2 carrierPose;
    if (br) {
        if (r.ownBody) {
            DestroyFixtures(r);
            world->DestroyBody(r.ownBody);
            r.ownBody = nullptr;
        }
        carrier = br->body;
        carrierPose = PoseOf(carrier);
    } else {
        Vector3 pos = t->position();
        carrierPose = Pose2::FromAngle({pos.x, pos.y}, PlanarAngle(t->rotation()));
        if (!r.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = B2(carrierPose.p);
            def.angle = carrierPose.angle();
            r.ownBody = world->CreateBody(&def);
        } else {
            const b2Transform& xf = r.ownBody->GetTransform();
            if (xf.p.x != carrierPose.p.x || xf.p.y != carrierPose.p.y || xf.q.c != carrierPose.c ||
                xf.q.s != carrierPose.s)
                r.ownBody->SetTransform(B2(carrierPose.p), carrierPose.angle());
        }
        carrier = r.ownBody;
        carrierPose = PoseOf(carrier);
    }

    scratch.clear();
    c.BuildShape(FrameFor(*t, carrierPose), scratch);
    int layer = ClampLayer(c.gameObject()->layer());
    bool trigger = c.isTrigger();
    float friction = c.friction(), bounciness = c.bounciness();
    bool rebuild = carrier != r.carrier || trigger != r.trigger || friction != r.friction ||
                   bounciness != r.bounciness || !SamePieces(scratch, r.local);
    r.trigger = trigger;
    r.friction = friction;
    r.bounciness = bounciness;
    if (rebuild) {
        DestroyFixtures(r);
        r.layer = layer;
        r.local = scratch;
        BuildFixtures(r, carrier);
        if (br) br->massDirty = true;
        Reshaped(r);
    } else if (layer != r.layer) {
        r.layer = layer;
        Refilter(r);
        Reshaped(r);
    }
    if (br) {
        r.bodySlot = static_cast<uint32_t>(rb->slot_);
        NoteCarrierFrame(r);
    }
    UpdateWorldPieces(r, carrierPose);
}

void Physics2DImpl::NoteCarrierFrame(ColliderRecord& r) {
    const Transform* bodyT = r.body->transform();
    for (size_t i = 0; i < r.chain.size(); ++i)
        if (r.chain[i].t == bodyT) {
            r.bodyLevel = static_cast<int>(i);
            r.bodyRotation = bodyT->rotation();
            r.bodyScale = bodyT->lossyScale();
            return;
        }
}

bool Physics2DImpl::CarrierOnlyMoved(const ColliderRecord& r) {
    // The pieces in the carrier's frame hold while nothing between the collider and its body's transform
    // changed and that transform only moved (turned about nothing, scaled by nothing): the body's pose
    // then moved the same way, by SyncBody.
    // Its body's record is the one of the last full sync while the body epoch holds (no body came, went,
    // or left the simulation since): it is found by its slot, without a visit to the component.
    if (r.bodyLevel < 0 || r.suspended) return false;
    if (r.bodySlot >= bodies.size() || bodies[r.bodySlot].body != r.carrier) return false;
    const auto level = static_cast<size_t>(r.bodyLevel);
    for (size_t i = 0; i < level; ++i)
        if (r.chain[i].version != r.chain[i].t->version()) return false;
    const Transform* bodyT = r.chain[level].t;
    if (level + 1 == r.chain.size())  // a root: its own orientation and scale are the world's
        return bodyT->localRotation() == r.bodyRotation && bodyT->localScale() == r.bodyScale;
    return bodyT->rotation() == r.bodyRotation && bodyT->lossyScale() == r.bodyScale;
}

const std::vector<ConvexShape>& Physics2DImpl::PosedShape(ColliderRecord& r, const Collider2D& c) {
    // A unit's sight is asked once or a few times a frame, its record and transforms no longer at hand:
    // everything the check and a rebuild read is asked for at once, not one miss after another (the
    // record's lines and the transform first, from the collider alone; then what the record points at).
    const Transform* t = c.transform();
    PrefetchTransform(t);
    __builtin_prefetch(&r.posedChain);
    __builtin_prefetch(&r.posedBuilt);
    __builtin_prefetch(&r.posed);
    if (r.posedChain.size() > 1) PrefetchTransform(r.posedChain[1].t);
    __builtin_prefetch(r.posed.data());
    if (r.posedBuilt && r.posedRevision == c.revision_ && ChainUnchanged(t, r.posedChain)) return r.posed;
    r.posed.clear();
    c.BuildShape(FrameFor(*t, Pose2{}), r.posed);
    RecordChain(t, r.posedChain);
    r.posedRevision = c.revision_;
    r.posedBuilt = true;
    return r.posed;
}

void Physics2DImpl::DestroyFixtures(ColliderRecord& r) {
    DropProxies(r);
    if (r.carrier) {
        for (b2Fixture* f : r.fixtures) r.carrier->DestroyFixture(f);
        if (BodyRecord* owner = RecordOf(BodyOwner(r.carrier))) {
            owner->massDirty = true;
            std::erase(owner->carried, r.collider);
        }
    }
    r.fixtures.clear();
    r.carrier = nullptr;
}

void Physics2DImpl::BuildFixtures(ColliderRecord& r, b2Body* carrier) {
    r.carrier = carrier;
    if (BodyRecord* owner = RecordOf(BodyOwner(carrier))) owner->carried.push_back(r.collider);
    if (r.trigger) return;  // its pieces go in the trigger tree when they are placed in the world
    for (const ConvexShape& piece : r.local) {
        b2FixtureDef def;
        def.userData.pointer = reinterpret_cast<uintptr_t>(r.collider);
        def.isSensor = r.trigger;
        def.density = r.trigger ? 0.0f : 1.0f;
        def.friction = r.friction;
        def.restitution = r.bounciness;
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (!SolverCanHold(piece)) {
            // A proxy that keeps the sliver in the broad phase.
            Vector2 lo, hi;
            PieceBounds(piece, lo, hi);
            circle.m_p = B2((lo + hi) * 0.5f);
            circle.m_radius = std::max((hi - lo).Magnitude() * 0.5f, b2_linearSlop);
            def.shape = &circle;
            def.isSensor = true;
            def.density = 0;
        } else if (piece.isCircle()) {
            circle.m_p = B2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
        } else {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < piece.count; ++i) pts[i] = B2(piece.v[i]);
            polygon.Set(pts, piece.count);
            def.shape = &polygon;
        }
        r.fixtures.push_back(carrier->CreateFixture(&def));
    }
}

void Physics2DImpl::UpdateWorldPieces(ColliderRecord& r, const Pose2& pose) {
    r.piecesDue = false;
    // How far the pieces moved counts towards the neighbour lists; pieces of another make start afresh.
    const bool comparable = !r.world.empty() && r.world.size() == r.local.size();
    float moved = 0;
    r.world.resize(r.local.size());
    for (size_t i = 0; i < r.local.size(); ++i) {
        Vector2 lo, hi;
        const float displacement = PlaceAt(r.local[i], pose, r.world[i], lo, hi);
        if (comparable) moved = std::max(moved, displacement);
        if (i == 0) {
            r.lo = lo;
            r.hi = hi;
        } else {
            r.lo = {std::min(r.lo.x, lo.x), std::min(r.lo.y, lo.y)};
            r.hi = {std::max(r.hi.x, hi.x), std::max(r.hi.y, hi.y)};
        }
    }
    if (!comparable || !std::isfinite(moved))
        Reshaped(r);
    else
        r.travel += moved;
    if (r.trigger) PlaceProxies(r);
}

void Physics2DImpl::PlaceProxies(ColliderRecord& r) {
    if (r.proxies.size() != r.world.size()) DropProxies(r);
    for (size_t i = 0; i < r.world.size(); ++i) {
        Vector2 lo = r.lo, hi = r.hi;  // a single piece's own box
        if (r.world.size() > 1) PieceBounds(r.world[i], lo, hi);
        b2AABB box;
        box.lowerBound = B2(lo);
        box.upperBound = B2(hi);
        if (i < r.proxies.size()) {
            const bool inside =
                i == 0 ? r.fatLo.x <= lo.x && r.fatLo.y <= lo.y && hi.x <= r.fatHi.x && hi.y <= r.fatHi.y
                       : triggerTree->GetFatAABB(r.proxies[i]).Contains(box);
            if (inside) continue;
        }
        // The tree keeps a fattened box: the proxy moves only when the piece leaves it. Its queries
        // only gather candidates (every answer is tested on the pieces), so the box is fattened further
        // than the tree would: a unit's wide sight then moves in the tree a few times a second, not at
        // nearly every step.
        b2AABB roomy;
        roomy.lowerBound = B2(lo - Vector2{kTriggerRoom, kTriggerRoom});
        roomy.upperBound = B2(hi + Vector2{kTriggerRoom, kTriggerRoom});
        if (i < r.proxies.size()) {
            triggerTree->MoveProxy(r.proxies[i], roomy, b2Vec2_zero);
        } else {
            r.proxies.push_back(triggerTree->CreateProxy(roomy, r.collider));
        }
        if (i == 0) {
            const b2AABB& fat = triggerTree->GetFatAABB(r.proxies[0]);
            r.fatLo = V2(fat.lowerBound);
            r.fatHi = V2(fat.upperBound);
        }
    }
}

void Physics2DImpl::DropProxies(ColliderRecord& r) {
    for (int32_t id : r.proxies) triggerTree->DestroyProxy(id);
    r.proxies.clear();
}

void Physics2DImpl::Refilter(ColliderRecord& r) {
    for (b2Fixture* f : r.fixtures) f->Refilter();
}

void Physics2DImpl::RefilterAll() {
    // The layer matrix changed: the neighbour lists, which leave ignored layers out, are made again.
    for (ColliderRecord& r : colliders) {
        Refilter(r);
        Reshaped(r);
    }
}

void Physics2DImpl::ApplyMass(BodyRecord& b) {
    b.massDirty = false;
    if (b.body->GetType() != b2_dynamicBody) return;
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    float mass = std::max(b.rb->mass_, 1e-4f);
    if (md.I > 0 && md.mass > 0) {
        // Keep the shape's distribution, at the given mass.
        float c2 = b2Dot(md.center, md.center);
        float centreInertia = md.I - md.mass * c2;
        md.I = centreInertia * (mass / md.mass) + mass * c2;
    }
    md.mass = mass;
    b.body->SetMassData(&md);
}

// ---- the step --------------------------------------------------------------------------------------

void Physics2DImpl::Step(float dt) {
    Sync(true);
    struct Before {
        b2Vec2 p;
        float angle;
        b2Vec2 v;
        float w;
    };
    std::vector<Before> before(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + kRecordAhead < bodies.size()) __builtin_prefetch(bodies[i + kRecordAhead].body);
        BodyRecord& b = bodies[i];
        b2Body* body = b.body;
        before[i] = {body->GetPosition(), body->GetAngle(), body->GetLinearVelocity(),
                     body->GetAngularVelocity()};
        if (dt > 0 && b.hasMovePosition) body->SetLinearVelocity(B2((b.movePosition - V2(before[i].p)) / dt));
        if (dt > 0 && b.hasMoveRotation) body->SetAngularVelocity((b.moveRotation - before[i].angle) / dt);
    }
    world->Step(dt, 8, 3);
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + kRecordAhead < bodies.size()) {
            // What writing the pose back reads: the body, its component and its transform.
            const BodyRecord& next = bodies[i + kRecordAhead];
            __builtin_prefetch(next.body);
            __builtin_prefetch(next.rb);
            if (!next.chain.empty()) PrefetchTransform(next.chain[0].t);
        }
        BodyRecord& b = bodies[i];
        b2Body* body = b.body;
        b.moved = false;
        if (b.hasMovePosition || b.hasMoveRotation) {
            if (body->GetType() == b2_kinematicBody)
                body->SetTransform(b.hasMovePosition ? B2(b.movePosition) : body->GetPosition(),
                                   b.hasMoveRotation ? b.moveRotation : body->GetAngle());
            if (b.hasMovePosition) body->SetLinearVelocity(before[i].v);
            if (b.hasMoveRotation) body->SetAngularVelocity(before[i].w);
            b.hasMovePosition = b.hasMoveRotation = false;
        }
        if (body->GetType() == b2_staticBody) continue;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        bool moved = p.x != before[i].p.x || p.y != before[i].p.y;
        bool turned = angle != before[i].angle;
        if (!moved && !turned) continue;
        Transform* t = b.rb->transform();
        if (moved) t->SetPosition({p.x, p.y, t->position().z});
        if (turned) {
            Quaternion q = t->rotation();
            if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f)
                t->SetRotation(Quaternion::Euler(0, 0, angle * kRad2Deg));
            else  // keep the tilt about x and y: turn the whole orientation about world z
                t->SetRotation(Quaternion::Euler(0, 0, (angle - before[i].angle) * kRad2Deg) * q);
        }
        NoteBodyPose(b);
        b.moved = true;
    }
    // The sync above made every record current (its body epoch and body slot hold).
    for (size_t i = 0; i < colliders.size(); ++i) {
        PrefetchAhead(colliders, i, kSyncedBytes);
        ColliderRecord& r = colliders[i];
        if (!r.carrier || r.suspended || !r.body) continue;
        BodyRecord* br = r.bodyEpoch == bodyEpoch ? &bodies[r.bodySlot] : RecordOf(r.body);
        if (!br || (!br->moved && !r.piecesDue)) continue;
        UpdateWorldPieces(r, PoseOf(r.carrier));
        // The sync above left the record current, and since then only the bodies were written back: when
        // its body's chain is as that wrote it, the collider's holds the same transforms at their new
        // versions, as a full sync would now record it.
        if (r.built && r.carrier == br->body && ChainUnchanged(r.body->transform(), br->chain))
            r.chain.Refresh();
    }
    FindPairs();
    std::vector<PairEvent> list;
    std::vector<ContactNote> contacts;
    list.swap(events);
    contacts.swap(eventContacts);
    const size_t told = list.size();
    Dispatch(list, contacts, true);
    list.clear();
    contacts.clear();
    // The step a crowd arrives in tells tens of thousands of enters; the steps after, a few. The list
    // keeps its room for what steps tell now, not the whole crowd's arrival for the rest of the battle.
    if (list.capacity() > 4 * told + 1024) std::vector<PairEvent>().swap(list);
    if (events.empty()) events.swap(list);  // keep the capacity
    if (eventContacts.empty()) eventContacts.swap(contacts);
}

// ---- contacts --------------------------------------------------------------------------------------
//
// A trigger tests, each step, the colliders of its neighbour list: every collider whose box lay within
// kNeighbourMargin of its own when the list was gathered, and every one that has put itself in since.
// The list stays complete while its trigger has moved no more than half the margin since gathering it
// (else it gathers again) and every other collider no more than half the margin since it last put itself
// in the lists around it (else it does so again): nothing can then have come from beyond the margin.
// A pair of two triggers is tested by the one with the lower instance id only.

namespace {
// A free slot of the list (from the free slots, else a new one at the end).
template <class T>
uint32_t TakeSlot(std::vector<T>& items, std::vector<uint32_t>& freeSlots) {
    if (freeSlots.empty()) {
        items.emplace_back();
        return static_cast<uint32_t>(items.size() - 1);
    }
    uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}
}  // namespace

void Physics2DImpl::AddHandle(ColliderRecord& r, int slot) {
    const uint32_t h = TakeSlot(handles, freeHandles);
    handles[h].slot = slot;
    r.handle = h;
    r.generation = handles[h].generation;
}

void Physics2DImpl::DropHandle(ColliderRecord& r) {
    ColliderHandle& h = handles[r.handle];
    ++h.generation;
    h.slot = -1;
    freeHandles.push_back(r.handle);
}

ColliderRecord* Physics2DImpl::RecordOf(const Neighbour& n) {
    const ColliderHandle& h = handles[n.handle];
    if (h.generation != n.generation || h.slot < 0) return nullptr;
    return &colliders[static_cast<size_t>(h.slot)];
}

double Physics2DImpl::CopyHot(ColliderRecord& r) {
    // Its pass reads these fields of every record, after a pass over the whole records: they are no
    // longer at hand.
    PrefetchRecord(colliders, static_cast<size_t>(&r - colliders.data()), offsetof(ColliderRecord, body),
                   offsetof(ColliderRecord, ownBody));
    ColliderHandle& h = handles[r.handle];
    const uintptr_t bodyKey =
        r.body ? reinterpret_cast<uintptr_t>(r.body) : reinterpret_cast<uintptr_t>(r.object) | 1u;
    const auto layer = static_cast<uint8_t>(r.layer);
    const bool inTree = InTree(r);
    double moved = -1;
    if (r.hotCopied) {
        if (h.layer != layer || h.trigger != r.trigger || h.bodyKey != bodyKey || h.inTree != inTree ||
            h.shapeEpoch != r.shapeEpoch)
            Unsettle(r);
        else
            moved = r.travel - h.travel;
    }
    r.hotCopied = true;
    h.shapeEpoch = r.shapeEpoch;
    h.travel = r.travel;
    h.bodyKey = bodyKey;
    h.instanceId = r.id;
    h.layer = layer;
    h.trigger = r.trigger;
    h.inTree = inTree;
    return moved;
}

void Physics2DImpl::FindPairs() {
    ++stepStamp;
    events.clear();
    eventContacts.clear();
    // Keep the neighbour lists complete, and the reach of every trigger layer.
    std::array<double, 32> mostMoved{};
    uint32_t movedLayers = 0, triggerLayers = 0;
    // Who hears triggers, before any list is made (a newcomer's list takes in no pair that nobody
    // hears). One that comes to be heard puts itself in the lists around it and gathers its own anew.
    for (size_t i = 0; i < colliders.size(); ++i) {
        PrefetchAhead(colliders, i);
        ColliderRecord& r = colliders[i];
        if (!InTree(r)) {
            r.tested = false;
            continue;
        }
        r.heardBefore = !r.tested || r.heard;
        r.heard = HearsTriggers(r);
        if (r.heard && !r.heardBefore) r.fresh = true;
        r.tested = true;
    }
    hooksAtSearch = hooksCalled;
    for (ColliderRecord& r : colliders) {
        const double moved = CopyHot(r);
        if (!InTree(r)) {
            r.gathered = false;
            continue;
        }
        const auto layer = static_cast<size_t>(r.layer);
        if (moved > 0) {
            mostMoved[layer] = std::max(mostMoved[layer], moved);
            movedLayers |= 1u << layer;
        }
        if (r.trigger) triggerLayers |= 1u << layer;
        if (r.fresh || r.travel - r.travelAtAnnounce > kHalfMargin) Announce(r);
        if (r.trigger && (r.fresh || !r.gathered || r.travel - r.travelAtGather > kHalfMargin)) Gather(r);
        r.fresh = false;
    }
    for (uint32_t ls = triggerLayers; ls; ls &= ls - 1) {
        const auto layer = static_cast<size_t>(std::countr_zero(ls));
        double most = 0;
        for (uint32_t ms = movedLayers & ~ignore[layer]; ms; ms &= ms - 1)
            most = std::max(most, mostMoved[static_cast<size_t>(std::countr_zero(ms))]);
        reachOf[layer] += most;
    }
    // Triggers against their neighbours. A trigger out of the test ends the pairs it found once the
    // others have had their turn (one of them may take a pair over).
    std::vector<ColliderRecord*> idle;
    for (ColliderRecord& r : colliders) {
        if (r.trigger && InTree(r)) {
            TestNeighbours(r);
            continue;
        }
        r.near.clear();
        r.gathered = false;
        r.testedAt = 0;
        if (r.ownedPairs) idle.push_back(&r);
    }
    for (ColliderRecord* r : idle) EndOwnedPairs(*r);
    for (const PairEntry& e : pendingEnds) {
        PairRecord& p = pool[e.index];
        if (!p.live || p.key != e.key || Current(p)) continue;
        events.push_back(ExitOf(p));
        RemovePair(e.index);
    }
    pendingEnds.clear();
    // Touching solids: the pairs whose contacts began or stopped touching since the last search.
    std::sort(touchChanged.begin(), touchChanged.end());
    touchChanged.erase(std::unique(touchChanged.begin(), touchChanged.end()), touchChanged.end());
    for (const uint64_t key : touchChanged) {
        PairRecord* p = FindPair(key, kNoPair);
        const bool solidPair = p && !p->trigger;
        auto it = touching.find(key);
        if (it == touching.end()) {
            if (solidPair) {
                events.push_back(ExitOf(*p));
                RemovePair(static_cast<uint32_t>(p - pool.data()));
            }
            continue;
        }
        if (solidPair) continue;  // still touching
        b2Contact* ct = it->second.last;
        if (!ct || it->second.count > 1) ct = FirstTouching(key);
        if (!ct) continue;
        ColliderRecord* ra = RecordOf(ColliderOf(ct->GetFixtureA()));
        ColliderRecord* rb = RecordOf(ColliderOf(ct->GetFixtureB()));
        if (!ra || !rb || ra->trigger || rb->trigger || ra == rb) continue;
        if (Ignored(ra->layer, rb->layer)) continue;
        ContactNote info;
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        info.count = std::min(ct->GetManifold()->pointCount, 2);
        for (int k = 0; k < info.count; ++k) {
            info.points[static_cast<size_t>(k)] = V2(wm.points[k]);
            info.separations[static_cast<size_t>(k)] = wm.separations[k];
        }
        info.normal = V2(wm.normal);
        Touch(*ra, *rb, false, nullptr, &info, kNoPair);
    }
    touchChanged.clear();
    impactVelocity.clear();
}

b2Contact* Physics2DImpl::FirstTouching(uint64_t key) {
    // The first of the world's contacts (newest first) that touches between the pair's colliders.
    for (b2Contact* ct = world->GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider2D* a = ColliderOf(ct->GetFixtureA());
        Collider2D* b = ColliderOf(ct->GetFixtureB());
        if (a && b && PairKey(a, b) == key) return ct;
    }
    return nullptr;
}

namespace {
// The neighbour passes ask a tree for the colliders in a wide box and visit each: hundreds of them in a
// crowd, each a collider and a record far apart in memory. The answers are collected first (in the
// tree's order) and visited after, in the same order, so that the collider and the record of an answer
// a few places ahead are asked for before they are needed.

// Appends the collider of every proxy of the trigger tree whose box meets `box`.
template <class Box>
void CollectTree(const b2DynamicTree& tree, const Box& box, std::vector<Collider2D*>& out) {
    struct Callback {
        const b2DynamicTree& tree;
        std::vector<Collider2D*>& out;
        bool QueryCallback(int32_t id) {
            out.push_back(static_cast<Collider2D*>(tree.GetUserData(id)));
            return true;
        }
    } callback{tree, out};
    tree.Query(&callback, box);
}

// Appends the collider of every fixture whose broad-phase box meets `box`, in the order the world's
// QueryAABB reports them (it walks the same tree the same way).
void CollectFixtures(const b2BroadPhase& broadPhase, const b2AABB& box, std::vector<Collider2D*>& out) {
    struct Callback {
        const b2BroadPhase& broadPhase;
        std::vector<Collider2D*>& out;
        bool QueryCallback(int32_t id) {
            out.push_back(ColliderOf(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(id))->fixture));
            return true;
        }
    } callback{broadPhase, out};
    broadPhase.Query(&callback, box);
}
}  // namespace

template <class F>
void Physics2DImpl::VisitFound(const std::vector<Collider2D*>& found, F& visit) {
    constexpr size_t kColliderAhead = 8, kRecordAhead = 4;
    const size_t n = found.size();
    for (size_t i = 0; i < std::min(n, kColliderAhead); ++i) __builtin_prefetch(found[i]);
    for (size_t i = 0; i < n; ++i) {
        if (i + kColliderAhead < n) __builtin_prefetch(found[i + kColliderAhead]);
        if (i + kRecordAhead < n) {
            const Collider2D* c = found[i + kRecordAhead];
            if (c && c->slot_ >= 0 && c->module_ == &module) {
                const ColliderRecord& o = colliders[static_cast<size_t>(c->slot_)];
                // The fields the passes read: the front, the flags and stamps, the neighbour list.
                __builtin_prefetch(&o.collider);
                __builtin_prefetch(&o.layer);
                __builtin_prefetch(&o.heard);
                __builtin_prefetch(&o.mark);
            }
        }
        visit(found[i]);
    }
}

void Physics2DImpl::Announce(ColliderRecord& r) {
    const uint32_t stamp = ++markStamp;
    r.mark = stamp;
    r.travelAtAnnounce = r.travel;
    const int id = r.collider->GetInstanceID();
    // A trigger that tests a pair with it lists it already; unless its pieces are new, its moves since
    // are in its travel, which that trigger's test goes by.
    if (!r.fresh)
        for (uint32_t index : r.pairs) {
            const PairRecord& p = pool[index];
            if (p.owner == r.collider) continue;
            if (ColliderRecord* o = RecordOf(p.owner)) o->markOwner = stamp;
        }
    auto visit = [&](Collider2D* c) {
        ColliderRecord* t = RecordOf(c);
        if (!t || t->mark == stamp) return;
        t->mark = stamp;
        // A trigger without a complete list gathers everything itself before its next test.
        if (!t->trigger || !t->gathered || Ignored(t->layer, r.layer)) return;
        if (r.trigger && id < t->collider->GetInstanceID()) return;  // r tests that pair
        if (t->markOwner == stamp || (!r.heard && !t->heard)) return;
        t->near.push_back({r.handle, r.generation, kNoPair});
    };
    b2AABB box;
    box.lowerBound = B2(r.lo - Vector2{kNeighbourMargin, kNeighbourMargin});
    box.upperBound = B2(r.hi + Vector2{kNeighbourMargin, kNeighbourMargin});
    // Only triggers keep neighbour lists, and they are all in the trigger tree.
    visitScratch.clear();
    CollectTree(*triggerTree, box, visitScratch);
    VisitFound(visitScratch, visit);
}

void Physics2DImpl::Gather(ColliderRecord& r) {
    // The pairs it tests carry over, whether or not the broad phase still finds their other side.
    const uint32_t paired = ++markStamp;
    for (uint32_t index : r.pairs) {
        const PairRecord& p = pool[index];
        if (p.owner != r.collider) continue;
        ColliderRecord* o = RecordOf(p.rawA == r.collider ? p.rawB : p.rawA);
        if (!o) continue;
        o->mark = paired;
        o->markPair = index;
        o->markNear = kNoPair;
    }
    // Their entries carry over too, with what the last test learnt.
    oldNear.swap(r.near);
    r.near.clear();
    for (size_t k = 0; k < oldNear.size(); ++k) {
        ColliderRecord* o = oldNear[k].pair == kNoPair ? nullptr : RecordOf(oldNear[k]);
        if (o && o->mark == paired && o->markPair == oldNear[k].pair) o->markNear = static_cast<uint32_t>(k);
    }
    const uint32_t found = ++markStamp;
    r.mark = found;
    auto keepPaired = [&](ColliderRecord& o) {
        o.mark = found;
        if (o.markNear != kNoPair)
            r.near.push_back(oldNear[o.markNear]);
        else
            r.near.push_back({o.handle, o.generation, o.markPair});
    };
    const int id = r.collider->GetInstanceID();
    auto visit = [&](Collider2D* c) {
        ColliderRecord* o = RecordOf(c);
        if (!o || o->mark == found) return;
        if (o->mark == paired) return keepPaired(*o);
        o->mark = found;
        if (Ignored(r.layer, o->layer) || (o->trigger && o->collider->GetInstanceID() < id)) return;
        if (!r.heard && !o->heard) return;
        r.near.push_back({o->handle, o->generation, kNoPair});
    };
    b2AABB box;
    box.lowerBound = B2(r.lo - Vector2{kNeighbourMargin, kNeighbourMargin});
    box.upperBound = B2(r.hi + Vector2{kNeighbourMargin, kNeighbourMargin});
    // The world's fixtures first, then the trigger tree's proxies, each in its tree's order.
    visitScratch.clear();
    CollectFixtures(world->GetContactManager().m_broadPhase, box, visitScratch);
    CollectTree(*triggerTree, box, visitScratch);
    VisitFound(visitScratch, visit);
    for (uint32_t index : r.pairs) {
        const PairRecord& p = pool[index];
        if (p.owner != r.collider) continue;
        ColliderRecord* o = RecordOf(p.rawA == r.collider ? p.rawB : p.rawA);
        if (o && o->mark == paired) keepPaired(*o);
    }
    oldNear.clear();
    r.gathered = true;
    r.travelAtGather = r.travel;
    r.testedAt = 0;  // a list made anew is tested whole
}

void Physics2DImpl::TestNeighbours(ColliderRecord& r) {
    // A crowded field gives every trigger hundreds of neighbours, most of them lasting pairs that need no
    // test. The list is kept in three parts: first the entries that, at the last whole pass, could move
    // far (together with the trigger) and change nothing, then the others, then those put in since the
    // last pass. While the trigger's own travel plus its layer's reach stays under the least slack of the
    // first part, the pass starts at the second; while it also stays under the least slack the second
    // had at its last pass, at the third. The pairs of the parts passed over last as they are (the
    // trigger counts as having skipped them). The loop reads the handles (and the pair's state) only,
    // and a record only for a real test. What it reads of this record and of the module is kept in
    // locals, which the stores of the loop would otherwise make the compiler read again each time round.
    const uint32_t stamp = ++markStamp;
    const uint32_t step = stepStamp;
    const double reach = r.travel + reachOf[static_cast<size_t>(r.layer)];
    const bool whole = r.testedAt == 0 || reach - r.slackBase >= r.slack;
    const bool onlyNew = !whole && reach - r.shallowBase < r.shallowSlack;
    if (onlyNew && r.nearPassed >= r.near.size()) {
        r.skippedAt = step;
        return;
    }
    ColliderHandle* const hs = handles.data();
    hs[r.handle].mark = stamp;
    const int id = r.collider->GetInstanceID();
    const uintptr_t bodyKey = hs[r.handle].bodyKey;
    const uint32_t ignored = ignore[static_cast<size_t>(r.layer)];
    const double ownTravel = r.travel;
    const uint32_t ownEpoch = r.shapeEpoch;
    PairState* states = pairState.data();
    size_t stateCount = pairState.size();
    Neighbour* near = r.near.data();
    size_t count = r.near.size();
    const size_t from = whole ? 0 : std::min(onlyNew ? r.nearPassed : r.deepCount, count);
    if (whole) slackScratch.resize(count);
    float* slackOf = slackScratch.data();
    double least = kFar;  // of the entries passed
    for (size_t i = from; i < count;) {
        Neighbour& n = near[i];
        ColliderHandle& h = hs[n.handle];
        if (h.generation != n.generation || h.slot < 0 || h.mark == stamp) {
            // Gone from the physics, or listed twice: the entry goes (its pair, if any, is found by key).
            n = near[--count];
            continue;
        }
        h.mark = stamp;
        const bool candidate = TestsPairWith(h, bodyKey, ignored, id);
        const double travel = ownTravel + h.travel;
        const uint32_t epochs = ownEpoch + h.shapeEpoch;
        double slack = -1;
        if (candidate && n.epochs == epochs) {
            // The two have not moved far enough since their last test to part (or to meet): the pair
            // lasts (or there is still none). Once they have used most of their depth (or gap) they are
            // tested again, which measures it anew.
            const double room = std::fabs(n.depth);
            const double left = room - (travel - n.travel);
            if (left > std::min(kSlackWanted, 0.5 * room)) {
                if (n.depth < 0) {
                    slack = left;
                } else if (n.pair < stateCount && states[n.pair].serial == n.serial) {
                    states[n.pair].stamp = step;
                    slack = left;
                }
            }
        }
        if (slack < 0) {
            slack = TestEntry(r, n, candidate, travel, epochs);
            states = pairState.data();  // a new pair may have grown the pool
            stateCount = pairState.size();
        }
        if (whole) slackOf[i] = static_cast<float>(std::min(slack, 1e30));
        least = std::min(least, slack);
        ++i;
    }
    r.near.resize(count);
    r.nearPassed = count;
    if (!whole) {
        r.skippedAt = step;
        if (onlyNew) {
            r.shallowSlack = std::min(r.shallowSlack, reach - r.shallowBase + least);
        } else {
            r.shallowSlack = least;
            r.shallowBase = reach;
        }
        return;
    }
    // The entries with room to spare go first; the least of their slack decides the next whole pass.
    double deepLeast = kFar, shallowLeast = kFar;
    size_t deep = 0;
    for (size_t i = 0; i < count; ++i) {
        if (slackOf[i] < kSlackWanted) {
            shallowLeast = std::min(shallowLeast, static_cast<double>(slackOf[i]));
            continue;
        }
        deepLeast = std::min(deepLeast, static_cast<double>(slackOf[i]));
        std::swap(near[deep], near[i]);
        std::swap(slackOf[deep], slackOf[i]);
        ++deep;
    }
    r.deepCount = deep;
    r.testedAt = step;
    r.slack = deepLeast;
    r.slackBase = reach;
    r.shallowSlack = shallowLeast;
    r.shallowBase = reach;
}

double Physics2DImpl::TestEntry(ColliderRecord& r, Neighbour& n, bool candidate, double travel,
                                uint32_t epochs) {
    ColliderRecord* o = &colliders[static_cast<size_t>(handles[n.handle].slot)];
    // Found apart by the last test of the same pieces: only a test of the two by r could have begun a
    // pair since, and none did.
    const bool wasApart = n.depth < 0 && n.epochs == epochs;
    float depth = 0;
    if (candidate && BoxesTouch(r, *o) && AnyOverlap(r.world, o->world, depth)) {
        if (n.pair < pairState.size() && pairState[n.pair].serial == n.serial) {
            // Still the pair the entry knows (its slot's serial has not moved): it lasts, r testing it.
            pairState[n.pair].stamp = stepStamp;
        } else {
            n.pair = Touch(r, *o, true, r.collider, nullptr, n.pair);
            n.serial = pairState[n.pair].serial;
        }
        n.epochs = epochs;
        n.depth = depth;
        n.travel = travel;
        return depth;
    }
    if (!wasApart && (n.pair != kNoPair || (!r.pairs.empty() && n.serial != r.pairsMade + 1))) {
        // It ends unless another trigger of the two still finds it this step.
        PairRecord* p = FindPair(PairKey(r.collider, o->collider), n.pair);
        if (p) {
            if (p->owner == r.collider) StampOf(*p) = kNotSeen;  // its own trigger found the two apart
            if (!Current(*p)) pendingEnds.push_back({p->key, static_cast<uint32_t>(p - pool.data())});
        }
        // Found none: the two have none until r is part of a new pair, so nobody need look before.
        n.pair = kNoPair;
        n.serial = p ? 0 : r.pairsMade + 1;
    }
    if (!candidate) return kFar;
    // Apart: while they stay within their gap of this, there is no pair to look for (only r's test of
    // the two could begin one).
    const double gap = Gap(r, *o);
    n.epochs = epochs;
    n.depth = static_cast<float>(-gap);
    n.travel = travel;
    return gap;
}

void Physics2DImpl::Unsettle(ColliderRecord& r) {
    // Its pairs are tested again, by whichever trigger tests each. (A pair it could begin through the
    // change is found as it puts itself, new, in the lists around it.)
    r.testedAt = 0;
    for (uint32_t index : r.pairs)
        if (ColliderRecord* o = RecordOf(pool[index].owner)) o->testedAt = 0;
}

bool Physics2DImpl::Current(const PairRecord& p) {
    const uint32_t stamp = StampOf(p);
    if (stamp == stepStamp) return true;
    if (stamp == kNotSeen || !p.owner) return false;
    const ColliderRecord* o = RecordOf(p.owner);
    return o && o->skippedAt == stepStamp;
}

void Physics2DImpl::Reshaped(ColliderRecord& r) {
    r.fresh = true;
    ++r.shapeEpoch;
}

void Physics2DImpl::EndOwnedPairs(ColliderRecord& r) {
    for (size_t i = r.pairs.size(); i-- > 0;) {
        if (i >= r.pairs.size()) continue;
        uint32_t index = r.pairs[i];
        PairRecord& p = pool[index];
        if (p.owner != r.collider || StampOf(p) == stepStamp) continue;
        events.push_back(ExitOf(p));
        RemovePair(index);
    }
}

PairRecord* Physics2DImpl::FindPair(uint64_t key, uint32_t hint) {
    if (hint < pool.size() && pool[hint].live && pool[hint].key == key) return &pool[hint];
    const uint32_t index = pairs.Find(key);
    return index == PairMap::kNone ? nullptr : &pool[index];
}

uint32_t Physics2DImpl::AddPair(ColliderRecord& ra, ColliderRecord& rb, bool trigger, Collider2D* owner) {
    const uint32_t index = TakeSlot(pool, freePairs);
    ColliderRecord* first = &ra;
    ColliderRecord* second = &rb;
    if (first->collider->GetInstanceID() > second->collider->GetInstanceID()) std::swap(first, second);
    PairRecord& p = pool[index];
    p.rawA = first->collider;
    p.rawB = second->collider;
    p.owner = owner;
    p.key = PairKey(p.rawA, p.rawB);
    p.entered = 0;
    if (pairState.size() < pool.size()) pairState.resize(pool.size());
    ++pairState[index].serial;
    pairState[index].stamp = 0;
    p.trigger = trigger;
    p.live = true;
    ++first->pairsMade;
    ++second->pairsMade;
    p.slotA = static_cast<uint32_t>(first->pairs.size());
    first->pairs.push_back(index);
    p.slotB = static_cast<uint32_t>(second->pairs.size());
    second->pairs.push_back(index);
    pairs.Set(p.key, index);
    if (ColliderRecord* o = RecordOf(owner)) ++o->ownedPairs;
    return index;
}

void Physics2DImpl::RemovePair(uint32_t index) {
    PairRecord& p = pool[index];
    auto unlink = [&](Collider2D* side, uint32_t slot) {
        ColliderRecord* r = RecordOf(side);
        if (!r || slot >= r->pairs.size()) return;
        uint32_t last = r->pairs.back();
        r->pairs[slot] = last;
        r->pairs.pop_back();
        if (last == index) return;
        PairRecord& moved = pool[last];
        (moved.rawA == side ? moved.slotA : moved.slotB) = slot;
    };
    unlink(p.rawA, p.slotA);
    unlink(p.rawB, p.slotB);
    if (ColliderRecord* o = RecordOf(p.owner)) --o->ownedPairs;
    pairs.Erase(p.key);
    ++pairState[index].serial;
    p.live = false;
    p.rawA = p.rawB = p.owner = nullptr;
    freePairs.push_back(index);
}

PairEvent Physics2DImpl::ExitOf(const PairRecord& p) const {
    PairEvent e;
    e.kind = PairEvent::Kind::Exit;
    e.trigger = p.trigger;
    e.key = p.key;
    e.index = static_cast<uint32_t>(&p - pool.data());
    e.a = p.rawA;
    e.b = p.rawB;
    return e;
}

uint32_t Physics2DImpl::Touch(ColliderRecord& ra, ColliderRecord& rb, bool trigger, Collider2D* owner,
                              const ContactNote* contact, uint32_t hint) {
    uint64_t key = PairKey(ra.collider, rb.collider);
    uint32_t index = kNoPair;
    if (PairRecord* p = FindPair(key, hint)) {
        if (StampOf(*p) == stepStamp)
            return static_cast<uint32_t>(p - pool.data());  // seen already this step
        if (p->trigger != trigger) {
            // The pair changed kind (a collider became or stopped being a trigger): the old one ends.
            events.push_back(ExitOf(*p));
            RemovePair(static_cast<uint32_t>(p - pool.data()));
        } else {
            index = static_cast<uint32_t>(p - pool.data());
            if (p->owner != owner) {
                // Another trigger of the two tests it now.
                if (ColliderRecord* o = RecordOf(p->owner)) --o->ownedPairs;
                p->owner = owner;
                ++pairState[index].serial;
                if (ColliderRecord* o = RecordOf(owner)) ++o->ownedPairs;
            }
        }
    }
    const bool entered = index == kNoPair;
    if (entered) index = AddPair(ra, rb, trigger, owner);
    PairRecord& p = pool[index];
    pairState[index].stamp = stepStamp;
    if (!entered) return index;  // a lasting overlap is told from the key order; touching solids tell none
    // A trigger pair of two that nobody heard before this step was not looked for: found now, it may
    // have begun any time before, and lasts on untold.
    if (trigger && !ra.heardBefore && !rb.heardBefore) return index;
    p.entered = stepStamp;
    PairEvent e;
    e.kind = PairEvent::Kind::Enter;
    e.trigger = trigger;
    e.key = key;
    e.index = index;
    e.a = p.rawA;
    e.b = p.rawB;
    if (contact) {
        ContactNote& note = eventContacts.emplace_back(*contact);
        // Box2D's normal points from its fixture A to B; ours from a to b.
        bool aIsFixtureA = ra.collider == p.rawA;
        if (!aIsFixtureA) note.normal = -contact->normal;
        if (auto v = impactVelocity.find(key); v != impactVelocity.end()) note.relativeVelocity = v->second;
        e.contact = static_cast<uint32_t>(eventContacts.size() - 1);
    }
    events.push_back(std::move(e));
    return index;
}

void Physics2DImpl::EndPairsOf(const Collider2D& c, std::vector<PairEvent>& out) {
    if (ColliderRecord* r = RecordOf(&c)) {
        while (!r->pairs.empty()) {
            uint32_t index = r->pairs.back();
            out.push_back(ExitOf(pool[index]));
            RemovePair(index);
        }
    }
    ++pairsEnded;
}

void Physics2DImpl::DropAllPairs() {
    if (pool.empty()) return;
    for (ColliderRecord& r : colliders) {
        r.pairs.clear();
        r.near.clear();
        r.ownedPairs = 0;
        r.gathered = false;
        r.testedAt = 0;
    }
    pool.clear();
    pairState.clear();
    freePairs.clear();
    pairs.Release();
    stayList.clear();
    touching.clear();
    touchChanged.clear();
    pendingEnds.clear();
    events.clear();
    eventContacts.clear();
    impactVelocity.clear();
    ++pairsEnded;
}

void Physics2DImpl::WindDown() {
    if (woundDown) return;
    woundDown = true;
    DropAllPairs();
    for (ColliderRecord& r : colliders) r.proxies.clear();
    triggerTree = std::make_unique<b2DynamicTree>();
}

void Physics2DImpl::LeaveWorldAsItStands(ColliderRecord& r) {
    // Its fixtures stay in the world, which nobody steps or queries again.
    if (r.carrier)
        if (BodyRecord* owner = RecordOf(BodyOwner(r.carrier))) std::erase(owner->carried, r.collider);
    r.fixtures.clear();
    r.carrier = nullptr;
    r.ownBody = nullptr;
}

void Physics2DImpl::Dispatch(std::vector<PairEvent>& list, const std::vector<ContactNote>& contacts,
                             bool stays) {
    // Exits, enters, stays; each in order of the pair's instance ids. Exits and enters are the few pairs
    // that changed; stays, the lasting trigger pairs of the colliders that hear stays.
    std::sort(list.begin(), list.end(), [](const PairEvent& a, const PairEvent& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.key < b.key;
    });
    uint64_t endedBefore = pairsEnded;
    for (PairEvent& e : list) {
        if (!e.a || !e.b) continue;
        // An enter is told only while its pair lasts: a notice before may have ended it.
        auto current = [&] {
            if (pairsEnded == endedBefore) return true;
            PairRecord* p = FindPair(e.key, e.index);
            return p && Current(*p) && p->trigger == e.trigger;
        };
        bool exit = e.kind == PairEvent::Kind::Exit;
        if (!exit && !current()) continue;
        const ContactNote* contact = e.contact < contacts.size() ? &contacts[e.contact] : nullptr;
        Deliver(e, contact, true);
        if (!exit && !current()) continue;
        Deliver(e, contact, false);
    }
    if (stays) DeliverStays();
}

namespace {

bool MutedNowWant(ListenerSet& set) {
    set.hearingChanges = TriggerHearing::Changes();
    for (const auto& [b, hearing] : set.muted)
        if (b.Get() && hearing->WantsTriggerNotices()) return true;
    return false;
}

}  // namespace

const ListenerSet& Physics2DImpl::CurrentListeners(GameObject* go, ListenerSet& set) {
    // Asked a few hundred times a step: the check stays small enough to be inlined.
    const uint64_t makeup = GameObject::MakeupChanges(), hearing = TriggerHearing::Changes();
    if (set.object == go && set.makeupSeen == makeup && set.hearingSeen == hearing) return set;
    if (set.object != go || set.objectId != go->GetInstanceID() || set.revision != go->componentsRevision() ||
        (!set.muted.empty() && set.hearingChanges != hearing && MutedNowWant(set)))
        MakeListeners(go, set);
    set.makeupSeen = makeup;
    set.hearingSeen = hearing;
    return set;
}

void Physics2DImpl::MakeListeners(GameObject* go, ListenerSet& set) {
    static constexpr BehaviourHook kHookOf[] = {kTriggerEnterHook, kTriggerStayHook, kTriggerExitHook,
                                                kCollisionEnterHook, kCollisionExitHook};
    static_assert(std::size(kHookOf) == static_cast<size_t>(Notice::Count));
    set.object = go;
    set.objectId = go->GetInstanceID();
    set.revision = go->componentsRevision();
    set.hearingChanges = TriggerHearing::Changes();
    for (auto& list : set.heard) list.clear();
    set.muted.clear();
    set.heardMask = 0;
    constexpr uint16_t kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook;
    constexpr uint16_t kAllHooks = kTriggerHooks | kCollisionEnterHook | kCollisionExitHook;
    for (auto& comp : go->components()) {
        auto* b = comp->AsBehaviour();
        if (!b) continue;
        const uint16_t hooks = b->hooks();
        if (!(hooks & kAllHooks)) continue;  // hears nothing: most of a unit's behaviours
        // Only a behaviour with trigger hooks can be muted: the others skip the cast.
        const auto* hearing = (hooks & kTriggerHooks) ? dynamic_cast<const TriggerHearing*>(b) : nullptr;
        const bool muted = hearing && !hearing->WantsTriggerNotices();
        if (muted) set.muted.emplace_back(b, hearing);
        for (size_t n = 0; n < std::size(kHookOf); ++n) {
            const bool triggerNotice = n <= static_cast<size_t>(Notice::TriggerExit);
            if (b->HasHook(kHookOf[n]) && !(muted && triggerNotice)) {
                set.heard[n].push_back(b);
                set.heardMask |= NoticeBit(static_cast<Notice>(n));
            }
        }
    }
}

void Physics2DImpl::Deliver(const PairEvent& e, const ContactNote* contact, bool sideA) {
    Collider2D* self = sideA ? e.a.Get() : e.b.Get();
    Collider2D* other = sideA ? e.b.Get() : e.a.Get();
    if (!self || !other) return;
    Notice notice = Notice::TriggerStay;
    switch (e.kind) {
        case PairEvent::Kind::Enter:
            notice = e.trigger ? Notice::TriggerEnter : Notice::CollisionEnter;
            break;
        case PairEvent::Kind::Exit:
            notice = e.trigger ? Notice::TriggerExit : Notice::CollisionExit;
            break;
        case PairEvent::Kind::Stay:
            if (!e.trigger) return;  // touching solids hear no stay
            notice = Notice::TriggerStay;
            break;
    }
    auto bodyOf = [this](Collider2D* c) {
        ColliderRecord* r = RecordOf(c);
        return r && r->built ? r->body : c->attachedRigidbody();
    };
    Rigidbody2D* selfBody = bodyOf(self);
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (selfBody && selfBody->gameObject() != targets[0]) targets[1] = selfBody->gameObject();

    Collision2D collision;
    if (!e.trigger) {
        Rigidbody2D* otherBody = bodyOf(other);
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = otherBody;
        collision.otherRigidbody = selfBody;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        if (e.kind == PairEvent::Kind::Enter) {
            Vector2 v = contact ? contact->relativeVelocity : Vector2{};
            collision.relativeVelocity = sideA ? v : -v;
        } else {
            Vector2 vo = otherBody ? otherBody->velocity() : Vector2{};
            Vector2 vs = selfBody ? selfBody->velocity() : Vector2{};
            collision.relativeVelocity = vo - vs;
        }
        collision.contactCount = e.kind == PairEvent::Kind::Exit || !contact ? 0 : contact->count;
        for (int k = 0; k < collision.contactCount; ++k) {
            auto i = static_cast<size_t>(k);
            collision.contacts[i] = {contact->points[i], sideA ? -contact->normal : contact->normal,
                                     contact->separations[i]};
        }
    }

    for (int t = 0; t < 2; ++t) {
        GameObject* go = targets[t];
        if (!go || !go->activeInHierarchy()) continue;
        // The listeners are cached on the collider's record; a collider that left has none, and its
        // notices go out from a list made here.
        ColliderRecord* r = RecordOf(self);
        std::optional<ListenerSet> scratch;
        if (!r) scratch.emplace();
        const size_t count = ListenersOf(go, r ? r->listeners[t] : *scratch, notice).size();
        Ref<GameObject> guard = go;
        for (size_t k = 0; k < count; ++k) {
            if (!guard || !e.a || !e.b) return;
            // Looked up again after every notice: a notice may add colliders, which moves the records.
            const ListenerSet* set = scratch ? &*scratch : nullptr;
            if (r) {
                ColliderRecord* now = RecordOf(self);
                if (!now) break;  // the collider left the physics meanwhile
                set = &now->listeners[t];
            }
            if (k >= set->of(notice).size()) break;
            Behaviour* b = set->of(notice)[k].Get();
            if (!b || b->gameObject() != go || !b->awoken()) continue;
            ++hooksCalled;
            if (e.trigger) {
                switch (e.kind) {
                    case PairEvent::Kind::Enter:
                        b->OnTriggerEnter2D(other);
                        break;
                    case PairEvent::Kind::Stay:
                        b->OnTriggerStay2D(other);
                        break;
                    case PairEvent::Kind::Exit:
                        b->OnTriggerExit2D(other);
                        break;
                }
            } else if (e.kind == PairEvent::Kind::Enter) {
                b->OnCollisionEnter2D(collision);
            } else if (e.kind == PairEvent::Kind::Exit) {
                b->OnCollisionExit2D(collision);
            }
        }
    }
}

void Physics2DImpl::NotifiedOf(const ColliderRecord& r, GameObject* (&targets)[2]) {
    Rigidbody2D* body = r.built ? r.body : r.collider->attachedRigidbody();
    targets[0] = r.object;
    targets[1] = body && body->gameObject() != r.object ? body->gameObject() : nullptr;
}

bool Physics2DImpl::Hears(ColliderRecord& r, uint8_t notices, bool activeOnly) {
    GameObject* targets[2];
    NotifiedOf(r, targets);
    for (int t = 0; t < 2; ++t) {
        GameObject* go = targets[t];
        if (!go || (activeOnly && !go->activeInHierarchy())) continue;
        if (CurrentListeners(go, r.listeners[t]).hears(notices)) return true;
    }
    return false;
}

bool Physics2DImpl::HearsTriggers(ColliderRecord& r) {
    // The lists it reads are made again only as components or hearing change, and what it reads of the
    // objects changes with their makeup: while neither moved, nor its body, it would answer as before,
    // and the question need not visit the objects and their lists.
    if (r.heardMakeup == GameObject::MakeupChanges() && r.heardHearing == TriggerHearing::Changes() &&
        r.built && r.body == r.heardBody) {
        r.heardAt = r.staysKnown ? stepStamp : 0;
        return r.heard;
    }
    return AskWhoHearsTriggers(r);
}

bool Physics2DImpl::AskWhoHearsTriggers(ColliderRecord& r) {
    r.heardMakeup = GameObject::MakeupChanges();
    r.heardHearing = TriggerHearing::Changes();
    r.heardBody = r.built ? r.body : nullptr;
    GameObject* targets[2];
    NotifiedOf(r, targets);
    r.staysHeard = false;
    r.staysKnown = true;
    r.heardAt = stepStamp;
    bool heard = false;
    for (int t = 0; t < 2 && !heard; ++t) {
        GameObject* go = targets[t];
        if (!go) continue;
        const ListenerSet& set = CurrentListeners(go, r.listeners[t]);
        heard = set.hears(kTriggerNotices);
        if (heard) {
            // The stays ask the same lists in the same order (skipping inactive objects) and stop at one
            // that hears them: this tells what they would learn unless it stopped before the body's object.
            r.staysHeard = set.hears(NoticeBit(Notice::TriggerStay)) && go->activeInHierarchy();
            r.staysKnown = r.staysHeard || t == 1 || !targets[1];
        }
    }
    if (!r.staysKnown) r.heardAt = 0;
    return heard;
}

bool Physics2DImpl::HearsStays(ColliderRecord& r) {
    // Nothing but a hook changes components, activity or hearing within a step: without one since the
    // pair search asked, the lists are as it found them.
    if (r.heardAt == stepStamp && hooksCalled == hooksAtSearch) return r.staysHeard;
    return Hears(r, NoticeBit(Notice::TriggerStay), true);
}

void Physics2DImpl::DeliverStays() {
    // Only the pairs of colliders that hear stays are listed and put in order.
    stayList.clear();
    for (ColliderRecord& r : colliders) {
        if (r.pairs.empty() || !HearsStays(r)) continue;
        for (uint32_t index : r.pairs) {
            const PairRecord& p = pool[index];
            if (p.trigger && Current(p) && p.entered != stepStamp) stayList.push_back({p.key, index});
        }
    }
    if (stayList.empty()) return;
    std::sort(stayList.begin(), stayList.end());
    stayList.erase(std::unique(stayList.begin(), stayList.end(),
                               [](const PairEntry& x, const PairEntry& y) { return x.key == y.key; }),
                   stayList.end());
    for (const PairEntry& e : stayList) {
        auto lasting = [&] {
            const PairRecord& p = pool[e.index];
            return p.live && p.key == e.key && p.trigger && Current(p) && p.entered != stepStamp;
        };
        for (int side = 0; side < 2; ++side) {
            if (!lasting()) break;
            Collider2D* self = side == 0 ? pool[e.index].rawA : pool[e.index].rawB;
            Collider2D* other = side == 0 ? pool[e.index].rawB : pool[e.index].rawA;
            ColliderRecord* r = RecordOf(self);
            if (!r) break;
            GameObject* targets[2];
            NotifiedOf(*r, targets);
            for (int t = 0; t < 2; ++t) {
                GameObject* go = targets[t];
                if (!go || !go->activeInHierarchy()) continue;
                const size_t count = ListenersOf(go, r->listeners[t], Notice::TriggerStay).size();
                // By index, looking the record up again after every notice: a notice may end the pair or
                // add colliders (which moves the records).
                for (size_t k = 0; k < count; ++k) {
                    if (!lasting()) break;
                    r = RecordOf(self);
                    if (!r || k >= r->listeners[t].of(Notice::TriggerStay).size()) break;
                    Behaviour* b = r->listeners[t].of(Notice::TriggerStay)[k].Get();
                    if (!b || b->gameObject() != go || !b->awoken()) continue;
                    ++hooksCalled;
                    b->OnTriggerStay2D(other);
                }
                r = RecordOf(self);
                if (!r) break;
            }
        }
    }
}

}  // namespace engine::detail

// Box2D times each step, and each island's solver phases, with the wall clock for a profile
// (b2World::GetProfile) that nothing here reads: a few dozen clock reads per step, a few per cent of a
// crowded field's frame. Its timer is defined here without a clock, and the library's calls of its own
// timer resolve to this one. (Box2D linked statically would meet these twice and fail to link.)
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
