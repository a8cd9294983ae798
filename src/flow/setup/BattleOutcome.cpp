/*
 * Poses the actors when a fight ends and builds the result screen. The defeat side walks the
 * battle lists in GameManager, the victory side the team passed in, and both skip the dead. The
 * two open functions share one path, so a template that exists but fails to load is logged by
 * either.
 */
#include "flow/setup/BattleOutcome.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IPlayerInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "flow/setup/BattleTeam.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Util::ResourcePath;
using Framework::Character::Actor;

namespace BattleOutcome {

void FreezeOnDefeat() {
    for (const auto& e : GameManager::Get().AllEnemies)
        if (Actor* a = e ? e->GetInterface<Actor>() : nullptr; a && !a->Die()) a->Win = true;
    for (const auto& h : GameManager::Get().AllRavude)
        if (Actor* a = h ? h->GetInterface<Actor>() : nullptr; a && !a->Die())
            a->PlayerInput()->SetActive(true);
}

void Cheer(const BattleTeam& team) {
    for (int k = 0; k < team.Count(); ++k)
        if (Actor* a = team.ActorAt(k); a && !team.Fallen(k)) a->Win = true;
}

engine::GameObject* OpenResult(engine::Engine& e, const char* path, engine::Transform* parent) {
    engine::GameObject* prefab = e.resources().LoadTemplate(ResourcePath::ToContent(path));
    if (!prefab) {
        engine::Log::Error("BattleOutcome: result screen \"{}\" did not load: {}", path,
                           e.resources().LastError());
        return nullptr;
    }
    return e.Instantiate(prefab, parent);
}

engine::GameObject* OpenIfPresent(engine::Engine& e, const char* path, engine::Transform* parent) {
    // The existence test needs the file name with its extension, while the loader takes the path
    // without it.
    if (!e.resources().Exists(ResourcePath::ToContent(path) + ".json")) return nullptr;
    return OpenResult(e, path, parent);
}

}  // namespace BattleOutcome
