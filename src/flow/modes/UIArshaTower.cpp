#include "flow/modes/UIArshaTower.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "flow/setup/BattleDump.h"
#include "game/profile/GameManager.h"

void UIArshaTower::Fields(engine::FieldVisitor& f) {
    SideBattle::Fields(f);
    f("_SpawnEnemy", _SpawnEnemy);
}

void UIArshaTower::Awake() {
    SideBattle::Awake();
    if (auto* spawner = _SpawnEnemy.Get()) spawner->SetController(this);
}

void UIArshaTower::OnReadyStarted() {
    if (auto* spawner = _SpawnEnemy.Get()) spawner->RunReadyGo();
}

void UIArshaTower::OnDecided(bool win) {
    if (!win) return;
    // The enemies still standing stop acting.
    for (const auto& e : GameManager::Get().AllEnemies)
        if (Actor* a = e ? e->GetInterface<Actor>() : nullptr; a && !a->Die()) a->SetEnabled(false);
}

void UIArshaTower::DumpMode(nlohmann::json& out) const {
    const SpawnEnemiesArshaTower* spawner = _SpawnEnemy.Get();
    const Actor* elite = spawner ? spawner->Elite() : nullptr;
    out["floor"] = spawner ? spawner->idElite + 1 : 0;
    out["levels"] =
        spawner ? nlohmann::json{spawner->levelAPElite, spawner->levelHPElite, spawner->levelArmorElite}
                : nlohmann::json::array();
    out["elite"] =
        elite ? nlohmann::json{{"hp", elite->Health() ? BattleDump::Rounded(elite->Health()->CurrentHealth())
                                                      : 0.0},
                               {"alive", !elite->Die()}}
              : nlohmann::json(nullptr);
    out["winCheckPending"] = spawner && spawner->CheckPending();
}

ENGINE_COMPONENT(UIArshaTower);
ENGINE_METHOD(UIArshaTower, OnclickPause);
ENGINE_METHOD(UIArshaTower, OnclickAutoMode);
ENGINE_METHOD(UIArshaTower, OnclickAutoModeSkill);
