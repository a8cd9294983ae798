/*
 * Tracks the units in the field in two views, a map by object id and one list per team. A trigger
 * enter fills both; a trigger exit clears the map entry at once but leaves the list entry until
 * LateUpdate, which also makes units aiming at the departed one retarget. Awake must run first,
 * because it builds the team lists that the other methods only look up. The trigger can be
 * switched off without dropping the registered units.
 */
#include "battle/actors/GlobalTargetFinder.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Character {

void GlobalTargetFinder::Fields(engine::FieldVisitor& f) {
    f.LayerMask("_actorMask", _actorMask);
    f("_teamNumber", _teamNumber);
}

void GlobalTargetFinder::Awake() {
    SceneSingleton<GlobalTargetFinder>::Awake();
    _collider = gameObject()->GetInterface<engine::Collider2D>();
    _teamDict.clear();
    // Lists exist only for ids 0 to _teamNumber - 1: with 2, a unit of team 2 finds no list and is
    // not registered.
    for (int team = 0; team < _teamNumber; ++team) _teamDict[team] = ActorList{};
    _actorDict.clear();
    _removedActors.clear();
    _removedActors.reserve(20);
}

ActorList* GlobalTargetFinder::TeamList(int teamId) {
    auto it = _teamDict.find(teamId);
    return it == _teamDict.end() ? nullptr : &it->second;
}

const ActorList* GlobalTargetFinder::GetTeamActors(int teamId) const {
    auto it = _teamDict.find(teamId);
    return it == _teamDict.end() ? nullptr : &it->second;
}

// Removes the first match only, so a unit that left and came back within a frame, and is listed
// twice, keeps one entry after LateUpdate.
void GlobalTargetFinder::EraseOne(ActorList& list, const Actor* actor) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->Get() == actor) {
            list.erase(it);
            return;
        }
}

void GlobalTargetFinder::Remove(int teamId, Actor* actor) {
    ActorList* list = TeamList(teamId);
    if (!list || !actor) return;
    EraseOne(*list, actor);
    _actorDict.erase(actor->gameObject()->GetInstanceID());
}

void GlobalTargetFinder::Remove(Actor* actor) {
    if (!actor) return;
    // Searches the lists instead of asking for the unit's team, so it works even if the team
    // number has changed since the unit was registered.
    for (auto& [team, list] : _teamDict) {
        bool held = false;
        for (const auto& a : list) held = held || a.Get() == actor;
        if (held) {
            EraseOne(list, actor);
            break;
        }
    }
    _actorDict.erase(actor->gameObject()->GetInstanceID());
}

void GlobalTargetFinder::SetActive(bool active) {
    engine::Collider2D* c = _collider.Get();
    if (!c) return;
    // Switching the trigger off only makes the physics report every unit inside again once it is back
    // on; the exits the physics tells while it goes off are not departures from the field.
    _switchingOff = !active;
    c->SetEnabled(active);
    _switchingOff = false;
}

void GlobalTargetFinder::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    const int id = go->GetInstanceID();
    // The id test ignores units reported again after the trigger was switched back on; without it
    // they would be listed twice.
    if (!ExtensionLayerMask::Contains(_actorMask, go) || _actorDict.count(id)) return;
    Actor* actor = go->GetInterface<Actor>();
    if (!actor) return;
    ActorList* list = TeamList(actor->TeamId());
    if (!list) return;
    _actorDict[id] = actor;
    list->push_back(actor);
}

void GlobalTargetFinder::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || _switchingOff) return;
    auto it = _actorDict.find(other->gameObject()->GetInstanceID());
    if (it == _actorDict.end()) return;
    Actor* actor = it->second.Get();
    _actorDict.erase(it);
    if (actor) _removedActors.push_back(actor);
}

void GlobalTargetFinder::LateUpdate() {
    for (size_t i = _removedActors.size(); i-- > 0;) {
        Actor* departed = _removedActors[i].Get();
        if (departed) {
            if (ActorList* list = TeamList(departed->TeamId())) EraseOne(*list, departed);
            // Snapshot: a retarget may change the registry.
            std::vector<engine::Ref<Actor>> registered;
            for (auto& [id, a] : _actorDict) registered.push_back(a);
            for (const auto& a : registered)
                if (a && a->TargetFinder()->CurrentTargetEnemy() == departed)
                    a->TargetFinder()->ForceUpdateTarget();
        }
        // Going from the back, an erase leaves the lower indices in place; the check covers a list
        // that a retarget has shortened meanwhile.
        if (i < _removedActors.size()) _removedActors.erase(_removedActors.begin() + static_cast<long>(i));
    }
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::GlobalTargetFinder);
