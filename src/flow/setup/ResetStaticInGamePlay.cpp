/*
 * Resets the shared battle state and, separately, captures the battle's request on waking;
 * ResetStatic leaves the request alone, so it can run after Awake.
 */
#include "flow/setup/ResetStaticInGamePlay.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "flow/setup/BattleRequest.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"

void ResetStaticInGamePlay::ResetStatic() {
    engine::Time::SetTimeScale(1);
    GameManager::Get().isMS = 1;
    GameManager::Get().coinStage = 0;
    GameManager::Get().isStop = 0;
    GameManager::Get().NextWave = false;
    GameManager::Get().isLose = false;
    // These lists outlive a scene, so without clearing them the next battle would start with the
    // previous one's entries.
    GameManager::Get().AllEnemies.clear();
    GameManager::Get().AllRavude.clear();
    GameManager::Get().AllDropMaterial.clear();
    DataController::Get().ItemDropShow.clear();
}

void ResetStaticInGamePlay::Awake() {
    BattleRequest::Begin(*gameObject(), GameManager::Get());
}

ENGINE_COMPONENT(ResetStaticInGamePlay);
