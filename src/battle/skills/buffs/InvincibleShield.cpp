/*
 * Forces invincibility, and in the 2D zone the status lock too, on whoever stands in a trigger
 * zone, and gives back the earlier state afterwards. Each zone keeps a map from collider instance
 * id to the state saved on entry. The trigger callbacks add and remove entries, Update applies the
 * forced values again each frame, and OnDisable empties the map and restores those still held. The
 * saved state must be read before the forced one is written, or there would be nothing true to
 * give back.
 */
#include "battle/skills/buffs/InvincibleShield.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Skills {

namespace {
// The mask holds one bit per layer: mask 10 has bits 1 and 3 set, so layer 3 gives 10 & 8 = 8 and
// matches, while layer 2 gives 0. A mask of 0 matches no layer.
bool OnLayer(int mask, const engine::GameObject* go) {
    return (mask & (1 << go->layer())) != 0;
}
}  // namespace

// --- InvincibleShield

void InvincibleShield::Fields(engine::FieldVisitor& f) {
    f("_layerMask", _layerMask);
    f("_usingTag", _usingTag);
    f("_tag", _tag);
    f("_invincible", _invincible);
    f("_immuneStatus", _immuneStatus);
}

void InvincibleShield::Awake() {
    _col = gameObject()->GetInterface<engine::Collider2D>();
}

// The map is keyed by collider id, so finding an actor takes a walk over the entries.
bool InvincibleShield::Holds(const Character::Actor* actor) const {
    for (const auto& [id, held] : _actorDict)
        if (held.actor.Get() == actor) return true;
    return false;
}

// Works on stay rather than on enter because a collider can touch the zone well before its centre
// is inside; the test repeats until the centre is in. Once the id is held the call returns early,
// which keeps the forced state from being saved as the original one.
void InvincibleShield::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other) return;
    const int id = other->GetInstanceID();
    if (_actorDict.contains(id)) return;
    engine::GameObject* go = other->gameObject();
    if (!OnLayer(_layerMask, go) || (_usingTag && !go->CompareTag(_tag))) return;
    engine::Collider2D* zone = _col.Get();
    const engine::Vector3 centre = other->transform()->position();
    if (!zone || !zone->OverlapPoint({centre.x, centre.y})) return;
    auto* actor = go->GetInterface<Character::Actor>();
    if (!actor) return;
    // An actor without health is still held for its status lock; its wasInvincible is then false
    // and Release skips it.
    Held held{actor, actor->Health() && actor->Health()->Invincible(), actor->StatusEngine()->IsLocked()};
    if (actor->Health()) actor->Health()->SetInvincible(_invincible);
    actor->StatusEngine()->SetIsLocked(_immuneStatus);
    _actorDict.emplace(id, held);
}

void InvincibleShield::Release(const Held& held) {
    Character::Actor* actor = held.actor.Get();
    if (!actor) return;
    if (actor->Health()) actor->Health()->SetInvincible(held.wasInvincible);
    actor->StatusEngine()->SetIsLocked(held.wasLocked);
}

void InvincibleShield::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    auto it = _actorDict.find(other->GetInstanceID());
    if (it == _actorDict.end()) return;
    // Copied because erase destroys the entry that Release still needs.
    const Held held = it->second;
    _actorDict.erase(it);
    Release(held);
}

// Another effect may change the flags while the actor is inside; this overwrites such a change on
// the next frame. The saved state is not updated by it.
void InvincibleShield::Update() {
    for (const auto& [id, held] : _actorDict) {
        Character::Actor* actor = held.actor.Get();
        if (!actor) continue;
        if (actor->Health()) actor->Health()->SetInvincible(_invincible);
        actor->StatusEngine()->SetIsLocked(_immuneStatus);
    }
}

void InvincibleShield::OnDisable() {
    std::vector<Held> held;
    for (const auto& [id, h] : _actorDict) held.push_back(h);
    // Emptied before the actors are released, so the setters run with no walk over the map in
    // progress, and an exit arriving later finds no entry to restore a second time.
    _actorDict.clear();
    for (const Held& h : held) Release(h);
}

// --- InvincibleShield3D

void InvincibleShield3D::Fields(engine::FieldVisitor& f) {
    f("_layerMask", _layerMask);
    f("_usingTag", _usingTag);
    f("_tag", _tag);
    f("_invincible", _invincible);
}

void InvincibleShield3D::Awake() {
    _col = gameObject()->GetInterface<engine::Collider>();
}

// Casts the stored object back to its health interface; an empty reference gives null, which the
// callers skip.
Character::IHealth* InvincibleShield3D::HealthOf(const Held& held) {
    return dynamic_cast<Character::IHealth*>(held.health.Get());
}

void InvincibleShield3D::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (!OnLayer(_layerMask, go)) return;
    const int id = other->GetInstanceID();
    if (_healthDict.contains(id) || (_usingTag && !go->CompareTag(_tag))) return;
    engine::Collider* zone = _col.Get();
    if (!zone || !zone->bounds().Contains(other->transform()->position())) return;
    auto* health = go->GetInterface<Character::IHealth>();
    // The reference can hold only an engine::Object, so a health part that is not one is left
    // alone.
    auto* object = dynamic_cast<engine::Object*>(health);
    if (!health || !object) return;
    _healthDict.emplace(id, Held{object, health->Invincible()});
    health->SetInvincible(_invincible);
}

void InvincibleShield3D::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    auto it = _healthDict.find(other->GetInstanceID());
    if (it == _healthDict.end()) return;
    const Held held = it->second;
    _healthDict.erase(it);
    if (Character::IHealth* health = HealthOf(held)) health->SetInvincible(held.wasInvincible);
}

void InvincibleShield3D::Update() {
    for (const auto& [id, held] : _healthDict)
        if (Character::IHealth* health = HealthOf(held)) health->SetInvincible(_invincible);
}

void InvincibleShield3D::OnDisable() {
    std::vector<Held> held;
    for (const auto& [id, h] : _healthDict) held.push_back(h);
    _healthDict.clear();
    for (const Held& h : held)
        if (Character::IHealth* health = HealthOf(h)) health->SetInvincible(h.wasInvincible);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::InvincibleShield);
ENGINE_COMPONENT(Framework::Skills::InvincibleShield3D);
