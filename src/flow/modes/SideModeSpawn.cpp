/*
 * Turns templates into pooled enemies listed for the battle, and tells when none is left. An
 * instance from Take goes to Enlist, which either finishes its set-up or gives it back to the
 * pool. Enlist adds to GameManager's AllEnemies and SweepEnemies prunes that same list.
 */
#include "flow/modes/SideModeSpawn.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "flow/setup/EnemyLoadout.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;

namespace SideModeSpawn {

int RangeInclusive(int a, int b) {
    // The engine's upper end is exclusive for whole numbers, hence b + 1: 1 to 3 is drawn as
    // Range(1, 4).
    return engine::Random::Range(a, b + 1);
}

engine::GameObject* LoadTemplate(engine::Engine& e, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::GameObject* prefab =
        e.resources().LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(path));
    if (!prefab)
        engine::Log::Warning("SideModeSpawn: \"{}\" did not load: {}", path, e.resources().LastError());
    return prefab;
}

void Warm(const std::vector<engine::Ref<engine::GameObject>>& templates, int n) {
    for (const auto& t : templates)
        if (t) PoolFactory::WarmPool(t.Get(), n);
}

engine::GameObject* Take(engine::GameObject* prefab, engine::Vector3 at) {
    if (!prefab) return nullptr;
    engine::GameObject* made = PoolFactory::Spawn(prefab, at, engine::Quaternion::Identity());
    if (made) made->transform()->SetPosition(at);
    return made;
}

bool Enlist(engine::GameObject* made, SetDataEnemiesGamePlay* calc, int statRow, Levels levels,
            const Bound2D& bound, bool joinTeam) {
    Actor* actor = made ? made->GetInterface<Actor>() : nullptr;
    // These checks come before the first change, so a rejected instance returns to the pool with
    // its team, movement and attributes untouched here.
    if (!actor || !calc || !actor->Attribute() || !DataController::Get().GetStatEnemiesByID(statRow)) {
        engine::Log::Warning("SideModeSpawn: enemy of stat row {} could not be placed", statRow);
        if (made) PoolFactory::Despawn(made);
        return false;
    }
    if (joinTeam) actor->ChangeTeam(1);
    for (auto* m : actor->MovementEngines()) {
        m->SetUsingObstacleDetection(false);
        m->SetUsingUnstuck(false);
        m->SetMovementBound(bound);
    }
    // The calculator holds one enemy's values at a time, so it is filled right before Apply reads
    // it.
    calc->SetDataInfo(statRow, levels.attack, levels.hp, levels.armor);
    EnemyLoadout::Apply(*actor, *calc, std::nullopt);
    // Set after Apply, so this chance stands whatever Apply wrote.
    actor->Attribute()->SetBaseValue(AttributeKey::HURT_CHANCE, kHurtChance);
    auto& enemies = GameManager::Get().AllEnemies;  // joining team 1 may have listed it already
    if (std::none_of(enemies.begin(), enemies.end(), [&](const auto& e) { return e.Get() == made; }))
        enemies.emplace_back(made);
    return true;
}

bool SweepEnemies() {
    auto& list = GameManager::Get().AllEnemies;
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& e) {
        const engine::GameObject* o = e.Get();
        const Actor* a = o ? o->GetInterface<Actor>() : nullptr;
        // An active object without an Actor stays listed, since it has no death to test.
        return !o || !o->activeInHierarchy() || (a && a->Die());
    });
    // A list that was empty from the start also gives true, even if no enemy was ever placed.
    return list.empty();
}

}  // namespace SideModeSpawn
