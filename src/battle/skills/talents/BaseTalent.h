#pragma once
// The behaviour on the root of a talent template: Begin runs once when the talent is added, Run every
// frame from the talent manager. Players is the battlefield registry's live list of the talent's team.
#include <functional>

#include "battle/actors/ActorList.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace Framework::Character {
class Actor;
}
namespace Framework::Skills {
class TemplateScaling;
}

namespace Framework::Talents {

class BaseTalent : public engine::Behaviour {
public:
    using ActorList = Character::ActorList;
    using Actor = Character::Actor;

    const ActorList* Players() const { return _players; }
    void SetPlayers(const ActorList* players) { _players = players; }
    // The battle's template ledger, given by the manager before Begin.
    void SetScaling(Skills::TemplateScaling* scaling) { _scaling = scaling; }

    virtual void Begin() {}
    virtual void Run() {}
    virtual void End() {}

protected:
    // Calls fn for each listed hero that still exists, over the list as it stands now.
    void ForEachPlayer(const std::function<void(Actor*)>& fn) const;
    bool IsListed(const Actor* actor) const;
    // A status from this talent: source object its own object, source id that object's id.
    void GiveStatus(Actor* hero, engine::GameObject* statusTemplate, bool forced);
    int SourceId() const;
    Skills::TemplateScaling* Scaling() const { return _scaling; }

private:
    const ActorList* _players = nullptr;
    Skills::TemplateScaling* _scaling = nullptr;
};

}  // namespace Framework::Talents
