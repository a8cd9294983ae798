/*
 * Prepares the scene of a battle: hero templates, music, background with obstacles, and the fading
 * start panel. The first three finish within the call, while FadeOut is a routine that runs over
 * many frames. Templates are cached in the caller's list, indexed by hero id.
 */
#include "flow/setup/BattleStage.h"

#include <algorithm>

#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Util::ResourcePath;

namespace BattleStage {

void LoadHeroTemplate(engine::Engine& engine, std::vector<engine::Ref<engine::GameObject>>& templates,
                      int h) {
    // A filled entry returns here, so repeated calls for one hero load once; a failed load leaves
    // it empty and the next call tries again.
    if (h < 0 || static_cast<size_t>(h) >= templates.size() || templates[h]) return;
    const auto& names = GameManager::Get().nameLoadResourceRavude;
    if (static_cast<size_t>(h) >= names.size()) return;
    const std::string path = ResourcePath::Join(kHeroFolder, names[h]);
    if (path.empty()) return;
    engine::Resources& res = engine.resources();
    templates[h] = res.LoadTemplate(ResourcePath::ToContent(path));
    if (!templates[h])
        engine::Log::Warning("BattleStage: hero {} template \"{}\" did not load: {}", h, path,
                             res.LastError());
}

void PlayMusic(engine::Engine& engine, const std::string& name) {
    engine::Audio& audio = engine.Module<engine::Audio>();
    if (audio.currentMusic() != name) audio.TriggerPlaylistClip(name);
}

void InstanceBackground(engine::Engine& engine, const std::string& path, engine::Transform* parent) {
    engine::Resources& res = engine.resources();
    const std::string bgPath = ResourcePath::ToContent(path);
    engine::GameObject* bg = res.Exists(bgPath + ".json") ? res.LoadTemplate(bgPath) : nullptr;
    auto* grids = Framework::PathFinding::GridManager::DoesInstanceExist();
    if (!bg) {
        engine::Log::Info("BattleStage: no background \"{}\"; the lane is bare", path);
    } else {
        engine::GameObject* made = engine.Instantiate(bg, parent ? parent->position() : engine::Vector3{},
                                                      engine::Quaternion::Identity());
        if (parent) made->transform()->SetParent(parent);
        // Only direct children of the group are visited, and each gives at most one blockable,
        // found on itself or below it.
        if (engine::Transform* obstacles = made->transform()->Find("Obstacles"); obstacles && grids)
            for (int i = 0; i < obstacles->childCount(); ++i)
                if (auto* b = obstacles->GetChild(i)
                                  ->gameObject()
                                  ->GetInterfaceInChildren<Framework::PathFinding::Blockable>())
                    grids->AddObstacle(b);
    }
    // Runs after the loop so that the obstacles just added are part of the initialisation.
    if (grids) grids->InitializeObstacles();
}

engine::Routine FadeOut(engine::Ref<engine::Image> panel) {
    if (!panel) co_return;
    panel->gameObject()->SetActive(true);
    float t = 0;
    // The panel is tested again after each wait, since its object may be gone by the next frame.
    while (t < 1 && panel) {
        // The cap at 1 keeps a long frame from driving alpha below 0: from t = 0.9 a step of 0.3
        // gives t = 1 and alpha 0, and the loop ends.
        t = std::min(t + engine::Time::deltaTime(), 1.0f);
        auto c = panel->color();
        c.a = 1 - t;
        panel->SetColor(c);
        co_await engine::NextFrame{};
    }
}

}  // namespace BattleStage
