/*
 * Keeps the list of 2D colliders and rigidbodies in step with an implementation object that owns
 * the Box2D world, and passes queries on to the current engine's scene. Each registered component
 * stores in slot_ the index of its record; removal fills the gap with the last record, so whatever
 * names that record by index must be corrected at once. Registering a rigidbody creates its Box2D
 * body immediately, while registering a collider only adds a record and marks the structure as
 * changed. While the engine winds down, unregistering leaves the Box2D objects in place. The
 * settings live in the implementation object as well, so replacing it means copying them.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DImpl.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
bool ValidLayer(int l) {
    return l >= 0 && l < 32;
}
}  // namespace

Physics2D::Physics2D(Engine& engine)
    : engine_(engine),
      impl_(std::make_unique<detail::Physics2DImpl>(engine, *this)),
      scene_(std::make_unique<PhysicsScene2D>(*this)) {
    // Runs last because it writes into the ignore table of impl_.
    LoadLayerMatrix();
}

// The game's layer pairs that never meet: "ignoreCollisions" of content/config/layers.json, a list of
// [name, name] pairs. A bad entry is logged and skipped; the rest still apply.
void Physics2D::LoadLayerMatrix() {
    auto text = engine_.resources().ReadText("config/layers.json");
    if (!text) return;
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("ignoreCollisions")) return;
    const nlohmann::json& pairs = doc["ignoreCollisions"];
    if (!pairs.is_array()) {
        Log::Error("config/layers.json: \"ignoreCollisions\" must be a list of [layer, layer] pairs");
        return;
    }
    auto& m = impl_->ignore;
    for (const auto& pair : pairs) {
        // Both start out invalid, so an entry of the wrong shape fails the same check as a name
        // without a valid layer.
        int a = -1, b = -1;
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) {
            a = Layers::NameToLayer(pair[0].get<std::string>());
            b = Layers::NameToLayer(pair[1].get<std::string>());
        }
        if (!ValidLayer(a) || !ValidLayer(b)) {
            Log::Error("config/layers.json: \"ignoreCollisions\" entry {} names no two known layers",
                       pair.dump());
            continue;
        }
        // The table is symmetric: for layers 3 and 5, row 3 gains bit 5 and row 5 gains bit 3.
        // Naming one layer twice makes it ignore itself. This runs during construction, before any
        // collider is registered, so nothing needs refiltering as it does in IgnoreLayerCollision.
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    }
}

Physics2D::~Physics2D() {
    // Components still registered (none once the engine has destroyed its objects) forget the module.
    for (auto& r : impl_->colliders) {
        r.collider->module_ = nullptr;
        r.collider->slot_ = -1;
    }
    for (auto& b : impl_->bodies) {
        b.rb->module_ = nullptr;
        b.rb->slot_ = -1;
    }
}

Physics2D& Physics2D::Current() {
    return Engine::Current().Module<Physics2D>();
}

void Physics2D::OnSceneCleared() {
    // Registered components hold indices into the lists of impl_, so it may be replaced only when
    // both lists are empty.
    if (!impl_->colliders.empty() || !impl_->bodies.empty()) return;  // a survivor keeps its world
    // The new object starts from its defaults, and just the settings copied below survive. A
    // setting added to the implementation needs its own line here, or it is reset whenever a scene
    // is cleared.
    auto fresh = std::make_unique<detail::Physics2DImpl>(engine_, *this);
    fresh->world->SetGravity(impl_->world->GetGravity());
    fresh->ignore = impl_->ignore;
    fresh->queriesHitTriggers = impl_->queriesHitTriggers;
    fresh->queriesStartInColliders = impl_->queriesStartInColliders;
    // The old world is freed here, after its gravity has been read.
    impl_ = std::move(fresh);
}

void Physics2D::FixedStep(float dt) {
    impl_->Step(dt);
}
void Physics2D::SyncNow() {
    impl_->Sync();
}

int Physics2D::liveColliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int Physics2D::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
int Physics2D::pairCount() const {
    return static_cast<int>(impl_->pairs.size());
}

// ---- registration ----------------------------------------------------------------------------------

void Physics2D::RegisterCollider(Collider2D& c) {
    if (c.module_) return;
    c.module_ = this;
    // The index the record will have once it is pushed; it must be read before the push. The
    // handle is given the same index.
    c.slot_ = static_cast<int>(impl_->colliders.size());
    detail::ColliderRecord r;
    r.collider = &c;
    r.object = c.gameObject();
    r.id = c.GetInstanceID();
    impl_->AddHandle(r, c.slot_);
    impl_->colliders.push_back(std::move(r));
    // No fixture is created in this method; the flag records that the set of colliders has
    // changed.
    impl_->structureDirty = true;
}

// Does nothing for a collider without a record. Otherwise the steps run from the outside in:
// pairs, fixtures, handle, record, and only then the notices.
void Physics2D::UnregisterCollider(Collider2D& c) {
    detail::ColliderRecord* r = impl_->RecordOf(&c);
    if (!r) return;
    // Gathered now but sent at the very end, when lists, slots and handles agree again, since a
    // listener may itself register or unregister components. During wind-down it stays empty.
    std::vector<detail::PairEvent> exits;
    if (impl_->engine.windingDown()) {
        // Every collider goes: the pairs end all at once, nobody hears of it, and Box2D is freed whole.
        impl_->WindDown();
        impl_->LeaveWorldAsItStands(*r);
    } else {
        impl_->EndPairsOf(c, exits);
        // Fixtures go before the body: destroying a Box2D body frees the fixtures on it, and the
        // record would be left with dead pointers.
        impl_->DestroyFixtures(*r);
        if (r->ownBody) impl_->world->DestroyBody(r->ownBody);
    }
    // This is the last use of r. The removal below may put another collider's record in its place.
    impl_->DropHandle(*r);
    size_t slot = static_cast<size_t>(c.slot_);
    auto& list = impl_->colliders;
    // The last record fills the gap, which avoids shifting the rest. If slot 1 of five leaves,
    // record 4 moves to slot 1, and both its collider's slot_ and its handle must follow. When the
    // leaving record is itself the last, there is nothing to move.
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot].collider->slot_ = static_cast<int>(slot);
        impl_->handles[list[slot].handle].slot = static_cast<int32_t>(slot);
    }
    list.pop_back();
    // Clearing module_ lets the collider be registered again later.
    c.module_ = nullptr;
    c.slot_ = -1;
    impl_->structureDirty = true;
    impl_->Dispatch(exits, {}, false);
}

void Physics2D::RegisterBody(Rigidbody2D& rb) {
    if (rb.module_) return;
    detail::BodyRecord b;
    b.rb = &rb;
    // Must come before the definition is filled, which takes its position and angle from the pose
    // noted here.
    detail::Physics2DImpl::NoteBodyPose(b);
    b2BodyDef def;
    // Any type other than Kinematic or Static becomes a dynamic body.
    def.type = rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
               : rb.bodyType_ == RigidbodyType2D::Static  ? b2_staticBody
                                                          : b2_dynamicBody;
    def.position = {b.lastPosition.x, b.lastPosition.y};
    def.angle = detail::PlanarAngle(b.lastRotation);
    // The speeds kept on the component seed the body. UnregisterBody writes them back, so a body
    // taken out and registered again carries on at the speed it had.
    def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
    // The component counts in degrees per second and Box2D in radians: 180 becomes about 3.14.
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    // Leads from the Box2D body back to its component, so it must not stay set once the component
    // has left.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    b.body = impl_->world->CreateBody(&def);
    rb.module_ = this;
    rb.slot_ = static_cast<int>(impl_->bodies.size());
    impl_->bodies.push_back(std::move(b));
    impl_->structureDirty = true;
    // Goes up whenever a body is added or removed, so a value remembered from earlier shows that
    // the set has changed since.
    ++impl_->bodyEpoch;
}

void Physics2D::UnregisterBody(Rigidbody2D& rb) {
    detail::BodyRecord* b = impl_->RecordOf(&rb);
    if (!b) return;
    // The speeds have to be read while the body still exists; DestroyBody below frees it.
    b2Vec2 v = b->body->GetLinearVelocity();
    rb.velocity_ = {v.x, v.y};
    rb.angularVelocity_ = b->body->GetAngularVelocity() * kRad2Deg;
    // Its colliders leave it in the order they stand in the physics (the order the broad phase sees
    // their pieces go in).
    std::vector<detail::ColliderRecord*> carried;
    // The carried list is not taken at its word: a collider counts only if it still has a record
    // and that record still names this body as its carrier.
    for (Collider2D* c : b->carried)
        if (detail::ColliderRecord* r = impl_->RecordOf(c); r && r->carrier == b->body) carried.push_back(r);
    // The records lie in one vector, so ordering their addresses orders them by slot. It also
    // brings duplicates together, as unique needs. These pointers hold only while no collider is
    // added to or removed from that vector.
    std::sort(carried.begin(), carried.end());
    carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
    const bool windingDown = impl_->engine.windingDown();
    if (windingDown) impl_->WindDown();
    for (detail::ColliderRecord* rp : carried) {
        detail::ColliderRecord& r = *rp;
        if (windingDown)
            impl_->LeaveWorldAsItStands(r);
        else
            impl_->DestroyFixtures(r);
        // The colliders stay registered without this body. Their shapes and body pointer are
        // cleared and they are marked as not built, so nothing of the departing body is taken for
        // current.
        r.local.clear();
        r.world.clear();
        r.body = nullptr;
        r.built = false;
    }
    if (windingDown)
        b->body->GetUserData().pointer = 0;  // stays in the world until it goes whole
    else
        impl_->world->DestroyBody(b->body);
    // Fills the gap as UnregisterCollider does, except that bodies have no handle to correct. The
    // pointer b must not be used after this, as its place may hold another body.
    size_t slot = static_cast<size_t>(rb.slot_);
    auto& list = impl_->bodies;
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot].rb->slot_ = static_cast<int>(slot);
    }
    list.pop_back();
    rb.module_ = nullptr;
    rb.slot_ = -1;
    impl_->structureDirty = true;
    ++impl_->bodyEpoch;
}

// ---- settings --------------------------------------------------------------------------------------

Vector2 Physics2D::gravity() {
    // Gravity is stored in the Box2D world alone, with no copy in this class.
    b2Vec2 g = Current().impl_->world->GetGravity();
    return {g.x, g.y};
}
void Physics2D::SetGravity(Vector2 g) {
    Current().impl_->world->SetGravity({g.x, g.y});
}
bool Physics2D::queriesHitTriggers() {
    return Current().impl_->queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool value) {
    Current().impl_->queriesHitTriggers = value;
}
bool Physics2D::queriesStartInColliders() {
    return Current().impl_->queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool value) {
    Current().impl_->queriesStartInColliders = value;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31 (got {} and {})", layer1, layer2);
        return;
    }
    auto& m = Current().impl_->ignore;
    // Each bit is named after the row it goes into, not the layer it stands for: with layers 3 and
    // 5, bit1 is 32 and goes into row 3, while bit2 is 8 and goes into row 5.
    uint32_t bit1 = 1u << layer2, bit2 = 1u << layer1;
    if (ignore) {
        m[static_cast<size_t>(layer1)] |= bit1;
        m[static_cast<size_t>(layer2)] |= bit2;
    } else {
        m[static_cast<size_t>(layer1)] &= ~bit1;
        m[static_cast<size_t>(layer2)] &= ~bit2;
    }
    // Comes after both rows are written, so that refiltering sees the same answer whichever layer
    // is looked up first.
    Current().impl_->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Invalid layers answer false without a log entry, unlike in the setter.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return Current().impl_->Ignored(layer1, layer2);
}

int32_t Physics2D::GetLayerCollisionMask(int layer) {
    if (!ValidLayer(layer)) return 0;
    // Rows store the ignored layers, so the mask of those that do collide is the complement: a row
    // with only bit 5 set gives every layer but 5, and an empty row gives -1. An invalid layer
    // gets 0, meaning it collides with nothing.
    return static_cast<int32_t>(~Current().impl_->ignore[static_cast<size_t>(layer)]);
}

// ---- queries on the current engine -----------------------------------------------------------------

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t mask, QueryTriggers t) {
    // This and the queries below do no work of their own. Each looks up the current engine's
    // module at the time of the call and hands its arguments to that module's scene unchanged.
    return Current().scene().OverlapPoint(point, mask, t);
}
int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int32_t mask,
                                    QueryTriggers t) {
    return Current().scene().OverlapPointNonAlloc(point, results, mask, t);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t mask, QueryTriggers t) {
    return Current().scene().OverlapPointAll(point, mask, t);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int32_t mask, QueryTriggers t) {
    return Current().scene().OverlapCircle(center, radius, mask, t);
}
int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int32_t mask, QueryTriggers t) {
    return Current().scene().OverlapCircleNonAlloc(center, radius, results, mask, t);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int32_t mask,
                                                     QueryTriggers t) {
    return Current().scene().OverlapCircleAll(center, radius, mask, t);
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int32_t mask, QueryTriggers t) {
    return Current().scene().OverlapBox(center, size, angle, mask, t);
}
int Physics2D::OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                                  int32_t mask, QueryTriggers t) {
    return Current().scene().OverlapBoxNonAlloc(center, size, angle, results, mask, t);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int32_t mask,
                                                  QueryTriggers t) {
    return Current().scene().OverlapBoxAll(center, size, angle, mask, t);
}
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t mask,
                                QueryTriggers t) {
    return Current().scene().Raycast(origin, direction, distance, mask, t);
}
int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, int32_t mask, QueryTriggers t) {
    // In the NonAlloc casts the result span comes before the distance, unlike in the other forms,
    // and the scene's methods take the same order.
    return Current().scene().RaycastNonAlloc(origin, direction, results, distance, mask, t);
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int32_t mask, QueryTriggers t) {
    return Current().scene().RaycastAll(origin, direction, distance, mask, t);
}
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int32_t mask, QueryTriggers t) {
    return Current().scene().Linecast(start, end, mask, t);
}
int Physics2D::LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results, int32_t mask,
                                QueryTriggers t) {
    return Current().scene().LinecastNonAlloc(start, end, results, mask, t);
}
RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int32_t mask, QueryTriggers t) {
    return Current().scene().CircleCast(origin, radius, direction, distance, mask, t);
}
int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance, int32_t mask,
                                  QueryTriggers t) {
    // Radius, distance and mask convert into each other silently, so a swapped pair would still
    // compile; keep the order the same on both sides when changing a signature.
    return Current().scene().CircleCastNonAlloc(origin, radius, direction, results, distance, mask, t);
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int32_t mask, QueryTriggers t) {
    return Current().scene().CircleCastAll(origin, radius, direction, distance, mask, t);
}

}  // namespace engine
