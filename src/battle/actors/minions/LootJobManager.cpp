/*
 * Shares out the loot of a finished wave. One physics query, centred on the first hero, serves the
 * whole group; each hero's movement bound then selects from that result what goes into its loot
 * state. The component listens only while enabled.
 */
#include "battle/actors/minions/LootJobManager.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorLootState.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Framework {

using Character::Actor;
using Character::BattleEvents;

void LootJobManager::Fields(engine::FieldVisitor& f) {
    f.LayerMask("_itemMask", _itemMask);
    f("_lootDistance", _lootDistance);
}

void LootJobManager::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::END_WAVE,
                         BattleEvents::EndWaveHandler(this, &LootJobManager::OnEndWave));
}

void LootJobManager::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::END_WAVE,
                           BattleEvents::EndWaveHandler(this, &LootJobManager::OnEndWave));
}

void LootJobManager::OnEndWave(const BattleEvents::HeroList* heroes) {
    if (!heroes || heroes->empty()) return;
    engine::GameObject* first = heroes->front();
    Actor* firstActor = first ? first->GetInterface<Actor>() : nullptr;
    // The first hero supplies the centre of the search, so without a unit there nobody is sent
    // looting.
    if (!firstActor) return;
    const engine::Vector2 centre = firstActor->MovementEngine()->MovementBound().Center();
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(centre, std::max(0.0f, _lootDistance), _itemMask);
    for (engine::GameObject* hero : *heroes) {
        Actor* actor = hero ? hero->GetInterface<Actor>() : nullptr;
        // Manual control excludes a hero from looting, but the first hero's bound still sets the
        // search centre.
        if (!actor || !actor->EnableAI()) continue;
        if (!actor->HasState<Character::ActorLootState>()) continue;
        auto* loot = actor->GetState<Character::ActorLootState>();
        const BrackwynGames::Util::Bound2D& bound = actor->MovementEngine()->MovementBound();
        for (engine::Collider2D* item : found) {
            // Nothing marks an item as taken: where the bounds of two heroes overlap, the same
            // item is queued for both.
            if (!item) continue;
            engine::Transform* at = item->transform();
            if (bound.Contains(at->position())) loot->AddItem(at);
        }
        // Set after the queue is filled, and also when no item lay inside the bound, so the loot
        // state has to cope with an empty queue.
        loot->IsLooting = true;
    }
}

}  // namespace Framework

ENGINE_COMPONENT(Framework::LootJobManager);
