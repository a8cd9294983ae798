/*
 * Shared helpers through which talents reach their team: walking it, testing membership and giving
 * statuses marked with the id of the talent's own object.
 */
#include "battle/skills/talents/BaseTalent.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void BaseTalent::ForEachPlayer(const std::function<void(Actor*)>& fn) const {
    if (!_players) return;
    // Handlers may change the registry (a death); walk the entries listed now.
    const ActorList snapshot = *_players;
    for (const auto& ref : snapshot)
        if (Actor* a = ref.Get()) fn(a);
}

bool BaseTalent::IsListed(const Actor* actor) const {
    if (!actor || !_players) return false;
    // The actor is not null here, so an entry whose hero is gone cannot match.
    for (const auto& ref : *_players)
        if (ref.Get() == actor) return true;
    return false;
}

int BaseTalent::SourceId() const {
    return gameObject()->GetInstanceID();
}

void BaseTalent::GiveStatus(Actor* hero, engine::GameObject* statusTemplate, bool forced) {
    if (!hero || !statusTemplate) return;
    // The id passed here is the one by which a talent can take its statuses back, as
    // BuffOnHealthBelowTalent does with ClearStatuses.
    hero->StatusEngine()->AddStatus(gameObject(), SourceId(), statusTemplate, forced);
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::BaseTalent);
