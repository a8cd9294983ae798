#pragma once
// The battlefield registry: a scene service whose trigger collider covers the field and which lists,
// per team, the units inside it now. A unit that leaves the trigger is dropped late in the frame, after
// every unit has run, and every unit that targeted it retargets; a unit that dies or changes team is
// removed at once (Remove), without retargeting.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/actors/ActorList.h"
#include "engine/Ref.h"
#include "framework/util/SceneSingleton.h"

namespace engine {
class Collider2D;
}

namespace Framework::Character {

class GlobalTargetFinder : public BrackwynGames::Util::SceneSingleton<GlobalTargetFinder> {
public:
    // The live list of that team (kept for the registry's life), or none for a team without a list.
    const ActorList* GetTeamActors(int teamId) const;
    void Remove(int teamId, Actor* actor);
    void Remove(Actor* actor);
    bool IsActorInSight(int instanceId) const { return _actorDict.count(instanceId) > 0; }
    // Switches the trigger off and on (a unit changing sides is registered anew when it is back on).
    void SetActive(bool active);

    int32_t ActorMask() const { return _actorMask; }
    void SetActorMask(int32_t mask) { _actorMask = mask; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    ActorList* TeamList(int teamId);
    static void EraseOne(ActorList& list, const Actor* actor);

    int32_t _actorMask = 0;
    int _teamNumber = 2;
    engine::Ref<engine::Collider2D> _collider;
    std::map<int, ActorList> _teamDict;
    std::map<int, engine::Ref<Actor>> _actorDict;  // by instance id of the unit's object
    ActorList _removedActors;
    bool _switchingOff = false;
};

}  // namespace Framework::Character
