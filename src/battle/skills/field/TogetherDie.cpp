/*
 * Listens for any unit's health reaching zero and sorts the report by instance id: its own id
 * kills the linked units, a linked id shortens the list. _linkedActors holds the units to kill,
 * and _ids, filled only in two-way mode, tells which reported deaths matter.
 */
#include "battle/skills/field/TogetherDie.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

using Character::BattleEvents;

void TogetherDie::Fields(engine::FieldVisitor& f) {
    f("_twoWay", _twoWay);
}

void TogetherDie::Awake() {
    // Registered from Awake to OnDestroy, so the handler stays on while the component is disabled;
    // OnDisable empties the links instead.
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &TogetherDie::OnHealthZero));
    _actor = gameObject()->GetInterface<Character::Actor>();
    _linkedActors.clear();
    _ids.clear();
}

void TogetherDie::OnDisable() {
    _ids.clear();
    _linkedActors.clear();
}

void TogetherDie::OnDestroy() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &TogetherDie::OnHealthZero));
}

void TogetherDie::AddLinkedActor(Character::Actor* actor) {
    if (!actor) return;
    _linkedActors.push_back(actor);
    // The mode is read when the link is made; a one-way link leaves no id and its death is
    // ignored.
    if (_twoWay) _ids.insert(actor->gameObject()->GetInstanceID());
}

void TogetherDie::OnHealthZero(int objectId) {
    if (objectId == gameObject()->GetInstanceID()) {
        // Each linked death runs this handler again inside the write; walk a copy and clear first.
        const Character::ActorList linked = std::move(_linkedActors);
        _linkedActors.clear();
        _ids.clear();
        for (size_t i = linked.size(); i-- > 0;) {
            Character::Actor* other = linked[i].Get();
            if (!other || !other->Health()) continue;
            other->Health()->SetInvincible(false);
            other->Health()->SetCurrentHealth(0);
        }
        return;
    }
    // The erase also filters: an unlinked unit, or one already reported, removes nothing and ends
    // here.
    if (!_twoWay || !_ids.erase(objectId)) return;
    for (size_t i = _linkedActors.size(); i-- > 0;) {
        Character::Actor* other = _linkedActors[i].Get();
        if (other && other->gameObject()->GetInstanceID() == objectId) {
            _linkedActors.erase(_linkedActors.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // With A and B linked, A's death leaves B and nothing happens; B's death empties the list and
    // takes this unit along.
    if (_linkedActors.empty())
        if (Character::Actor* own = _actor.Get(); own && own->Health()) own->Health()->SetCurrentHealth(0);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::TogetherDie);
