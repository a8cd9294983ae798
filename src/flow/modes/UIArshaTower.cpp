/*
 * Links the battle to its floor spawner in both directions. The controller hands itself over on
 * waking and later starts the spawner, which can ask through IFloorOwner whether the floor is
 * decided and report it won. The code here tests the spawner reference before each use, so a scene
 * without one still yields a dump.
 */
#include "flow/modes/UIArshaTower.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "flow/setup/BattleDump.h"
#include "game/profile/GameManager.h"

void UIArshaTower::Fields(engine::FieldVisitor& f) {
    SideModeBattle::Fields(f);
    f("_SpawnEnemy", _SpawnEnemy);
}

void UIArshaTower::Awake() {
    SideModeBattle::Awake();
    // Done on waking so that the spawner already has its controller when StartSpawner runs it.
    if (auto* spawner = _SpawnEnemy.Get()) spawner->SetController(this);
}

void UIArshaTower::StartSpawner() {
    if (auto* spawner = _SpawnEnemy.Get()) spawner->RunReadyGo();
}

engine::Vector3 UIArshaTower::SpawnPoint(int k) const {
    return {k == 0 ? -3.0f : -4.0f, kPosY[static_cast<size_t>(k < kTeamSize ? k : 0)], 0};
}

engine::Transform* UIArshaTower::SpawnerTransform() const {
    return _SpawnEnemy ? _SpawnEnemy->transform() : nullptr;
}

void UIArshaTower::ModeDump(nlohmann::json& out) const {
    const SpawnEnemiesArshaTower* spawner = _SpawnEnemy.Get();
    const Actor* elite = spawner ? spawner->Elite() : nullptr;
    // idElite counts from 0, so idElite 4 is shown as floor 5; 0 means there is no spawner.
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
