/*
 * Schedules one placement after the ready call and carries it out in InstanceChild, which can also
 * be called directly with an id. The reference behind PlacedBoss is set only once the boss has
 * been enlisted, so a failed attempt leaves it as it was.
 */
#include "flow/modes/SpawnEnemiesWorldBoss.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "flow/modes/SideModeSpawn.h"
#include "flow/setup/BattleStage.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "game/profile/GameManager.h"

namespace {

const SideModeSpawn::Bound2D kWorldBossField{-7, 7, -4, 3};

}  // namespace

void SpawnEnemiesWorldBoss::Fields(engine::FieldVisitor& f) {
    f("_startPanel", _startPanel);
    f("_setDataEnemies", _setDataEnemies);
    f("Boss", Boss);
}

void SpawnEnemiesWorldBoss::Awake() {
    StartCoroutine(BattleStage::FadeOut(_startPanel));
}

void SpawnEnemiesWorldBoss::RunReadyGo() {
    if (isStopGame) return;
    // The profile's boss id is read when the delay ends, not when the call is scheduled.
    Invoke([this] { InstanceChild(GameManager::Get().idWorldBoss); }, kDelay);
}

bool SpawnEnemiesWorldBoss::InstanceChild(int id) {
    // The id indexes two tables, so it must fit both: with three points, id 3 is refused even if
    // Boss held a fourth template.
    if (id < 0 || static_cast<size_t>(id) >= Boss.size() || static_cast<size_t>(id) >= kBossPoint.size() ||
        !Boss[static_cast<size_t>(id)]) {
        engine::Log::Warning("SpawnEnemiesWorldBoss: no world boss {}", id);
        return false;
    }
    engine::GameObject* made =
        SideModeSpawn::Take(Boss[static_cast<size_t>(id)].Get(), kBossPoint[static_cast<size_t>(id)]);
    if (!SideModeSpawn::Enlist(made, _setDataEnemies.Get(), kStatRow, {1, 1, 1}, kWorldBossField, true))
        return false;
    _boss = made;
    return true;
}

ENGINE_COMPONENT(SpawnEnemiesWorldBoss);
