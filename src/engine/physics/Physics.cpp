/*
 * Finds overlaps among sphere colliders by testing them directly against each other, and turns
 * them into trigger notices. A fixed step copies each collider's world sphere, tests the pairs and
 * compares the result with the pair table left by the step before: a new key is an enter, a known
 * one a stay, and one not met again an exit. The counter stamp_ separates pairs met this step from
 * stale ones. Notices are collected first and sent once the table is complete, because listeners
 * may change colliders while they run. Overlap queries and rays leave the table alone and read the
 * spheres at the time of the call.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITrigger3DListener.h"

namespace engine {

namespace {

bool ValidLayer(int l) {
    return l >= 0 && l < 32;
}
// A layer out of range becomes 0, not the nearest bound: both 40 and -1 give 0. The result can
// therefore index ignore_ and shift a mask without another check.
int ClampLayer(int l) {
    return ValidLayer(l) ? l : 0;
}

// The order of the arguments does not matter: ids 7 and 3 give the key with 3 in the upper half
// and 7 in the lower, either way round.
uint64_t KeyOf(const Collider* a, const Collider* b) {
    auto ia = static_cast<uint32_t>(a->GetInstanceID()), ib = static_cast<uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<uint64_t>(ia) << 32) | ib;
}

// Compares squares to spare the root. Touching counts: radii 1 and 2 with centres 3 apart give 9
// <= 9.
bool SpheresMeet(Vector3 ca, float ra, Vector3 cb, float rb) {
    float r = ra + rb;
    return (ca - cb).SqrMagnitude() <= r * r;
}

}  // namespace

Physics::Physics(Engine& engine) {}

Physics::~Physics() {
    // A collider that outlives the module must not keep a pointer to it.
    for (Collider* c : colliders_) c->module_ = nullptr;
}

Physics& Physics::Current() {
    return Engine::Current().Module<Physics>();
}

bool Physics::Ignored(int a, int b) const {
    return (ignore_[ClampLayer(a)] >> ClampLayer(b)) & 1u;
}

bool Physics::WantsTriggers(QueryTriggers t) const {
    return t == QueryTriggers::UseGlobal ? queriesHitTriggers_ : t == QueryTriggers::Collide;
}

void Physics::Register(Collider& c) {
    // A second registration does nothing, so a collider stands in the list once and is never
    // paired with itself.
    if (c.module_) return;
    c.module_ = this;
    colliders_.push_back(&c);
}

// The collider leaves the list and the pair table before any listener is told, so a callback that
// queries the physics or unregisters it again no longer finds it.
void Physics::Unregister(Collider& c) {
    if (c.module_ != this) return;
    c.module_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    auto id = static_cast<uint32_t>(c.GetInstanceID());
    std::vector<Event> exits;
    // The id may sit in either half of the key, depending on which partner has the lower one.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (static_cast<uint32_t>(it->first >> 32) == id || static_cast<uint32_t>(it->first) == id) {
            exits.push_back({Notice::Exit, it->first, it->second.a, it->second.b});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // The table is unordered; sorting by key makes the order of the exits repeatable.
    std::sort(exits.begin(), exits.end(), [](const Event& x, const Event& y) { return x.key < y.key; });
    Dispatch(exits);
}

void Physics::FixedStep(float) {
    // From here every stored pair counts as stale until the loops below meet it again and renew
    // its stamp.
    ++stamp_;
    struct Live {
        Collider* c;
        Vector3 center;
        float radius;
        int layer;
    };
    // Each sphere is worked out once per step, not once per pair. The raw pointers hold because no
    // listener runs before Dispatch.
    std::vector<Live> live;
    live.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        Live l{c, {}, 0, ClampLayer(c->layer())};
        c->WorldSphere(l.center, l.radius);
        live.push_back(l);
    }
    std::vector<Event> events;
    for (size_t i = 0; i < live.size(); ++i) {
        // Starting at i + 1 visits each pair once: 100 colliders make 4950 tests.
        for (size_t k = i + 1; k < live.size(); ++k) {
            const Live& a = live[i];
            const Live& b = live[k];
            // A known pair dropped by one of these tests keeps its old stamp, so switching off a
            // trigger or ignoring its layers also ends it with an exit.
            if (!a.c->isTrigger() && !b.c->isTrigger()) continue;
            if (a.c->gameObject() == b.c->gameObject() || Ignored(a.layer, b.layer)) continue;
            if (!SpheresMeet(a.center, a.radius, b.center, b.radius)) continue;
            uint64_t key = KeyOf(a.c, b.c);
            auto [it, inserted] = pairs_.try_emplace(key);
            bool aLow = a.c->GetInstanceID() < b.c->GetInstanceID();
            it->second.a = aLow ? a.c : b.c;
            it->second.b = aLow ? b.c : a.c;
            it->second.stamp = stamp_;
            events.push_back({inserted ? Notice::Enter : Notice::Stay, key, it->second.a, it->second.b});
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.stamp == stamp_) {
            ++it;
            continue;
        }
        events.push_back({Notice::Exit, it->first, it->second.a, it->second.b});
        it = pairs_.erase(it);
    }
    // Notices go out in an order other than the enum's, hence the explicit rank. A pair has at
    // most one event per step, so the key settles every tie.
    auto rank = [](Notice n) { return n == Notice::Exit ? 0 : n == Notice::Enter ? 1 : 2; };
    std::sort(events.begin(), events.end(), [&](const Event& x, const Event& y) {
        return rank(x.notice) != rank(y.notice) ? rank(x.notice) < rank(y.notice) : x.key < y.key;
    });
    Dispatch(events);
}

void Physics::Dispatch(std::vector<Event>& events) {
    for (Event& e : events) {
        // A listener called earlier in this batch may have ended the pair, and then its enter or
        // stay is no longer due. Exits skip this check because their pair has already been erased.
        auto current = [&] {
            auto it = pairs_.find(e.key);
            return it != pairs_.end() && it->second.stamp == stamp_;
        };
        if (!e.a || !e.b) continue;
        if (e.notice != Notice::Exit && !current()) continue;
        Deliver(e.a.Get(), e.b.Get(), e.notice, e);
        // The first delivery can destroy either collider or end the pair, so everything is checked
        // again before the other side hears.
        if (!e.a || !e.b) continue;
        if (e.notice != Notice::Exit && !current()) continue;
        Deliver(e.b.Get(), e.a.Get(), e.notice, e);
    }
}

void Physics::Deliver(Collider* self, Collider* other, Notice notice, const Event& e) {
    GameObject* go = self->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // A callback may destroy the object whose components are being walked; the guard is tested
    // before the list is touched again.
    Ref<GameObject> guard(go);
    // Walks by index and reads the size each round, since a callback may add or remove components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        if (!guard || !e.a || !e.b) return;
        auto* listener = dynamic_cast<ITrigger3DListener*>(go->components()[i].get());
        if (!listener) continue;
        // A Behaviour hears nothing before it has awoken; a listener that is no Behaviour has no
        // such state and is called directly.
        if (auto* b = dynamic_cast<Behaviour*>(go->components()[i].get()); b && !b->awoken()) continue;
        switch (notice) {
            case Notice::Enter:
                listener->OnTriggerEnter(other);
                break;
            case Notice::Stay:
                listener->OnTriggerStay(other);
                break;
            case Notice::Exit:
                listener->OnTriggerExit(other);
                break;
        }
    }
}

std::vector<Collider*> Physics::Overlap(Vector3 center, float radius, int32_t mask, QueryTriggers t) const {
    std::vector<Collider*> out;
    bool triggers = WantsTriggers(t);
    // A negative radius acts as a point. Left as it is, -1 against a collider of radius 0.5 would
    // sum to -0.5, whose square is positive and could still match.
    radius = std::max(radius, 0.0f);
    for (Collider* c : colliders_) {
        if (!((static_cast<uint32_t>(mask) >> ClampLayer(c->layer())) & 1u)) continue;
        if (c->isTrigger() && !triggers) continue;
        Vector3 cc;
        float cr;
        c->WorldSphere(cc, cr);
        if (SpheresMeet(center, radius, cc, cr)) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

bool Physics::queriesHitTriggers() {
    return Current().queriesHitTriggers_;
}
void Physics::SetQueriesHitTriggers(bool value) {
    Current().queriesHitTriggers_ = value;
}

// Pairs already overlapping are not ended here; the next FixedStep no longer meets them and sends
// their exits.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0 to 31 (got {} and {})", layer1, layer2);
        return;
    }
    auto& m = Current().ignore_;
    if (ignore) {
        m[static_cast<size_t>(layer1)] |= 1u << layer2;
        m[static_cast<size_t>(layer2)] |= 1u << layer1;
    } else {
        m[static_cast<size_t>(layer1)] &= ~(1u << layer2);
        m[static_cast<size_t>(layer2)] &= ~(1u << layer1);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return Current().Ignored(layer1, layer2);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t mask, QueryTriggers t) {
    return Current().Overlap(center, radius, mask, t);
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int32_t mask,
                                   QueryTriggers t) {
    std::vector<Collider*> found = Current().Overlap(center, radius, mask, t);
    // When the span is too short the lowest ids win: five found for three places writes three and
    // returns 3.
    size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t mask,
                            QueryTriggers t) {
    Physics& p = Current();
    RaycastHit best;
    Vector3 d = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (d.SqrMagnitude() == 0 || !(maxDistance >= 0)) return best;
    bool triggers = p.WantsTriggers(t);
    float bestT = maxDistance;
    int bestId = 0;
    for (Collider* c : p.colliders_) {
        if (!((static_cast<uint32_t>(mask) >> ClampLayer(c->layer())) & 1u)) continue;
        if (c->isTrigger() && !triggers) continue;
        Vector3 cc;
        float r;
        c->WorldSphere(cc, r);
        // With d of unit length, the entry solves t*t + 2*cd*t + b = 0. For a centre 5 ahead and
        // radius 1, cd is -5, b is 24 and sigma is 1, so the ray enters at 5 - 1 = 4.
        Vector3 s = origin - cc;
        float b = s.SqrMagnitude() - r * r;
        float hitT;
        Vector3 normal;
        if (b <= 0) {
            hitT = 0;  // starts inside
            normal = -d;
        } else {
            float cd = s.x * d.x + s.y * d.y + s.z * d.z;
            float sigma = cd * cd - b;
            if (sigma < 0) continue;
            hitT = -cd - std::sqrt(sigma);
            // The origin is outside here, so both roots share a sign; a negative one means the
            // sphere lies behind.
            if (hitT < 0) continue;
            normal = (origin + d * hitT - cc).Normalized();
        }
        // Equal distances go to the lower instance id. Testing best.collider first lets a hit at
        // exactly maxDistance count when nothing has been found yet.
        if (hitT > bestT || (best.collider && hitT == bestT && c->GetInstanceID() > bestId)) continue;
        bestT = hitT;
        bestId = c->GetInstanceID();
        best = {c, origin + d * hitT, normal, hitT};
    }
    return best;
}

}  // namespace engine
